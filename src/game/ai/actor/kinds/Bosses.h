#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class EnergyShield;

ENUM(BossState, fly, lie);

/// A boss that loses the same hit points to every arrow, and can raise a shield that takes arrows in its place.
class AIBoss : public HumanAttacker {
public:
    BossState bossState = BossState::fly;
    float maxShield = 2;
    float currentShield = 0;
    Weak<EnergyShield> shield;
    float maxHp = 0;
    float currentHp = 0;

    using HumanAttacker::HumanAttacker;

    bool HasShield() const { return currentShield > 0; }
    virtual void ReleaseShield();
    float getDamage() const override { return AiInfo->damage; }
    /// Reckons with the hit points of the last hit that landed, and raises no cut-scene.
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override;

protected:
    void Construct() override;
    /// Every hit that passes the shield costs the boss its own damage, whatever the hit was worth.
    void PriceByPart(Hit& hit) override;
    /// The shield, while it stands, turns every hit away.
    void GuardAgainst(Hit& hit) override;
    void ShowHit(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    void OnShieldValueChange(float value);
};

/// A boss that calls other enemies, each tied to it by a line, who die with it.
class AISummonerBase : public HumanAttacker {
public:
    List<Weak<AIBase>> curSummons;
    bool beSummonerisEmpty = true;
    bool isFirstSummon = true;

    using HumanAttacker::HumanAttacker;

    void Summon();
    virtual void ClearCurSummons();
    void OnBeforeDie() override;
    void Dispose() override;

protected:
    void Construct() override;
    virtual void OnBeSummonerAllDead() { beSummonerisEmpty = true; }
    virtual void DrawLine(const Ref<AITransform>& summon);
    /// The line drawn to a summoned enemy, which goes when he dies.
    void RememberLine(const Ref<AITransform>& summon, const Ref<Entity>& line);

private:
    void OnAiDead(const Ref<AIBase>& actor, const Ref<IHitObject>& part, const List<Ref<KillWayInfo>>& ways);
    Routine ForgetDeadSummons();

    OrderedMap<Weak<AIBase>, Weak<Entity>> lineDic;
};

}  // namespace game
