#pragma once

#include "game/ai/actor/control/AnimController.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"

namespace game {

/// The base of the defence's bosses: a kind of attack that gates its skills, skill rows that each fire once as its hit
/// points enter their band, no paralysis, and a death that plays its clip to the end.
class GVEAIBossBase : public GVEAIBase {
public:
    NESTED_ENUM(BossAttackType, None, Normal, Skill);

    /// The skill row that runs, or ran last.
    Ref<MagickaMonsterSkillData> currentSkillData;
    BossAttackType currentAttackType = BossAttackType::None;

    using GVEAIBase::GVEAIBase;

    /// Whether a hit starts one of its skills; the kinds that start skills on hits say which.
    virtual void JudgeSkill() {}
    virtual void SwitchAttackType(BossAttackType type) { currentAttackType = type; }
    /// The first row of the list whose band holds the hit points, taken out of the list; empty once the battle is
    /// decided.
    Ref<MagickaMonsterSkillData> HpJudgeSkill(List<Ref<MagickaMonsterSkillData>>& list);
    /// The same rule without the test of the battle's end.
    Ref<MagickaMonsterSkillData> TakeBandRow(List<Ref<MagickaMonsterSkillData>>& list);
    bool IgnorePuppetDead() const override { return true; }

    /// The factor of its blows on an obstacle: the first row of its first skill list.
    float ObstacleFactor() const;
    /// Whether its fighting target is an obstacle rather than the crystal.
    bool TargetIsObstacle() const;
    /// Its row's damage, raised by what holds it.
    float BaseDamage() const;
    /// One blow of fixed damage.
    void Strike(const Ref<IRole>& role, float damage);
    /// Plays a clip of its own, which answers the clip's length.
    float Play(AIAnimType type, const std::string& clip, bool replace = false);

    // The route cycle of the bosses that leap to their next route after a skill
    List<std::string> skillMoveItemArray;
    int skillMoveIndex = 0;
    /// The next route of its cycle becomes its own, walked from the start.
    void SwitchActionItem();
    /// Stands at once at the start of the next route of its cycle, and walks it.
    virtual void MoveToNextAction();
    void SwitchTree(BehaviorName name);
    /// Stands at once at the start of the current route.
    void JumpToRouteStart();

protected:
    void AfterInitData() override;
    /// The route cycle from the first of the level's parameters for it.
    void ReadRouteCycle();
    /// The first skill row of a list, or none.
    static Ref<MagickaMonsterSkillData> First(const List<Ref<MagickaMonsterSkillData>>& list);
};

}  // namespace game
