#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// A guard in armour that turns every arrow away. A hit on his head or his core breaks it open for a short weak
/// time, in which arrows hurt him.
class ExoskeletonGuard : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    bool IsArmoured() const;
    bool ignoreHitAnim() const override { return true; }
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    void Dispose() override;

protected:
    void Construct() override;
    void WaitView() override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    void OnExoskeletonGuardCoreBreak();
};

}  // namespace game
