#pragma once

#include "game/ai/actor/AIState.h"
#include "game/ai/actor/kinds/Bosses.h"

namespace game {

class Chapter13_boss01;

/// A phase of the gatling boss.
using GatlingPhase = BossPhase<Chapter13_boss01>;

/// From his spot he turns the gatling on the player: a hundred shots, and the last kills.
class GatlinState : public GatlingPhase {
public:
    explicit GatlinState(const Ref<Chapter13_boss01>& boss) : GatlingPhase(boss, "GatlinState") {}
    void StateEnd() override;

protected:
    Routine Script() override;

private:
    void Shoot();
};

/// Hit, he runs off with his gun.
class GatlinEvacuateState : public GatlingPhase {
public:
    explicit GatlinEvacuateState(const Ref<Chapter13_boss01>& boss) : GatlingPhase(boss, "GatlinEvacuateState") {}
    void StateEnd() override;

protected:
    Routine Script() override;
};

/// He walks back in with an oil drum and throws it at the player, unless a prop of the level breaks, or an exploding
/// drum of the level catches him, first.
class ThrowState : public GatlingPhase {
public:
    explicit ThrowState(const Ref<Chapter13_boss01>& boss) : GatlingPhase(boss, "ThrowState") {}
    /// The drum's flight, and the walk-in.
    Tween tween, tween1;

    void StateBegin() override;
    void StateEnd() override;

protected:
    Routine Script() override;

private:
    void Throw();
    void OnPropBroken();
};

/// He runs off again and calls his pickup truck.
class ThrowEvacuateState : public GatlingPhase {
public:
    explicit ThrowEvacuateState(const Ref<Chapter13_boss01>& boss) : GatlingPhase(boss, "ThrowEvacuateState") {}

protected:
    Routine Script() override;
};

/// He drives the truck at the player; one arrow on either ends the fight.
class DriveState : public GatlingPhase {
public:
    explicit DriveState(const Ref<Chapter13_boss01>& boss) : GatlingPhase(boss, "DriveState") {}

protected:
    Routine Script() override;

private:
    /// The driving seat of the truck he called, once its view has come; empty until then, or without a truck.
    Ref<Entity> Seat() const;
};

/// The gatling boss: he fires a gatling from a fixed spot, throws an oil drum, and drives a pickup truck at the player.
/// Each hit costs him one hit point; his phase decides what it does. He never enters the common death: his end is
/// the event of it.
class Chapter13_boss01 : public AISummonerBase {
public:
    /// The oil drum in flight.
    Weak<Entity> YouTong;

    using AISummonerBase::AISummonerBase;

    // The view's hide list, by the indexes that the phases use.
    static constexpr int kDrum = 0;
    static constexpr int kWalkedIn = 1;
    static constexpr int kGunFiring = 2;
    static constexpr int kFirstMuzzle = 3;
    static constexpr int kLastMuzzle = 8;

    /// The truck has been stopped: nothing hurts him any more.
    bool IsBeaten() const { return beaten; }
    void Dispose() override;
    bool IgnorePuppetDead() const override { return true; }
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return false; }

    /// A one-shot sound on the effect channel.
    static void Sound(AudioName name);

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// No lines to his summons.
    void DrawLine(const Ref<AITransform>& summon) override {}
    float PlayDieAnim(HitMaterial part) override { return 0; }
    void GuardAgainst(Hit& hit) override;

private:
    void OnHit(Ref<IHitObject> part, Ref<IAttackObject> attacker);
    void LoseOne(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker);

    bool beaten = false;
};

/// The gatling boss's pickup truck, which drives at the player and kills him unless an arrow stops it first.
class C13_Boss_Pickup : public Bloodless<AIBase> {
public:
    /// The node's enemy of spawn uid 0, or the boss who called the truck.
    Weak<Chapter13_boss01> boss;

    using Bloodless::Bloodless;

    static constexpr int kAttackMark = 0;
    static constexpr int kDefeated = 1;

    bool IsBeaten() const { return beaten; }
    void Dispose() override;
    bool IgnorePuppetDead() const override { return true; }

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    float PlayDieAnim(HitMaterial part) override { return 0; }
    /// An arrow on the truck stops it and ends the fight, once.
    void GuardAgainst(Hit& hit) override;

private:
    Routine Attack();
    void Stopped(const Ref<IRole>& attackRole, const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker,
                 Vec3 velocity, const RaycastHit& hitInfo);

    RoutineHandle attack;
    bool beaten = false;
};

}  // namespace game
