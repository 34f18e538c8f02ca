#pragma once

#include "game/skills/rogue/BaseSkill.h"

namespace game {

class AIBase;
class IAttackObject;
class IHitObject;
class KillWayInfo;
struct Hit;

/// The special-arrow skills that act where a player's arrow lands. Each joins the hits of the battle while it is
/// active, and the deaths that an arrow causes, and leaves both when the run disposes it.
class ArrowHitSkill : public BaseSkill {
protected:
    void OnActive() override;
    void OnLevelUp() override;
    void OnDispose() override;
    /// Once the arrow's hit is dealt, or once an arrow has killed.
    virtual void OnArrowStrikes(const Ref<IAttackObject>& arrow, const Ref<AIBase>& victim) = 0;
    /// The record has been read.
    virtual void OnStart() = 0;

private:
    void OnArrowHit(Hit& hit);
    void OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>& hitObject, const List<Ref<KillWayInfo>>& killWays);
};

/// Each arrow hit bursts into ice that slows every unit around the victim.
class ErosionSkill : public ArrowHitSkill {
public:
    float range = 0, percent = 0, duration = 0;

    /// Both add to the current value.
    void AddPercent(float value);
    void AddRange(float value);
    void DOSlowdown(const Ref<AIBase>& monster);

protected:
    void OnStart() override;
    void OnArrowStrikes(const Ref<IAttackObject>& arrow, const Ref<AIBase>& victim) override { DOSlowdown(victim); }
};

/// Each arrow hit sends a bolt on along the arrow's heading, through the enemies behind.
class PierceSkill : public ArrowHitSkill {
public:
    int _currentPierceCount = 1;
    float _currentPierceDamage = 1;

    /// Both from the record's base.
    void AddPierceCount(int additionalCount);
    void AddPierceDamage(int addDamage);
    void DOPierce(const Ref<IAttackObject>& attacker, const Ref<AIBase>& ai);
    float GetCurrentEffectValue() const override { return static_cast<float>(_currentPierceCount); }

protected:
    void OnStart() override;
    void OnArrowStrikes(const Ref<IAttackObject>& arrow, const Ref<AIBase>& victim) override {
        DOPierce(arrow, victim);
    }

private:
    Ref<PierceConfig> _config;
};

/// Each arrow hit releases a disc above the victim that bounces between visible enemies.
class RicochetSkill : public ArrowHitSkill {
public:
    int _currentRicochetCount = 1;
    int _tempDamage = 0;
    float range = 0;

    void AddRicochetCount(int additionalCount);
    void SetAdditionalRicochetOnKill(int additionalCount);
    void DORicochet(const Ref<AIBase>& ai);
    float GetCurrentEffectValue() const override { return static_cast<float>(_currentRicochetCount); }

protected:
    void OnStart() override;
    void OnArrowStrikes(const Ref<IAttackObject>& arrow, const Ref<AIBase>& victim) override { DORicochet(victim); }

private:
    Ref<RicochetConfig> _config;
};

}  // namespace game
