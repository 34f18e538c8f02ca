#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// A ring with soft edges, which sizes its widget to fit.
class UIRing : public Graphic {
public:
    /// To the outside of the solid band.
    float radius = 100;
    float thickness = 20;
    float feather = 2;
    int segments = 128;

    void SetRadius(float r);
    void SetThickness(float t);
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void FillMesh(Triangles& mesh) override;
};

/// An elliptical band just inside its rectangle, with the picture wound round it.
class UIDrawCircle : public Image {
public:
    /// The band's width.
    float fill = 10;

    float Radius() const { return std::min(GetWidget()->Width(), GetWidget()->Height()) / 2; }
    void Describe(Fields& fields) override;

private:
    void FillMesh(Triangles& mesh) override;
};

/// Covers its rectangle but for a hole, which lets pointers through as well.
class UIHoleMask : public Image {
public:
    float mask_x = 0, mask_y = 0, mask_w = 0, mask_h = 0;

    bool HitTest(Vec2 localPoint) const override;
    void Describe(Fields& fields) override;

private:
    void FillMesh(Triangles& mesh) override;
};

}  // namespace game
