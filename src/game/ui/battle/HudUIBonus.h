#pragma once

#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Label.h"
#include "game/player/Bonus.h"

namespace game {

class KillWayInfo;

/// The title that names a kill.
class HudUIBonus : public Component {
public:
    Weak<Entity> Title;
    Weak<Label> TitleText;

    /// Names the bonus of the highest order, unless the kill was a critical strike. The sum and the ways are the
    /// battle's, for a display that would count them.
    void OnAddBonus(const List<Bonus>& bonuses, float sum, const List<Ref<KillWayInfo>>& ways);

    void Describe(Fields& fields) override { FIELDS(Title, TitleText); }

private:
    void OnCreate() override;

    bool isCriticalStrike = false;
};

}  // namespace game
