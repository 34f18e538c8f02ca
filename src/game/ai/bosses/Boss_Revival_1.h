#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Timer;

/// A brawler beaten by head shots: every second one makes him weak for a while, and while weak a head shot costs him
/// double. After his fall he is gone.
class Boss_Revival_1 : public HumanAttacker {
public:
    bool isWeak = false;
    int maxHeadHurt = 2;
    /// Counted head hits; never reset.
    int curHeadHurt = 0;
    Ref<Timer> deathTimer;

    using HumanAttacker::HumanAttacker;

    void Dispose() override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;

protected:
    void Construct() override;
    void WaitView() override;
    void PriceByPart(Hit& hit) override;
    void ShowHit(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
