#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// The armoured guard: plates on his body turn every arrow, so only his head can be hurt.
class AnBao : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    float GetPartDamage(HitMaterial part) const override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void PlayBloodEffect(Vec3 point) override {}

protected:
    /// The plates turn every hit but a head shot away, whatever the player's arrows pierce.
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    void BreakArmour(const Ref<IAttackObject>& attacker);
};

/// Carries a bomb in his right hand and sets it off where he stands.
class Bomberman : public HumanAttacker, public ISkill {
public:
    using HumanAttacker::HumanAttacker;

    void UseSkill() override;
    void OnBeforeDie() override { HumanAttacker::OnBeforeDie(); }
};

/// The cultist casts balls of dark light from his staff. A first shot to the head does not kill him: it transforms him.
class Cultists : public HumanAttacker {
public:
    /// Set by the first head shot, which starts the transformation.
    bool beHeadShot = false;

    using HumanAttacker::HumanAttacker;

    BehaviorName GetAttackBehaviorName() const override { return BehaviorName::Model_Cultists_Attack; }
    std::optional<std::string> GetHurtAnim(HitMaterial part) override;

protected:
    /// Turns the first head shot away, and transforms.
    void GuardAgainst(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    void Shapeshift();
};

/// The wolf-head man, who throws spears and has hurt and death clips of his own.
class LangTouRen : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    std::optional<std::string> GetHurtAnim(HitMaterial part) override { return "Langtouren_hit"; }

protected:
    float PlayDieAnim(HitMaterial part) override;
};

/// One who throws a stone of his own from his right hand. The stone is made on his first throw and reused after.
class StoneThrower : public HumanAttacker, public ISkill {
public:
    Weak<Entity> stone;
    /// Shows the stone in his hand a moment after he takes it up.
    RoutineHandle observable;

    using HumanAttacker::HumanAttacker;

protected:
    /// Makes the stone from its model on the first throw; false where the model is missing.
    bool MakeStone(const char* model);
    /// Takes the stone into his right hand, hidden for the seconds given, and tells at whom it goes: none where he,
    /// his hand, the stone or the target is missing, and then the stone stays where it is.
    Ref<IBiology> TakeStone(float showAfter);
    /// The stone leaves his hand and flies.
    void LetGo();
};

/// The campaign's zombie, who lobs a stone at his target; the stone is only shown, the kill timer does the harm.
/// His stone is hidden between throws.
class Zombie : public StoneThrower {
public:
    Tween tween;

    using StoneThrower::StoneThrower;

    bool isZombie() const override { return true; }
    void UseSkill() override;
    void ThrowStone();
    void StoneFly();
    void OnLastArrow();
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override;
    void OnBeforeDie() override;
    void Dispose() override;

protected:
    void Construct() override;
    float PlayDieAnim(HitMaterial part) override;

private:
    void PutAwayStone();
};

/// A rock creature that rises from the ground and throws stones; against another actor the stone kills.
class Chapter12_rock : public Bloodless<StoneThrower> {
public:
    /// Sinks the body into the ground.
    Tween t;
    TweenSequence sq;

    using Bloodless::Bloodless;

    void UseSkill() override;
    virtual void OnViewLoaded();
    void OnLastArrow();
    void OnBeforeDie() override;
    void Dispose() override;
    bool IgnorePuppetDead() const override { return true; }

protected:
    void Construct() override;
    float PlayDieAnim(HitMaterial part) override;
    /// Shows or hides the pieces of the body from `first` to `last` of the view's hide list.
    void ShowPieces(int first, int last, bool show) const;

    RoutineHandle startScript;

private:
    void StoneFly();
    void Land();
    Routine Rise();

    Weak<IBiology> throwTarget;
};

/// A rock creature that waits in the ground for its time, comes up, and only then can be hurt and fights with the
/// tree of its record. Its `defaultBTParams` are "seconds|tree".
class Chapter12_rock_Delay : public Chapter12_rock {
public:
    float waitTime = 0;
    BehaviorName btName = BehaviorName::None;
    bool isReady = false;

    using Chapter12_rock::Chapter12_rock;

    void OnViewLoaded() override;
    void Dispose() override;

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;

private:
    Routine Enter();
    void ShowBody(bool show) const;

    RoutineHandle entryScript;
};

}  // namespace game
