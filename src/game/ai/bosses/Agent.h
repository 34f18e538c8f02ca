#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Timer;

/// An elite who dodges the first arrow that reaches him, stays open for a moment, and is ready to dodge again, until
/// he has dodged three times; after that every arrow hurts him.
class Agent : public HumanAttacker {
public:
    int maxDodgeCount = 3;
    /// Seconds he stays open after each dodge.
    float weakTime = 2;
    int curDodgeCount = 0;
    bool isDodgeing = false;
    Ref<Timer> dodgeTimer, weakTimer;

    using HumanAttacker::HumanAttacker;

    /// Ready to dodge the next arrow.
    bool IsReady() const;
    void Dispose() override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;

protected:
    void Construct() override;
    void WaitView() override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    void Dodge(const Ref<IAttackObject>& attacker);
    void OnDodgeEnd();
    void OnWeakEnd();
};

}  // namespace game
