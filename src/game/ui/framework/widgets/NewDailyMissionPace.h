#pragma once

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

/// One segment of a progress bar made of several: its fill slides in from the left as it fills, runs back as it
/// empties, and the segment glows once it is full. A segment missing any of its parts ignores every call.
class NewDailyMissionPace : public Component {
public:
    /// The groove, whose width is the segment's full length.
    Weak<Widget> fillRectBg;
    /// Slid sideways: empty at x = 0, full at the groove's width. The segment clips it.
    Weak<Widget> fillRect;
    /// The plain look, and the four parts of the full one.
    Weak<Entity> whiteObj, lightPoint, guangObj, shadowObj, effectObj;

    /// `value` is a share of the segment. Held, the fill stands at that share; let go, it runs back to empty in
    /// `value` × 0.2 seconds.
    void RefreshFillPace(float value, bool isHolding);
    void ShowFullEffect();
    void ResetFillPace();
    /// The share of the segment that the fill covers now.
    float Fill() const;
    void Describe(Fields& fields) override;

private:
    bool HasLooks() const;

    Tween fillTween;
};

}  // namespace game
