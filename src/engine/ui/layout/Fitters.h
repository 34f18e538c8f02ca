#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Gives its widget the size that its group or graphic prefers, growing from the pivot.
class SizeFitter : public LayoutComponent {
public:
    void Describe(Fields& fields) override { FIELDS(width_, height_); }

    void Fit(int axis) override;

private:
    /// Which of the two it sets.
    bool width_ = false;
    bool height_ = false;
};

ENUM(AspectMode, WidthSetsHeight, HeightSetsWidth, FitInParent, CoverParent);

/// Keeps its widget's width at `ratio` times its height.
class AspectFitter : public LayoutComponent {
public:
    void Describe(Fields& fields) override { FIELDS(ratio_, mode_); }

    void SetRatio(float ratio) { Change(ratio_, ratio); }

    void Fit(int axis) override;
    /// A group above may have resized the widget since.
    void Arrange(int axis) override { Fit(axis); }

private:
    float ratio_ = 1;
    AspectMode mode_ = AspectMode::FitInParent;
};

}  // namespace engine
