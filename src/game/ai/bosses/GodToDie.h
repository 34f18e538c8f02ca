#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// An elite whom arrows cannot hurt; he dies when the level's one spot for it is struck.
class GodToDie : public RosterBoss {
public:
    using RosterBoss::RosterBoss;

    bool IsUntouchable() const { return IsGuarded(); }
    void Dispose() override;

protected:
    void Construct() override;
    void OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) override;

private:
    void OnAiJustDie();
};

}  // namespace game
