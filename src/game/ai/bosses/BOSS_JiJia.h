#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// The walking mech. Arrows never hurt its frame: shooting off both leg armours brings it down for a while with its
/// pilot's head bare, and one arrow in that head kills it. It dies in a blast that hurts whoever stands near and sets
/// off the other mechs in reach.
class BOSS_JiJia : public HumanAttacker {
public:
    /// Where its hide list keeps each piece of its look.
    enum Piece : int {
        kArmourL = 0,
        kArmourR = 1,
        kDown = 2,
        kDying = 3,
        kBlastFirst = 4,
        kBlastLast = 7,
        kDamageL = 8,
        kDamageR = 10,
    };
    static constexpr float kBlastDamage = 200;
    static constexpr float kBlastPush = 10;
    /// The seconds in which the fallen pilot's head can be struck.
    static constexpr float kDownSeconds = 5;

    int pathIndex = 0;
    bool isMove = false;
    /// Its attacks since it last fell; the first few run no kill timer.
    int moveNumber = 0;
    /// Blown up: blasts and shells pass it by.
    bool exploded = false;
    RoutineHandle routine;
    /// Down, with its pilot showing.
    bool isShotDown = false;
    float DamageRadius = 0;
    bool leftLegDamage = false;
    bool rightLegDamage = false;

    using AIBase::BeDead;
    using HumanAttacker::HumanAttacker;

    void OnBeforeDie() override;
    void Dispose() override;
    float PlayDieAnim(HitMaterial part) override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    bool IgnorePuppetDead() const override { return true; }
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void PlayBloodEffect(Vec3 point) override {}
    void Freeze(bool isPauseAnim) override;
    /// No shot is ever foreseen to kill it, so no last-arrow camera runs.
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return false; }
    virtual void Explode();

    Routine ShotDown();

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// Its frame turns every hit away; what the hit does is the mech's own, once it lands.
    void GuardAgainst(Hit& hit) override;

private:
    void OnHit(Ref<IHitObject> part);
    void ArmourOn(bool shown) const;
    void PilotHeadOn(bool shown) const;
};

}  // namespace game
