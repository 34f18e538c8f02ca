#pragma once

#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"

namespace game {

class GVETarget;
class GVESkillAddHPItem;

/// Puts a timed shield on the defended target and on every standing obstacle. Each soaks up a number of points and
/// bursts among the monsters around it when it breaks or runs out.
class GVESkillElement_Shield : public GVESkillElementBase {
public:
    float timer = 10;
    float value = 20;
    float damage = 20;

    using GVESkillElementBase::GVESkillElementBase;
    void Construct() override;
    /// Spends the charge, and the shields rise.
    void Use() override;
    /// Charged, and some monster is attacking.
    bool NPCJudgeCanUseSkill() const override;
    void PlayerUseSkill() override;
    void NPCUseSkill() override;

private:
    static Routine PlayerUse(Ref<GVESkillElement_Shield> self);
    static Routine DefenderUse(Ref<GVESkillElement_Shield> self);
};

/// Gives the defended target back a share of its hit points, carried there by a healing flask.
class GVESkillElement_AddHP : public GVESkillElementBase {
public:
    static constexpr const char* kTemplate = "GVE/Skill/GVEAddHpEffectItem";
    static constexpr float kFlaskScale = 0.5f;

    Weak<GVETarget> target;
    float addHPValue = 0;
    Weak<GVESkillAddHPItem> effectItem;

    using GVESkillElementBase::GVESkillElementBase;
    void Construct() override;
    void Dispose() override;
    /// Spends the charge, and heals a living target.
    void Use() override;
    /// Charged, and the target misses more than one heal gives back.
    bool NPCJudgeCanUseSkill() const override;
    void PlayerUseSkill() override;
    void NPCUseSkill() override;

private:
    Ref<GVESkillAddHPItem> LoadFlask();
    void DropFlask();
    void LandFlask();
    static Routine PlayerUse(Ref<GVESkillElement_AddHP> self);
    static Routine DefenderUse(Ref<GVESkillElement_AddHP> self);
};

/// The healing flask: in the hand, in flight, and pouring over the target.
class GVESkillAddHPItem : public Component {
public:
    enum class State { Hand, Fly, AddHp };

    Weak<Entity> handObj, flyObj, addHPObj;

    void Describe(Fields& fields) override { FIELDS(handObj, flyObj, addHPObj); }
    void SwitchState(State state);
};

}  // namespace game
