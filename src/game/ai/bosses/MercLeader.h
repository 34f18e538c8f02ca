#pragma once

#include "engine/scene/tween/Tween.h"
#include "game/ai/bosses/RosterBoss.h"

namespace game {

class Buff;
class Timer;

/// A shotgun boss fought from behind a bunker. The player rises out of cover to draw and sinks back when the draw is
/// broken off or an arrow nocked; only while raised do his shots find the player. He blocks every second arrow.
class MercLeader : public RosterBoss {
public:
    /// The player is exposed.
    bool canHurt = false;
    /// The bunker is broken: the player stays exposed.
    bool isBroken = false;
    float moveHigh = 1;
    float moveUpTime = 0.3f;
    float moveDownTime = 0.5f;
    /// The local heights of the player's view in cover and out of it; both taken at the first move.
    float startPosY = 0, endPosY = 0;
    /// Whether the two heights have been taken.
    bool heightsTaken = false;
    Tween tweener;
    Ref<Timer> blockTimer, geDangTimer;

    using RosterBoss::RosterBoss;

    void Dispose() override;

protected:
    void Construct() override;
    void PriceByPart(Hit& hit) override;
    void OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) override;
    /// Nothing leaves his hands as he falls.
    void ThrowHandObj(Vec3 dir) override {}

private:
    void OnAddBuff(const Ref<Buff>& buff);
    void OnMercLeaderBunkerBroken();
};

}  // namespace game
