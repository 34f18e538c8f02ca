#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

// The animals and monsters of the campaign. What tells one from another is how it takes a hit: which hits its hide
// turns away, what a hit costs it, whether a shot is foreseen to kill it, and how it flinches, cries and falls.

/// Bites; falls without a ragdoll.
class Dog : public AnimalAttacker {
public:
    using AnimalAttacker::AnimalAttacker;

protected:
    float PlayDieAnim(HitMaterial part) override;
};

/// Roars at every hit, and a weak bow hurts it less on the body than it would a man.
class Bear : public AnimalAttacker {
public:
    using AnimalAttacker::AnimalAttacker;

    BehaviorName GetAttackBehaviorName() const override { return BehaviorName::Model_Special_Melee_Attack; }
    std::optional<std::string> GetHurtAnim(HitMaterial part) override { return "Bear_Hit"; }

protected:
    void PriceByPart(Hit& hit) override;
    void GuardAgainst(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

/// Grazes. One arrow anywhere is enough.
class Cow : public AnimalBase {
public:
    using AnimalBase::AnimalBase;

    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return true; }

protected:
    void PriceByPart(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
};

class LuoTuo : public Cow {
public:
    using Cow::Cow;

protected:
    float PlayDieAnim(HitMaterial part) override;
};

/// Has hit points of its own, takes no orders and pays no heed to the others' shots.
class Elephant : public AnimalAttacker {
public:
    using AnimalAttacker::AnimalAttacker;

    bool IgnorePuppetDead() const override { return true; }
    /// Keeps the row's hit points, which a new attempt would otherwise reset to one.
    void InitBirthProperty() override;

protected:
    void Construct() override;
    float PlayDieAnim(HitMaterial part) override;
};

/// A creature whose hide turns arrows except at the head, unless the player's arrows pierce armour.
class ThickSkinned : public AnimalAttacker {
public:
    using AnimalAttacker::AnimalAttacker;

protected:
    /// The hide turns every hit but a head shot away, unless the player's arrows pierce armour.
    void GuardAgainst(Hit& hit) override;
    /// What a hit that got through does besides, before it hurts.
    virtual void OnLetThrough(const Ref<IHitObject>& part, const RaycastHit& hitInfo) {}
    static bool Pierces(HitMaterial part);
};

/// Wrapped up: leaves no stain and throws up dust where it is hit.
class Mummy : public ThickSkinned {
public:
    using ThickSkinned::ThickSkinned;

    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void PlayBloodEffect(Vec3 point) override {}

protected:
    float PlayDieAnim(HitMaterial part) override;
};

/// A thick-skinned beast that fights hand to hand, flinches only when hit on the head, and falls in a clip of its own.
class HideBeast : public ThickSkinned {
public:
    using ThickSkinned::ThickSkinned;

    BehaviorName GetAttackBehaviorName() const override { return BehaviorName::Model_Special_Melee_Attack; }
    std::optional<std::string> GetHurtAnim(HitMaterial part) override;

protected:
    /// Its flinch at a head hit, and its fall.
    virtual const char* HeadHitClip() const = 0;
    virtual const char* FallClip() const = 0;
    float PlayDieAnim(HitMaterial part) override;
};

/// Half an arrow's worth at a time, whatever the arrow.
class Monster : public HideBeast {
public:
    using HideBeast::HideBeast;

protected:
    const char* HeadHitClip() const override { return "Monster_Hit"; }
    const char* FallClip() const override { return "Monster_Death"; }
    void PriceByPart(Hit& hit) override;
    void OnLetThrough(const Ref<IHitObject>& part, const RaycastHit& hitInfo) override;
};

/// Half an arrow's worth, which the arrow's own bonuses then raise.
class Wampa : public HideBeast {
public:
    using HideBeast::HideBeast;

protected:
    const char* HeadHitClip() const override { return "Wampa_hit"; }
    const char* FallClip() const override { return "Wampa_die"; }
    void PriceByPart(Hit& hit) override;
    void OnLetThrough(const Ref<IHitObject>& part, const RaycastHit& hitInfo) override;
};

class Werewolf : public HideBeast {
public:
    using HideBeast::HideBeast;

    /// It bleeds where the arrow went in instead.
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override {}

protected:
    const char* HeadHitClip() const override { return "Werewolf_Hit"; }
    const char* FallClip() const override { return "Werewolf_Die"; }
    void PriceByPart(Hit& hit) override;
    void OnLetThrough(const Ref<IHitObject>& part, const RaycastHit& hitInfo) override;
};

/// A target on a post that turns its face to the player and away again; only its face can be hit.
class Bazi : public Bloodless<AnimalAttacker> {
public:
    /// Seconds with its back turned, then with its face to the player.
    float waitTime4Show = 0;
    float waitTime4Hide = 0;
    bool isShow = false;
    Vec3 startRotate{0};

    using Bloodless::Bloodless;

    void OnBeforeDie() override;
    void Dispose() override;

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    void GuardAgainst(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    void Rotate();

    TweenSequence sequence;
};

/// A suit of armour that no arrow hurts. It stands until something wakes it, and then fights hand to hand.
class Armour : public AnimalAttacker {
public:
    bool isActive = false;

    using AnimalAttacker::AnimalAttacker;

    bool ignoreHitAnim() const override { return true; }
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return false; }
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void PlayBloodEffect(Vec3 point) override {}
    void OnBeforeDie() override;
    void Dispose() override;

    /// Wakes it, unless it is awake already.
    void Active();

protected:
    void GuardAgainst(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;
    void ThrowHandObj(Vec3 dir) override {}
    virtual Routine BeActive();

    RoutineHandle routine;
};

/// A suit of armour on a plinth, which jumps down to its first route point as it wakes.
class ArmourBig : public Armour {
public:
    using Armour::Armour;

    void OnBeforeDie() override;
    void Dispose() override;

protected:
    Routine BeActive() override;

private:
    engine::Tween Tween;
};

}  // namespace game
