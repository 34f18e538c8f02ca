#pragma once

#include "engine/scene/Forward.h"
#include "game/ai/actor/kinds/Branches.h"

namespace game {

class LoopAudioCtrl;

/// The sea monster's pieces, which its fight reaches into: the claws with their attack sounds, the tips shown on an
/// attacking claw or an open eye, and the animators of the claws and the body, whose own loop sounds while the eyes
/// are open.
class HaiGuaiTransform : public Component {
public:
    Weak<Entity> LeftHand, RightHand;
    Weak<Entity> LArmTip, RArmTip, LEyeTip, REyeTip;
    Weak<Animator> animator_L, animator_R, animator;
    /// Set by the monster while a claw attacks.
    bool LeftAttack = false;
    bool RightAttack = false;

    void Describe(Fields& fields) override {
        FIELDS(LeftHand, RightHand, LArmTip, RArmTip, LEyeTip, REyeTip, animator_L, animator_R, animator);
    }
};

/// Switches an effect on and off from the events of the monster's clips.
class HaiGuaiAnimationEvent : public Component {
public:
    Weak<Entity> eff;

    void ShowEff();
    void HideEff();

    void Describe(Fields& fields) override { FIELDS(eff); }
    void DescribeMethods(Methods& methods) override {
        METHOD(ShowEff);
        METHOD(HideEff);
    }
};

/// The sea monster strikes with its left claw, then its right, then opens its eyes; each attack runs the kill timer.
/// Shooting the attacking claw moves the fight on; shooting an eye closes them and starts over with the left claw.
/// When both eyes are shot, a knife finish ends it. No hit costs it hit points.
class BOSS_haiguai : public AnimalAttacker {
public:
    using AnimalAttacker::AnimalAttacker;

    void LeftAttack();
    void RightAttack();
    void OpenEye();
    void CloseEye();
    /// The knife finish.
    void QTE();

    bool IsFighting() const { return isAlive; }
    bool EyesOpen() const { return eyeOpen; }
    bool EyeLeft(bool left) const { return left ? hasLEye : hasREye; }
    bool ClawAttacking(bool left) const { return left ? hasLArm : hasRArm; }

    void Dispose() override;
    bool IgnorePuppetDead() const override { return true; }
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void UnFreeze() override;
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return false; }

protected:
    float PlayDieAnim(HitMaterial part) override { return 0; }
    /// What a hit does is the monster's own, as it lands; no hit reaches its hit points.
    void GuardAgainst(Hit& hit) override;

private:
    void OnHit(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker, HitMaterial material);
    void ClawAttack(const Weak<Entity>& hand, bool& armed, const Weak<Entity>& tip, const Weak<Animator>& claw,
                    bool& attacking);
    bool ClawShot(const Weak<Entity>& hand, bool& armed, const Weak<Entity>& tip, const Weak<Animator>& claw,
                  bool& attacking);
    void EyeShot(bool& eye, const Weak<Entity>& tip, std::string_view layer);
    void BodyLoop(bool on) const;
    Routine WaitTime();
    void OnKnifeLoaded(const Ref<Entity>& prefab);

    Weak<HaiGuaiTransform> haiGuai;
    bool hasLEye = true, hasREye = true;
    bool eyeOpen = false;
    bool hasLArm = true, hasRArm = true;
    bool isAlive = true;
    bool isAttack = false;
    RoutineHandle waitEye;
};

}  // namespace game
