#pragma once

#include "engine/scene/tween/Tween.h"
#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Buff;
class Timer;

/// A shotgun boss fought from behind a bunker. The player rises out of cover to draw and sinks back when the draw is
/// broken off or an arrow nocked; only while raised do his shots find the player. He blocks every second arrow.
class MercLeader : public HumanAttacker {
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
    bool heightsTaken = false;
    Tween tweener;
    Ref<Timer> blockTimer, geDangTimer;

    using HumanAttacker::HumanAttacker;

    bool IsGuarded() const;
    void Dispose() override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;

protected:
    void Construct() override;
    void WaitView() override;
    void GuardAgainst(Hit& hit) override;
    void PriceByPart(Hit& hit) override;
    void ShowHit(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
    void ThrowHandObj(Vec3 dir) override {}

private:
    void OnAddBuff(const Ref<Buff>& buff);
    void OnMercLeaderBunkerBroken();
    void TakeHeights(const Ref<Entity>& view);
    void Block(const Ref<IAttackObject>& attacker);
};

}  // namespace game
