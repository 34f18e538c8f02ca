#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Forward.h"
#include "game/ai/actor/kinds/Branches.h"

namespace game {

class BBPropCtrl;
class Timer;

/// The swordmaster's tuning on his view: how long after a parried hit his sword flashes, and how the scene slows,
/// by the part struck.
class JDMasterMonoConfig : public Component {
public:
    float flashTimer = 0.3f;
    float effect_Arm_Timer = 0.1f;
    float effect_Head_Timer = 0.1f;
    float effect_Body_Timer = 0.1f;
    float effect_Leg_Timer = 0.1f;
    Curve freezeTime_Arm_Curve;
    Curve freezeTime_Head_Curve;
    Curve freezeTime_Body_Curve;
    Curve freezeTime_Leg_Curve;

    float GetEffectTimer(const Ref<IHitObject>& part) const;
    const Curve& GetEffectAnimationCurve(const Ref<IHitObject>& part) const;

    void Describe(Fields& fields) override {
        FIELDS(flashTimer, effect_Arm_Timer, effect_Head_Timer, effect_Body_Timer, effect_Leg_Timer,
               freezeTime_Arm_Curve, freezeTime_Head_Curve, freezeTime_Body_Curve, freezeTime_Leg_Curve);
    }
};

/// The lantern swordmaster: on guard he parries every arrow. A broken lantern blinds him for a while, and then
/// arrows hurt him.
class JDMaster : public HumanAttacker {
public:
    Weak<JDMasterMonoConfig> jDMasterMonoConfig;
    Weak<BBPropCtrl> blingEffect;
    Weak<ParticleSystem> hitGlowEffect;
    /// The block of the last parried hit; empty while none runs.
    Ref<Timer> timer;

    static constexpr float kBlindSeconds = 7;

    using HumanAttacker::HumanAttacker;

    bool IsOnGuard() const;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    void Destroy() override;
    void Dispose() override;
    bool CanBeAttackedByPlayer() const override;

    /// The block clip for the bone struck.
    static std::string BlockAnimation(std::string_view bone);

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    void WaitView() override;
    void GuardAgainst(Hit& hit) override;

private:
    void Block(Ref<IHitObject> part, bool guarded, Ref<IAttackObject> arrow);
    Routine Playffect(Ref<IHitObject> part);
    void OnLanternBreak();
    void EndBlock();
    void BackOnGuard();
    void StopTimer();

    Ref<Timer> blindTimer;
};

}  // namespace game
