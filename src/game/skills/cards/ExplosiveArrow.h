#pragma once

#include "engine/physics/Listeners.h"
#include "game/battle/hit/Hit.h"
#include "game/skills/SkillBehavior.h"

namespace game {

class Buff;
class EffectPlay;
class ExplosiveArrowItem;

/// The card skill that puts an explosive head on the nocked arrow: the shot ends the skill, and the head bursts on
/// whatever it strikes and hurts every enemy around. From level 15 a good burst shortens the cool-down, and from level
/// 30 a second burst follows.
class ExplosiveArrow : public SkillBehavior {
public:
    float range = 0;
    float damage = 0;
    /// The table's range, the unit of the range's growth.
    float baseRange = 0;

    /// The player's one head, made under the role when it is first wanted; empty outside a battle.
    static Ref<ExplosiveArrowItem> Head();
    /// Puts the head away, hidden; without `isForce` a head in flight is left alone.
    static void ResetHead(bool isForce);
    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    void OnEnter() override;
    void OnExit() override;
    void OnDispose() override;

private:
    void OnEvnentGet(const Ref<Buff>& buff);
    void DisarmHead();
};

/// The explosive head: armed on the arrow, live once shot, and spent when it bursts.
class ExplosiveArrowItem : public Component, public IAttackObject, public ITriggerListener {
public:
    float range = 0;
    int damage = 0;
    bool isExplore = false;
    bool isActive = false;
    Weak<ExplosiveArrow> skill;
    /// The delayed burst's.
    Tween timer;

    /// `args` are the range and the damage, as text.
    void Init(const Ref<ExplosiveArrow>& owner, const List<std::string>& args);
    /// Hurts the hostile enemies within range of the point, and says how many.
    int MakeDamage(Vec3 center);
    void OnDispose();
    void OnTriggerEnter(const Ref<Collider>& other) override;

protected:
    void Update() override;
    void OnDestroy() override { OnDispose(); }

private:
    void Explode();
    void DelayedBurst(Ref<EffectPlay> delay, Vec3 at);
};

}  // namespace game
