#pragma once

#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"

namespace game {

/// The arrows that the two bow skills loose: the defender's own on its model, or one made for the player's use. Both
/// skills share a defender's special bow and arrow.
struct SkillArrow {
    static constexpr const char* kTemplate = "GVE/Skill/SkillArrow";

    Weak<Entity> arrow;
    Weak<Entity> bow;
    Weak<Entity> trail;
    Weak<Entity> parent;
    /// Made for this use, and destroyed after it.
    bool made = false;

    /// The owner's own bow and arrow, or a fresh arrow in front of the player's camera when the arms have none.
    static SkillArrow Of(const Ref<IRole>& owner);
    /// Nocked: at the hand's origin, turned by `localEuler`.
    void Nock(Vec3 localEuler) const;
    /// The bow's animator plays `state`, if the bow has one.
    void PlayBow(const std::string& state) const;
    void Show(bool shown) const;
    void Trail(bool on) const;
    /// Off the hand, into the battle.
    void Loose();
    /// Back in the hand, or gone if it was made for the use.
    void Return(Vec3 localEuler);
};

/// One arrow that splits into homing copies, each striking one monster of a small group: the player's marked monster
/// and its nearest neighbours, or the monsters around a defender's target, the target left out.
class GVESkillElement_ArrowAttack : public GVESkillElementMarkable {
public:
    static constexpr float kPlayerGroupRange = 15;
    static constexpr float kDefenderGroupRange = 10;
    static constexpr float kFlightSeconds = 1;

    /// A monster of the next volley and its distance from the group's centre.
    struct MarkedAI {
        float distance = 0;
        Weak<AIBase> ai;
    };

    int maxAttackCount = 5;
    int damage = 5;
    /// Nearest first.
    List<MarkedAI> markedAIs;
    List<Weak<IRole>> remvoeList;

    using GVESkillElementMarkable::GVESkillElementMarkable;
    void Construct() override;
    void PlayerUseSkill() override;
    void NPCUseSkill() override;
    void MarkTarget() override { GVESkillElementMarkable::MarkTarget(); }
    /// The group is built anew around each new mark, and the marks follow it.
    void SwitchTarget(const Ref<AIBase>& target) override;
    /// The monsters near `target`, the target itself not among them.
    List<MarkedAI> GetNPCAttackList(const Ref<AIBase>& target) const;
    /// A homing copy of the arrow for every monster of the group.
    void SplitArray(const Ref<Entity>& arrow);

private:
    List<MarkedAI> Around(const Ref<AIBase>& centre, float range) const;
    static Routine PlayerUse(Ref<GVESkillElement_ArrowAttack> self);
    static Routine DefenderUse(Ref<GVESkillElement_ArrowAttack> self);
    static Routine Home(Ref<Entity> copy, Weak<AIBase> monster, Weak<IRole> owner, float damage);
};

/// An arrow loosed into the sky, and a rain of arrows that falls around the marked monster or the defender's target.
class GVESkillElement_ArrowRain : public GVESkillElementMarkable {
public:
    static constexpr const char* kTemplate = "GVE/Skill/ArrowRain";
    static constexpr float kStrikeInterval = 0.33f;

    float attackRange = 0;
    float totalTimer = 0;
    float damage = 0;
    float slowPercent = 0;

    using GVESkillElementMarkable::GVESkillElementMarkable;
    void Construct() override;
    void PlayerUseSkill() override;
    void NPCUseSkill() override;
    /// At the monster, or where it was last seen if it has gone.
    void DropRain(const Ref<AIBase>& monster);

private:
    Vec3 lastSeen{0};
    static Routine PlayerUse(Ref<GVESkillElement_ArrowRain> self);
    static Routine DefenderUse(Ref<GVESkillElement_ArrowRain> self);
};

/// The falling rain: for a while it strikes every monster within its circle several times a second, and slows those
/// that survive a strike until shortly after the strikes stop reaching them.
class GVESkillArrowRainItem : public GVEIntervalStrikeItem {
public:
    static constexpr float kSlowLinger = 0.2f;

    float attackInterval = 1;
    float range = 5;
    float slowPercent = 0.2f;

    void Init(const Ref<IRole>& owner, float damage, float attackTimer, float totalTime, float slowPercent,
              float range);

private:
    float StrikeInterval() const override { return attackInterval; }
    void Attack() override;
};

}  // namespace game
