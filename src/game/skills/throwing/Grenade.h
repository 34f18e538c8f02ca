#pragma once

#include "game/core/pools/EffectName.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/status/Buffs.h"
#include "game/skills/throwing/Throwing.h"

namespace game {

/// The card skill of the grenade: held up while active, thrown on the throw button, and where it lands every hostile
/// enemy in its radius is hurt. From level 15 a blast with enough victims shortens the running cool-down; from level
/// 30 a blast wave slows the enemies around as well.
class Grenade : public ThrowingCardSkill, public BuffSystem::ISlowSource {
public:
    float baseRange = 0;
    float damage = 0;

    Grenade() : ThrowingCardSkill({.type = ThrowableItemType::Grenade, .detachGrenade = true}) {}
    SlowDownSoure Soure() const override { return SlowDownSoure::S4; }
    void OnRestart() override;

protected:
    void OnInit() override;
    void OnLevelInit(int level) override;
    /// A trap thrown or the sword drawn meanwhile leaves the throw alone.
    bool OutlastsBreakBy(const Ref<SkillBehavior>& skillBehavior) const override;
};

/// The one grenade of the role's hand, thrown again and again.
class ThrowableItem_Grenade : public ThrowableItem, public ISkillBehaviorItem {
public:
    float range = 0;
    float damage = 0;
    EffectName boomEffect = EffectName::Explosion002;
    Weak<Grenade> skill;

    void Describe(Fields& fields) override;

    ThrowableItemType type() const override { return ThrowableItemType::Grenade; }
    Ref<SkillBehavior> Skill() const override { return skill.Lock(); }
    void Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>& args) override;
    void Init(float radius, float hurt);
    void OnImpact(Vec3 hitPosition, Vec3 hitNormal) override;
    /// Hurts every hostile enemy within the radius and answers how many.
    int MakeDamage(Vec3 hitPosition);
    void OnDispose() override;

private:
    void BlastWave(Vec3 hitPosition, float radiusFactor, float slowPer, float seconds);
};

}  // namespace game
