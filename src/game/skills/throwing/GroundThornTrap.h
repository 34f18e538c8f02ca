#pragma once

#include "engine/physics/Listeners.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/throwing/Throwing.h"

namespace game {

class AIBase;

/// The card skill of the thorn trap: a thrown trap spreads thorns over a disc and slows every hostile enemy that walks
/// in; from level 15 an enemy is first all but stopped, from level 30 it also bleeds.
class GroundThornTrap : public ThrowingCardSkill {
public:
    float slowDownPer = 0;
    float duration = 0;

    GroundThornTrap() : ThrowingCardSkill({.type = ThrowableItemType::GroundThornTrap, .endWithWeapon = true}) {}

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    /// A grenade thrown or the sword drawn meanwhile leaves the throw alone.
    bool OutlastsBreakBy(const Ref<SkillBehavior>& skillBehavior) const override;
    void ClearThrown() override;
};

/// One thrown trap: armed where it lands for its duration, then it shows its end and, half a second later, lets its
/// enemies go and removes itself.
class ThrowableItem_GroundThornTrap : public ThrowableItem, public ISkillBehaviorItem, public ITriggerListener {
public:
    float range = 0;
    float duration = 0;
    Weak<Entity> mesh;
    Weak<Entity> E1, E2, E3;
    Weak<Entity> trail;
    Weak<GroundThornTrap> skill;
    bool isActive = false;
    Tween timer;
    Tween timer1;
    List<Weak<AIBase>> ais;

    void Describe(Fields& fields) override;

    ThrowableItemType type() const override { return ThrowableItemType::GroundThornTrap; }
    Ref<SkillBehavior> Skill() const override { return skill.Lock(); }
    void Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>& args) override;
    void Throw(Vec3 initialVelocity) override;
    void OnImpact(Vec3 hitPosition, Vec3 hitNormal) override;
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;
    void OnDispose() override;

protected:
    void OnDestroy() override { OnDispose(); }

private:
    /// An enemy all but stopped by this trap, until its countdown swaps the stop for a lasting slow.
    struct Stop {
        Weak<AIBase> ai;
        Tween countdown;
    };

    void Expire();
    void End();
    void StopEnemy(const Ref<AIBase>& ai, float slowDownPer, int seconds);
    static Ref<AIBase> EnemyOf(const Ref<Collider>& other);

    List<Stop> stops;
};

}  // namespace game
