#pragma once

#include "game/ai/actor/AIState.h"
#include "game/skills/status/BuffManager.h"

namespace game::BuffSystem {

/// Damages its target at intervals, more for each stack.
class DOTBuff : public Buff {
public:
    float damagePerTick = 10;
    float tickInterval = 1;
    DamageType damageType = DamageType::Physical;

    void Describe(Fields& fields) override;

protected:
    void OnInitialize() override { tickTimer = tickInterval; }
    void OnApply(const Args& args) override { HoldPenalties(currentStacks); }
    void OnUpdate(float deltaTime) override;
    void OnStack() override;
    void OnRemove() override { HoldPenalties(0); }

    /// What one stack takes off a property of the target.
    struct Penalty {
        std::string property;
        float amount;
        bool isPercentage;
    };
    virtual List<Penalty> Penalties() const { return {}; }
    virtual float DamageFactor() const { return 1; }

private:
    void HoldPenalties(int stacks);

    float tickTimer = 0;
    int penalisedStacks = 0;
};

/// Does no damage until its fifth stack; that and each further one is a heavy blow. For enemies only.
class BleedBuff : public DOTBuff {
protected:
    void OnInitialize() override { effectType = BuffEffectType::Slow; }
    void OnApply(const Args& args) override;
    void OnUpdate(float deltaTime) override {}
    void OnStack() override;
    void OnRemove() override;
};

class BurnBuff : public DOTBuff {
public:
    float armorReduction = 5;
    bool reduceMagicResistance = false;
    float magicResistanceReduction = 5;
    /// The share by which each further stack raises the damage of all.
    float damageIncreaseWithHeat = 0.1f;

    void Describe(Fields& fields) override;

protected:
    void OnInitialize() override;
    List<Penalty> Penalties() const override;
    float DamageFactor() const override { return 1 + damageIncreaseWithHeat * static_cast<float>(currentStacks - 1); }
};

class PoisonBuff : public DOTBuff {
public:
    /// In percent, as is `accuracyReduction`.
    float healingReduction = 50;
    bool reduceAccuracy = false;
    float accuracyReduction = 20;
    /// The share by which the damage grows each second.
    float damageIncreaseOverTime = 0.05f;

    void Describe(Fields& fields) override;

protected:
    void OnInitialize() override;
    void OnUpdate(float deltaTime) override;
    List<Penalty> Penalties() const override;
    float DamageFactor() const override { return currentDamageMultiplier; }

private:
    float currentDamageMultiplier = 1;
};

class FreezeBuff : public Buff {
public:
    float slowPercentage = 100;
    bool preventAttacks = true;
    /// Dealt when it ends.
    float shatterDamage = 0;

    void Describe(Fields& fields) override;

protected:
    void OnInitialize() override { effectType = BuffEffectType::Freeze; }
    void OnApply(const Args& args) override;
    void OnStack() override { RefreshDuration(); }
    void OnRemove() override;
};

/// Stops an enemy's thinking, moving and animation. Argument: the seconds.
class ParalysisBuff : public Buff {
protected:
    void OnInitialize() override { effectType = BuffEffectType::Paralysis; }
    void OnApply(const Args& args) override;
    void OnStack() override { RefreshDuration(); }
    void OnRemove() override;
};

/// A skill whose slowing is told from the others'.
class ISlowSource {
public:
    virtual ~ISlowSource() = default;
    virtual SlowDownSoure Soure() const { return SlowDownSoure::S1; }
    virtual bool CoatsWithIce() const { return false; }
    /// An enemy that was not slowed before now is.
    virtual void OnSlowed() {}
};

/// Slows an enemy. Arguments: the seconds, the share of speed taken away, and the skill that does it.
class SlowBuff : public Buff {
protected:
    void OnInitialize() override { effectType = BuffEffectType::Slow; }
    void OnApply(const Args& args) override;
    void OnStack() override { RefreshDuration(); }
    void OnRemove() override;

private:
    /// Its entry among the enemy's `speedObjs`.
    std::optional<SpeedObj> obj;
};

}  // namespace game::BuffSystem
