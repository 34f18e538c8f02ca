#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// The room that a widget asks for along one axis. Room beyond the preferred is shared by `flexible` weight.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Keeps groups and fitters up to date. What changed is laid out once before drawing; an unchanged frame costs nothing.
/// Axis 0 is horizontal and 1 vertical; widths are settled first, because heights may depend on them.
namespace Layout {

/// Lays out now what is waiting, so that code can read sizes and positions back.
void Flush();
/// The same, and this widget even if nothing is known to have changed.
void RebuildNow(const Ref<Widget>& widget);
void MarkDirty(const Ref<Widget>& widget);
/// What the widget's group, or else its graphic, asks for, as far as a `LayoutElement` does not overrule it.
LayoutSize Measure(const Ref<Widget>& widget, int axis);

}  // namespace Layout

/// The base of the components that take part in layout.
class LayoutComponent : public WidgetComponent {
public:
    /// Sizes its own widget. Children have their turn before their parents.
    virtual void Fit(int axis) {}
    /// Runs after all fitting, parents first.
    virtual void Arrange(int axis) {}

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void MarkDirty() { Layout::MarkDirty(GetWidget()); }

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) MarkDirty();
    }
};

/// Overrules what its widget asks of layout. A negative size leaves that one as measured.
class LayoutElement : public LayoutComponent {
public:
    void Describe(Fields& fields) override;

    /// An ignored widget takes no room in its parent's group, and is not moved by it.
    bool IsIgnored() const { return ignoreLayout_; }
    void SetIgnored(bool ignored) { Change(ignoreLayout_, ignored); }
    void SetPreferredWidth(float width) { Change(preferredWidth_, width); }
    void SetPreferredHeight(float height) { Change(preferredHeight_, height); }
    /// Asks for exactly this room along one axis, whatever the widget would measure.
    void Hold(int axis, LayoutSize size);

    LayoutSize Overrule(LayoutSize measured, int axis) const;

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
};

}  // namespace engine
