/*
 * Follows a skill offer from the points that earn it to the skill at work. Points that reach the
 * threshold make the bar note that a pop-up is due; the pop-up opens a little later, a tap on a
 * card activates its skill in the manager, and closing lets the battle run on. The flag isOpenPop
 * is static and shared by all bars, so the tests wait for it as well as for the window.
 */
#include <gmock/gmock.h>

#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/core/events/Events.h"
#include "game/skills/rogue/RougelSkillManager.h"
#include "game/skills/rogue/SkillEvents.h"
#include "game/ui/battle/RougelikeSkillUI.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/rogue/SkillSelectPop.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunUntil;

/// The run's bar over the first mission's HUD, as a landing shows it.
class RoguelikeScreens : public support::BattleTest {
protected:
    // The order matters: the HUD's view is fetched once the fight has started, the bar is reached
    // through the HUD, and the bar is initialised before a test adds points.
    void SetUp() override {
        BattleTest::SetUp();
        Enter(100101);
        StartFight();
        hud = UIController::Instance().ViewOf<UIHud>(WinName::HudUI);
        bar = hud->rougelikeSkillUI.Lock();
        bar->UIInit();
        manager = RougelSkillManager::Instance();
    }

    bool IsOpen(WinName name) const { return UIController::Instance().IsOpen(name); }
    Ref<SkillSelectPop> Pop() const { return UIController::Instance().ViewOf<SkillSelectPop>(WinName::SkillSelectPop); }

    // Reads the threshold at the moment of the call, so a second call in a row fills the one then
    // in force and earns a second offer.
    void ReachThreshold() { manager->AddUpgradePoints(manager->curThresholdMax()); }

    Ref<UIHud> hud;
    Ref<RougelikeSkillUI> bar;
    Ref<RougelSkillManager> manager;
};

TEST_F(RoguelikeScreens, AThresholdPausesTheBattleForAChoiceThatTheBarThenShows) {
    ReachThreshold();
    EXPECT_TRUE(bar->isNeedPop);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(WinName::SkillSelectPop); }, 2));
    EXPECT_TRUE(RougelikeSkillUI::isOpenPop);
    Shot("rogue-select");
    // Kept before the tap, because the pop-up's list may have changed once the choice is made.
    // Card1 stands for the first skill in it.
    const Ref<BaseSkill> offered = Pop()->skills.First();
    Tap("SkillSelectPop/Content/Cards/Card1");
    // Closed once its closing has played.
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(WinName::SkillSelectPop) && !RougelikeSkillUI::isOpenPop; }, 2));
    EXPECT_TRUE(manager->IsSkillActive(offered->SkillId));
    EXPECT_EQ(bar->curlevel, 2);
    EXPECT_EQ(bar->levelText->GetText(), "Lv.2");
    EXPECT_TRUE(bar->itemList.First()->isBid);

    for (const int id : {10, 20, 60, 70, 80, 90}) {
        const Ref<BaseSkill> skill =
            manager->SkillPool().Find([id](const Ref<BaseSkill>& each) { return each->SkillId == id; });
        // One skill is active already, so five more are needed. If it is among these six ids, it
        // is passed over and the other five fill up; if not, the first five do and the count
        // refuses the sixth.
        if (skill && !skill->IsActive && manager->ActiveSkills().Count() < 6) manager->SelectAndActivateSkill(skill);
    }
    RunFrames(30);
    EXPECT_EQ(manager->ActiveSkills().Count(), 6);
    Shot("rogue-six");
    Tap("rougelikeSkillUI/skillInfoBtn");
    ASSERT_TRUE(IsOpen(WinName::RougeLikeSkillInfo));
    Shot("rogue-info");
}

TEST_F(RoguelikeScreens, BothLightStripsFollowTheShareOfTheThresholdReached) {
    const float full = bar->fillImageRect->Size().x;
    ASSERT_GT(full, 0);
    const int threshold = manager->curThresholdMax();
    manager->AddUpgradePoints(threshold / 2);
    // The half is a whole number, so the ratio is worked out from it and not taken as 0.5: a
    // threshold of 25 gives 12 points and 0.48. On a bar 200 wide the strips would then measure 96
    // and 122.
    const float ratio = static_cast<float>(threshold / 2) / static_cast<float>(threshold);
    EXPECT_FLOAT_EQ(bar->lightImageRect2->Size().x, ratio * full);
    EXPECT_FLOAT_EQ(bar->lightImageRect->Size().x, ratio * full + 26);
}

TEST_F(RoguelikeScreens, TwoOffersInOneWaitAreShownInTurnAndTheCloseActionRunsOnce) {
    ReachThreshold();
    ReachThreshold();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(WinName::SkillSelectPop); }, 2));
    int closed = 0;
    const Completion<> was = Pop()->callBack;
    // Wraps the action that the window was opened with, and still calls it. Replacing it outright
    // would drop what it does on closing.
    Pop()->callBack = {hud, [&closed, was] {
                           ++closed;
                           if (was) was();
                       }};
    Tap("SkillSelectPop/Content/Cards/Card1");
    ASSERT_TRUE(RunUntil([&] { return Pop()->cacheBaseQueue->IsEmpty(); }, 1));
    EXPECT_TRUE(IsOpen(WinName::SkillSelectPop));
    Tap("SkillSelectPop/Content/Cards/Card2");
    ASSERT_TRUE(RunUntil([&] { return closed > 0; }, 2));
    // Ten more frames give a second run of the action the chance to show in the count.
    RunFrames(10);
    EXPECT_FALSE(IsOpen(WinName::SkillSelectPop));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->ActiveSkills().Count(), 2);
    EXPECT_FALSE(BattleCtrl<BattleTimerCtrl>()->isPause);
}

// The run can end while an offer waits, emptying the pool: the pop-up finds nothing to show and closes.
TEST_F(RoguelikeScreens, AnOfferThatCanNoLongerBeMadeClosesThePopUp) {
    ReachThreshold();
    ReachThreshold();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(WinName::SkillSelectPop); }, 2));
    // Activates the skill without a tap, so the pop-up is still open with its second offer queued
    // when the battle's exit empties the pool.
    manager->SelectAndActivateSkill(Pop()->skills.First());
    SkillEvents::OnBattleExited();
    RunUntil([&] { return !IsOpen(WinName::SkillSelectPop) && !RougelikeSkillUI::isOpenPop; }, 2);
    EXPECT_FALSE(IsOpen(WinName::SkillSelectPop));
    EXPECT_FALSE(RougelikeSkillUI::isOpenPop);
    EXPECT_TRUE(Pop()->skills.IsEmpty());
    EXPECT_TRUE(Pop()->cacheBaseQueue->IsEmpty());
    EXPECT_FALSE(Pop()->skillClickTimer);
}

TEST_F(RoguelikeScreens, ARetryDropsTheOffersThatWait) {
    ReachThreshold();
    EXPECT_TRUE(bar->isNeedPop);
    Events::Event_OnRetryGame.Dispatch();
    EXPECT_FALSE(bar->isNeedPop);
    // Time has to pass here, since a pop-up opens some time after the threshold and not at once.
    support::RunSeconds(1.5f);
    EXPECT_FALSE(IsOpen(WinName::SkillSelectPop));
}

/// Only with pictures asked for (SHOTS): a landing's run on the beach, with its choice and then six skills at work
/// among the zombies.
class RoguelikeOnTheBeach : public support::BattleTest {};

TEST_F(RoguelikeOnTheBeach, PicturesOfTheChoiceAndOfSixSkillsAtWork) {
    if (!std::getenv("SHOTS")) GTEST_SKIP() << "no pictures asked for";
    DownloadTheLandings();
    Enter(1500101);
    StartFight();
    const Ref<RougelSkillManager> manager = RougelSkillManager::Instance();
    manager->AddUpgradePoints(manager->curThresholdMax());
    ASSERT_TRUE(RunUntil([&] { return UIController::Instance().IsOpen(WinName::SkillSelectPop); }, 2));
    // Gives the pop-up time to finish appearing before the picture is taken.
    RunFrames(30);
    Shot("landing-skill-choice");
    Tap("SkillSelectPop/Content/Cards/Card1");
    ASSERT_TRUE(RunUntil([] { return !RougelikeSkillUI::isOpenPop; }, 2));
    for (const int id : {80, 70, 90, 60, 10, 30}) {
        const Ref<BaseSkill> skill =
            manager->SkillPool().Find([id](const Ref<BaseSkill>& each) { return each->SkillId == id; });
        if (skill && !skill->IsActive && manager->ActiveSkills().Count() < 6) manager->SelectAndActivateSkill(skill);
    }
    support::RunSeconds(6);
    EXPECT_EQ(manager->ActiveSkills().Count(), 6);
    Shot("landing-six-skills");
}

}  // namespace
}  // namespace game
