#pragma once

#include "engine/physics/Listeners.h"
#include "game/battle/hit/Hit.h"
#include "game/fx/EffectBase.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/status/Buffs.h"

namespace game {

class AIBase;
class Buff;

struct Hit;

/// The card skill of the darts: until the next throw the darts in hand carry a charge that adds damage and slows the
/// first enemy each one hurts; from level 30 a charged dart that strikes leaves a paralysis trap.
class Electromagnetic : public SkillBehavior, public BuffSystem::ISlowSource {
public:
    float buffTime = 0;
    float slowDownPer = 0;
    float addDamage = 0;
    // The trap's, from level 30
    float trapRange = 0;
    int buffLayer = 0;
    int triggerCount = 0;
    float trapDuration = 0;

    SlowDownSoure Soure() const override { return SlowDownSoure::S2; }
    /// From level 15 each slow takes a share off the running cool-down.
    void OnSlowed() override;
    void OnRestart() override;
    /// The hurt that the trap deals, from level 30.
    float TrapDamage() const;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnEnter() override;
    void OnExit() override;
    void OnBreak(const Ref<SkillBehavior>& skillBehavior) override;
    void OnDispose() override;

private:
    /// A charged dart's hit costs the charge more. It joins every hit of the battle on the first press, and stays
    /// while the skill hears of hurts: a dart thrown as the skill ends still lands charged.
    void AddCharge(Hit& hit);
    void OnEvnentGet(const Ref<Buff>& buff);
    void OnAiBeHurt(const Ref<IHitObject>& hitObject, const Ref<AIBase>& ai, const Ref<IAttackObject>& attacker);
    void Unsubscribe();
    /// The charge that crackles round the darts in the hand while the skill lasts.
    static void ShowCharge(bool show);
    void SetDartsCharged(bool charged);
};

/// The paralysis trap: each enemy body that enters its sphere is hurt and slowed, until it has caught its count or
/// its time is up, and then it goes back to the pool.
class ElectromagneticItem : public EffectBase, public IAttackObject, public ITriggerListener {
public:
    float trapRange = 0;
    int buffLayer = 0;
    int triggerCount = 0;
    float trapDuration = 0;
    int nowCount = 0;
    Tween timer;
    Weak<Electromagnetic> skill;

    void Init(const Ref<Electromagnetic>& skill);
    void Init(const Ref<Electromagnetic>& owner, float range, int layers, int count, float seconds);
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnDispose();

protected:
    void OnDestroy() override { OnDispose(); }

private:
    void Finish();
};

}  // namespace game
