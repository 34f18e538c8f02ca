#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// The tutorial's full-screen mask. It can leave a hole over one control: taps there reach the control, and a press
/// on it calls back a moment later; every other tap stops at the mask. It draws itself as four bands around the hole,
/// and as one cover while there is none.
class GuideHighlightMask : public WidgetComponent, public IRaycastFilter {
public:
    /// Editor-set: the bands above, below, left and right of the hole, and the cover without one.
    Weak<Image> top, bottom, left, right, whole;
    Weak<Widget> trans;
    Vec2 center{0};
    Vec2 size{100};
    Vec2 realCenter{0};
    Chain<> m_action;

    void Describe(Fields& fields) override;

    Color GetColor() const;
    void SetColor(Color color);
    void SetMaskTrans(const Ref<Widget>& rt, const Callback<>& action);
    void RemoveMaskTrans();
    bool IsRaycastLocationValid(Vec2 screenPoint) override;
    /// The hole, in the mask's own space; empty without one.
    std::optional<Rect> Hole() const;
    /// The rectangles that the bands cover, in the mask's own space.
    List<Rect> Bands() const;
    /// The area that the mask covers.
    float CoveredArea() const;

private:
    static constexpr float kPressDelaySeconds = 0.3f;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlaceBands();
    Routine CallAfterPress();

    List<Rect> placed;
    /// The cover alone was shown, and the bands hidden, since the mask was last enabled.
    bool coverPlaced = false;
};

}  // namespace game
