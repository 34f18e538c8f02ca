// What every defence skill shares: its charge from the battle's first node, the shares that magicka grant, its use,
// a defender's readiness; and the marks a fighter's skill puts on monsters.

#include "game/ai/actor/AIInfo.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"
#include "game/core/events/Events.h"
#include "game/data/tables/MagickaTables.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunSeconds;

class DefenceSkill : public support::GameTest {
protected:
    // A bare fighter with empty info and no view, enough to own a skill or to be marked.
    static Ref<GVEAIBase> Someone() { return New<GVEAIBase>(New<AIInfo>(), nullptr); }
};

TEST_F(DefenceSkill, ItChargesFromTheFirstNodeTakesGrantedSharesAndEachUseSpendsItAll) {
    const auto row = New<MagickaSkillData>();
    // At 5 a second, a maximum of 10 is full after two seconds. One second gives about half, and
    // the range of 0.3 to 0.7 below leaves room for frame timing.
    row->maxValue = 10;
    row->speed = 5;
    const Ref<GVEAIBase> owner = Someone(), other = Someone();
    const auto skill = New<GVESkillElementBase>(owner, MagickaSkillInfo(row, 1));
    const Ref<Object> listener = New<Object>();
    List<bool> told;
    skill->onCanUseChanged += {listener, [&told](bool can) { told.Add(can); }};

    RunSeconds(1);
    EXPECT_EQ(skill->currentValue, 0) << "nothing charges before the first node";
    Events::StartTask.Dispatch();
    RunSeconds(1);
    EXPECT_GT(skill->currentProgress(), 0.3f);
    EXPECT_LT(skill->currentProgress(), 0.7f);
    EXPECT_FALSE(skill->canUse());
    // Unchecked, three seconds of charging would give 15; the value must stop at 10.
    RunSeconds(2);
    EXPECT_EQ(skill->currentValue, 10) << "full, and no further";
    EXPECT_TRUE(skill->canUse());
    // One entry, because the listener is told when the answer changes and not on each step of the
    // charge.
    EXPECT_EQ(told, (List<bool>{true}));

    Events::Event_GVE_AddSkillPercent.Dispatch(0.5f, other);
    EXPECT_EQ(skill->currentValue, 10) << "another's share is not its own";
    Events::Event_GVE_AddSkillPercent.Dispatch(0.5f, owner);
    // Half of the maximum is 5, so the value goes from 10 to 15. The cap holds for charging over
    // time, not for granted shares.
    EXPECT_FLOAT_EQ(skill->currentProgress(), 1.5f) << "a full skill rests, and a share goes beyond it";
    EXPECT_TRUE(skill->NPCJudgeCanUseSkill());
    skill->isUsingSkill = true;
    EXPECT_FALSE(skill->NPCJudgeCanUseSkill()) << "not while a use runs";
    skill->isUsingSkill = false;

    skill->NPCUseSkill();
    // The surplus goes too: 15 falls to 0, not to 5. The granted share brought no second `true`,
    // so the list below holds just one change each way.
    EXPECT_EQ(skill->currentValue, 0);
    EXPECT_EQ(told, (List<bool>{true, false}));
    RunSeconds(1);
    EXPECT_GT(skill->currentValue, 0) << "it charges again after a use";
    // The value is read after the disposal, so any later growth would come from a charge still
    // running.
    skill->Dispose();
    const float left = skill->currentValue;
    RunSeconds(1);
    EXPECT_EQ(skill->currentValue, left) << "a disposed skill charges no more";
}

TEST_F(DefenceSkill, AMarkIsPutOnceOnlyOnTheLivingAndGoesWithItsMonstersDeath) {
    const Ref<GVEAIBase> owner = Someone(), first = Someone(), second = Someone(), dead = Someone();
    // Set before the marking, because `MarkRole` passes over a fighter who is already dead.
    dead->isDead = true;
    const auto marks = New<GVEagleElement>(owner);
    marks->MarkRole(first);
    marks->MarkRole(first);
    marks->MarkRole(dead);
    marks->MarkRole(second);
    // Four calls leave two marks: the repeated `first` and the dead fighter add nothing.
    EXPECT_EQ(marks->markedRoles.Count(), 2);
    marks->RemoveRole(dead);
    EXPECT_EQ(marks->markedRoles.Count(), 2) << "removing an unmarked role does nothing";

    // The event names the killer first and then the fallen. It is sent by hand and `first->isDead`
    // stays false, which is why `first` can be marked again further down.
    Events::Event_GVE_OnAIDie.Dispatch(owner, first, HitMaterial::Body, nullptr);
    EXPECT_FALSE(marks->IsMarked(first));
    EXPECT_TRUE(marks->IsMarked(second));
    Events::Event_GVE_EagleLeave.Dispatch();
    EXPECT_TRUE(marks->IsMarked(second)) << "the eagle's leaving takes only the icons";
    marks->Dispose();
    EXPECT_EQ(marks->markedRoles.Count(), 0);
    // Marking still works after the disposal; what has ended is the listening, so the death sent
    // next leaves the mark in place.
    marks->MarkRole(first);
    Events::Event_GVE_OnAIDie.Dispatch(owner, first, HitMaterial::Body, nullptr);
    EXPECT_TRUE(marks->IsMarked(first)) << "a disposed registry hears no more deaths";
}

}  // namespace
}  // namespace game
