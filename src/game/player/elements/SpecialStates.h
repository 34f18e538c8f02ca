#pragma once

#include "game/Prelude.h"

namespace game {

class IRole;

ENUM(SpecialStateID, NextArrowPower, NextArrowIgnoreDefense, NextHurtIgnore, NextArrowHurtPercent,
     NextArrowDamagePercent, UseHandCrossHurtPercent, CriticalPercent, Light, Shock, SoulNum, Burn, GVEShield,
     SlowSpeed, Dizziness, DeclarationOfDeath, AddAttackPercent, BloodAnger, KnifeDamage, BombStamp,
     BrokenShieldAddDefense, HandCrossAddPower, Invisible, TeleportDefence, FullBlock, FullBlockOwner, Poison,
     DeepenPoison);

/// A short-lived mark that an effect puts on a combatant.
class ISpecialState : public Object {
public:
    const SpecialStateID specialStateID;
    Weak<IRole> owner;
    /// Who put it there, where that matters.
    Weak<IRole> attacker;

    explicit ISpecialState(SpecialStateID id) : specialStateID(id) {}

    virtual void Dispose() {}
};

class ValueSpecialState : public ISpecialState {
public:
    float value;

    ValueSpecialState(SpecialStateID id, float value) : ISpecialState(id), value(value) {}
};

/// A value that the next arrow takes with it.
class ArrowSpecialState : public ValueSpecialState {
public:
    using ValueSpecialState::ValueSpecialState;
};

/// Stays until it is detonated.
class BombSpeicalState : public ISpecialState {
public:
    BombSpeicalState() : ISpecialState(SpecialStateID::BombStamp) {}
};

/// Removes itself after a time.
class TimerSpeicalState : public ISpecialState {
public:
    float timer = 0;
    Args args;

    using ISpecialState::ISpecialState;

    void Begin(float seconds, Args arguments);
    void Dispose() override { delay.Stop(); }

private:
    RoutineHandle delay;
};

/// Deals `damage` every `damageOffset` seconds for `timer` seconds.
class DamageOverTimeState : public ISpecialState {
public:
    float timer;
    float damage;
    float damageOffset = 1;
    float currentTimer = 0;

    DamageOverTimeState(SpecialStateID id, float timer, float damage)
        : ISpecialState(id), timer(timer), damage(damage) {}

    void Dispose() override;

protected:
    void Construct() override;
    virtual void Tick() = 0;

    /// Since the last damage.
    float offset = 0;

private:
    void OnGameUpdate();
};

/// Only enemies are hurt by it.
class BurnSpeicalState : public DamageOverTimeState {
public:
    BurnSpeicalState(float timer, float damage);

private:
    void Tick() override;
};

/// One for each attacker, whose further poisonings stack on it.
class PoisonSpeicalState : public DamageOverTimeState {
public:
    int num = 1;

    PoisonSpeicalState(float timer, float damage) : DamageOverTimeState(SpecialStateID::Poison, timer, damage) {}

    void Stack();

private:
    void Tick() override;
};

}  // namespace game
