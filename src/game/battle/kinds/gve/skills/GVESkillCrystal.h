#pragma once

#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"

namespace game {

class GVESkillCrystalItem;

/// Conjures a crystal that flies up over the defended target and hangs there as a turret for a while, firing bolts
/// that burst among the monsters. It needs no target.
class GVESkillElement_Crystal : public GVESkillElementBase {
public:
    static constexpr const char* kTemplate = "GVE/Skill/Crystal";
    static constexpr Vec3 kAboveTarget{0, 13, 0};

    float damage = 0;
    float interval = 0;
    float totalTime = 0;
    float explosionRange = 0;
    Weak<GVESkillCrystalItem> skillItem;

    using GVESkillElementBase::GVESkillElementBase;
    void Construct() override;
    /// Spends the charge, and the crystal comes into being.
    void Use() override;
    void PlayerUseSkill() override;
    void NPCUseSkill() override;

private:
    Vec3 Destination() const;
    static Routine PlayerUse(Ref<GVESkillElement_Crystal> self);
    static Routine DefenderUse(Ref<GVESkillElement_Crystal> self);
};

/// The hanging crystal: once told to shoot, it fires a bolt at the nearest monster's head at each interval until its
/// time is up, and then vanishes.
class GVESkillCrystalItem : public GVEIntervalStrikeItem {
public:
    enum class State { JuJi, Fly, Target };
    static constexpr float kBoltScale = 6;
    static constexpr float kBoltSeconds = 0.2f;

    Weak<Entity> CrystalBulletAsset, boomAsset, JuJi, Trail;
    float attackTimer = 1;
    float explosionRange = 0;
    bool startAttack = false;

    void Describe(Fields& fields) override { FIELDS(CrystalBulletAsset, boomAsset, JuJi, Trail); }
    void Init(const Ref<IRole>& owner, float damage, float attackTimer, float totalTime, float explosionRange);
    void StartTimer() { startAttack = true; }
    void SwitchState(State state);
    void SwitchState(int state);
    /// A bolt at that point, which bursts there whatever has moved meanwhile.
    void Fire(Vec3 target);

private:
    /// What a bolt does where it lands; it outlives the crystal that fired it.
    struct Burst {
        Weak<IRole> owner;
        float damage;
        float range;
        Weak<Entity> boom;
        void At(const Ref<Entity>& bolt, Vec3 at) const;
    };

    float StrikeInterval() const override { return attackTimer; }
    bool HasStarted() const override { return startAttack; }
    void Attack() override;
};

}  // namespace game
