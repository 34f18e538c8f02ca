// The defence battle's screens: what their figures say on their own, and the preparation, the HUD and the result of a
// battle entered as the developer tools enter it.

#include "apps/drive/Sight.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/battle/kinds/gve/GVESteps.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/devtools/DeveloperActions.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"
#include "game/gve/activity/GVEActivitySystem.h"
#include "game/gve/ui/DefenceWindowNames.h"
#include "game/gve/ui/GVEHudMarkers.h"
#include "game/gve/ui/GVEHudSkills.h"
#include "game/gve/ui/GVEHudUI.h"
#include "game/gve/ui/GVEPrepareUI.h"
#include "game/gve/ui/GVERankBoards.h"
#include "game/gve/ui/GVEResultUI.h"
#include "game/gve/ui/GVESoulFly.h"
#include "game/player/Role.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIModel.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

// Percentages are cut and not rounded: 99.6 of 100 shows "99%", so a damaged crystal never reads
// as whole, and 0.456 shows "45%".
TEST(DefenceScreenFigures, TheCrystalAndTheSoulsAreWholePercentagesCutDownAndAGoalOfNothingIsMet) {
    EXPECT_EQ(GVEHudRules::CrystalPercent(99.6f, 100), "99%");
    EXPECT_EQ(GVEHudRules::CrystalPercent(0.4f, 100), "0%");
    // A share stops at 1 however far the goal is passed: 1500 of 1000 is still 1. A goal of 0
    // counts as reached, which gives a full bar instead of a division by zero.
    EXPECT_EQ(GVEHudRules::SoulShare(1500, 1000), 1);
    EXPECT_EQ(GVEHudRules::SoulShare(250, 1000), 0.25f);
    EXPECT_EQ(GVEHudRules::SoulShare(0, 0), 1);
    EXPECT_EQ(GVEResultRules::BarWidth(0, 0), GVEResultRules::kBarWidth);
    // 120 of 200 is 0.6 of the full width.
    EXPECT_FLOAT_EQ(GVEResultRules::BarWidth(120, 200), 0.6f * GVEResultRules::kBarWidth);
    EXPECT_EQ(GVEResultRules::CountText(27, 50), "<color='#E7B724'>27</color>/50");
    EXPECT_EQ(GVESkillUI::PercentText(0.456f), "45%");
}

// One line break stands after the first name and none later, so the third name follows the second
// without a separator: "A", then "BC".
TEST(DefenceScreenFigures, TheBossSlayersStandTwoToALineAndTheRestRunOn) {
    EXPECT_EQ(GVEHudRules::VictoryNames({}), "");
    EXPECT_EQ(GVEHudRules::VictoryNames({"A"}), "A");
    EXPECT_EQ(GVEHudRules::VictoryNames({"A", "B"}), "A\nB");
    EXPECT_EQ(GVEHudRules::VictoryNames({"A", "B", "C"}), "A\nBC");
}

// Halves go to the even neighbour: 99.5 and 100.5 both become 100, 152.5 goes down to 152 and
// 153.5 up to 154. These halves are exact in a float, so the cases really test the tie.
TEST(DefenceScreenFigures, TheDetailedBoardRoundsDamageHalvesToEvenAndRowsStandByRank) {
    for (const auto& [damage, shown] :
         std::vector<std::pair<float, int>>{{99.5f, 100}, {100.5f, 100}, {152.5f, 152}, {153.5f, 154}, {12.4f, 12}})
        EXPECT_EQ(GVERankPlaces::Damage(damage), shown) << damage;
    EXPECT_EQ(GVERankPlaces::Small(1), Vec2(203.2f, -28.3f));
    // Ranks count from 1 and each row stands 61.7 below the one before: rank 1 at -28.3, rank 3 at
    // -2 * 61.7 - 28.3 = -151.7.
    EXPECT_FLOAT_EQ(GVERankPlaces::Small(3).y, -2 * 61.7f - 28.3f);
    EXPECT_FLOAT_EQ(GVERankPlaces::Detailed(2).y, -285 - 120.7f);
}

TEST(DefenceScreenFigures, ATagRisesWithTheFieldOfViewAndSegmentsThatOnlyTouchDoNotCross) {
    // Twenty degrees more lift the tag by 0.44, from 1.54 to 1.98.
    EXPECT_NEAR(GVEDefenderIcon::Lift(40), 1.54f, 1e-5f);
    EXPECT_NEAR(GVEDefenderIcon::Lift(60), 1.98f, 1e-5f);
    Vec3 crossing{0};
    // The two diagonals of a square of side 10 meet in its middle, at (5, 5).
    EXPECT_TRUE(PointerIcon::TryGetIntersectPoint({0, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 0}, crossing));
    EXPECT_NEAR(crossing.x, 5, 1e-4f);
    EXPECT_NEAR(crossing.y, 5, 1e-4f);
    // Meeting at an end point, lying side by side, or apart on one line: no crossing, and the point stays at 0.
    EXPECT_FALSE(PointerIcon::TryGetIntersectPoint({0, 0, 0}, {5, 5, 0}, {5, 5, 0}, {10, 0, 0}, crossing));
    // The variable still held (5, 5) from the crossing above, so a failed call must set the point
    // back to 0 and not just leave it alone.
    EXPECT_EQ(crossing, Vec3(0));
    EXPECT_FALSE(PointerIcon::TryGetIntersectPoint({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, crossing));
    // The lines through these two segments would meet at (2.5, 2.5), which lies beyond the ends of
    // both. A test of the lines alone would wrongly report a crossing.
    EXPECT_FALSE(PointerIcon::TryGetIntersectPoint({0, 0, 0}, {1, 1, 0}, {5, 0, 0}, {6, -1, 0}, crossing));
}

constexpr int kBronzeDefence = 700001;
constexpr float kLethal = 100000;

/// A developer's game in the bronze defence, with its windows.
class DefenceScreens : public support::GameTest {
protected:
    // The developer option is set before the launch, and the set-up ends as soon as the
    // preparation window is open. A test therefore starts in the preparation; those that need
    // monsters or the HUD call Fight first.
    void SetUp() override {
        options.developer = true;
        Launch();
        ASSERT_TRUE(DeveloperActions::EnterLevel(kBronzeDefence, std::to_string(kBronzeDefence), true, false));
        ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(defenceui::GVEPrepareUI); }, 30));
    }

    // Hands out a reference without a check, so it may be used only while a defence battle exists.
    // The qualified name inside is needed, because this method hides the function of the same
    // name.
    static BattleGVEController& Battle() { return *game::Battle<BattleGVEController>(); }

    /// Waits for the first node, with the HUD open.
    static void Fight() {
        // The first of two waits. The role has to be loaded between them: after the start task is
        // there and before the first node begins.
        ASSERT_TRUE(RunUntil([] { return Battle().haveStartTask; }, 30));
        // The suits' pieces are not among the test's content: the role comes undressed, and the step takes it.
        Player::player->LoadRole(BattleController::Instance().roleTransform.Lock());
        ASSERT_TRUE(RunUntil([] { return Battle().currentNodeInfo && Windows().IsOpen(defenceui::GVEHUDUI); }, 60));
    }

    // Shoots every monster that stands at this moment and returns how many. Win calls it over and
    // over, as more monsters come during the battle.
    static int KillStanding() {
        const Ref<Role> player = Role::Current();
        int killed = 0;
        // Works on a snapshot, since a kill may change the list while it is being walked.
        for (const Ref<AIBase>& ai : BattleCtrl<BattleGVEAIController>()->curAIList.Snapshot()) {
            // A monster without its view is passed over; a later call can take it once the view is
            // there.
            if (ai->isDead || !ai->aiView) continue;
            // The shot goes through the hit pipeline with the player as its source, instead of
            // just lowering the hit points, so that what follows from a real kill happens too.
            HitPipeline::Resolve(Hit::Dealt(ai, player, HitMaterial::Body, New<DamageArrow>(player, kLethal)));
            ++killed;
        }
        return killed;
    }

    /// The player shoots one standing monster dead, as soon as one stands.
    static void KillOne() {
        const Ref<Role> player = Role::Current();
        bool killed = false;
        // Tries again for up to 10 seconds, because no monster may be standing at the time of the
        // call.
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const Ref<AIBase>& ai : BattleCtrl<BattleGVEAIController>()->curAIList.Snapshot()) {
                    // Ends the walk after the first kill, so one call never kills two. The soul
                    // test depends on that.
                    if (killed) break;
                    if (ai->isDead || !ai->aiView) continue;
                    HitPipeline::Resolve(Hit::Dealt(ai, player, HitMaterial::Body, New<DamageArrow>(player, kLethal)));
                    killed = true;
                }
                return killed;
            },
            10));
    }

    /// Wins the battle by its kills (the second node may stand until its clock runs out) and waits for the result.
    void Win() {
        // Kills on every poll until the battle is decided. The limit of 300 seconds leaves room
        // for a node that ends by its clock.
        ASSERT_TRUE(RunUntil(
            [] {
                KillStanding();
                return Battle().gameIsEnd;
            },
            300));
        ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(defenceui::GVEResultUI); }, 10));
    }

    template <class T>
    static Ref<T> View(WinName name) {
        return Windows().ViewOf<T>(name);
    }
};

TEST_F(DefenceScreens, ThePreparationListsTheLevelsMonstersOnceAndCountsDownEachWholeSecond) {
    const Ref<GVEPrepareUI> prepare = View<GVEPrepareUI>(defenceui::GVEPrepareUI);
    ASSERT_TRUE(prepare);
    // The fly-over is seen whole, out from under the loading cover, before the countdown shows the fighters and the
    // monsters.
    ASSERT_TRUE(RunUntil([] { return !Windows().isLoading; }, 10));
    float seen = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Adds up the frame times until the countdown's timer exists. The sum is the length of
            // the fly-over, and the check below allows 0.1 seconds less than its nominal time.
            seen += Time::Delta();
            return static_cast<bool>(prepare->timer);
        },
        10));
    EXPECT_GE(seen, GVEPlayEnterAnimation::kSeconds - 0.1f);
    // The level's own list of monster ids gives the expected count, so the test holds when the
    // level's table changes.
    const int kinds = Battle().LevelInfo()->GVEAIIDList.Count();
    EXPECT_EQ(prepare->monsterParent->Children().Count(), kinds);
    EXPECT_TRUE(prepare->playerContent->IsActiveSelf()) << "the player tab is chosen at the opening";
    Shot("defence-prepare-defenders");
    Tap("GVEPrepareUI/MonsterBtn");
    EXPECT_TRUE(prepare->monsterContent->IsActiveSelf());
    Shot("defence-prepare-monsters");
    // Refreshes the open window as a second opening would. The monster tab is chosen at this
    // point, so the return to the player tab can be seen, and rows left from the first filling
    // would double the count.
    prepare->Refresh({});
    EXPECT_TRUE(prepare->playerContent->IsActiveSelf());
    EXPECT_EQ(prepare->monsterParent->Children().Count(), kinds) << "a second opening lists nothing twice";

    List<std::string> shown;
    ASSERT_TRUE(RunUntil(
        [&] {
            const std::string now = prepare->remainTime->GetText();
            // Notes a text only when it differs from the last one: "6", "6", "5" is kept as "6",
            // "5". A skipped or repeated second would change the list compared at the end.
            if (!now.empty() && (shown.IsEmpty() || shown.Last() != now)) shown.Add(now);
            return !Windows().IsOpen(defenceui::GVEPrepareUI);
        },
        10));
    EXPECT_EQ(shown, (List<std::string>{"6", "5", "4", "3", "2", "1", "0"}));
}

TEST_F(DefenceScreens, TheHudCountsMonstersKeepsAStandingObstaclesBarAndShowsNoBannerOnceDecided) {
    Fight();
    const Ref<GVEHudUI> hud = View<GVEHudUI>(defenceui::GVEHUDUI);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->crystalHPText->GetText(), "100%");
    // A count below zero is shown as 0.
    Events::Event_GVE_RefAICount.Dispatch(-3, false);
    EXPECT_EQ(hud->monsterNum->GetText(), Format(Tr("DevilWar_UI51"), 0));
    // With true as its second argument the event also brings up the banner, which the check after
    // 3.2 seconds expects to be gone again.
    Events::Event_GVE_RefAICount.Dispatch(12, true);
    EXPECT_TRUE(hud->NextEnemy->IsActiveSelf());

    // An obstacle keeps one bar while it stands, at its share of hit points, and loses it as it falls.
    const auto obstacle = BattleCtrl<BattleGVEAIController>()->obstavleList.First().As<GVEObstacle>();
    ASSERT_TRUE(obstacle);
    // Kept to compare with after the hit: the same bar has to be updated, not replaced by a new
    // one.
    const Ref<ObstacleHPIcon> bar = hud->ObstacleIconController->propIconDic.GetOr(obstacle).Lock();
    ASSERT_TRUE(bar);
    // A quarter of the full hit points is taken, so the slider should stand at 0.75.
    obstacle->ValueHurt(static_cast<float>(obstacle->maxHp) / 4);
    EXPECT_EQ(hud->ObstacleIconController->propIconDic.GetOr(obstacle).Lock(), bar);
    EXPECT_NEAR(bar->soulSlider->Value(), 0.75f, 0.01f);
    // Takes exactly what is left, which fells the obstacle and must remove its entry.
    obstacle->ValueHurt(obstacle->hp);
    EXPECT_FALSE(hud->ObstacleIconController->propIconDic.Contains(obstacle));
    // Longer than the banner stays up, counted from the event that showed it.
    RunSeconds(3.2f);
    EXPECT_FALSE(hud->NextEnemy->IsActiveSelf());

    Win();
    EXPECT_TRUE(hud->winObj->IsActiveSelf());
    EXPECT_FALSE(hud->SkillContent->IsActiveSelf());
    EXPECT_FALSE(hud->fireContent->IsActiveSelf());
    // Read before the two late events, so the last check shows that a count of 9 no longer reaches
    // the decided battle's HUD.
    const std::string counted = hud->monsterNum->GetText();
    Events::Event_GVE_RefAICount.Dispatch(9, true);
    Events::Event_GVE_BossComeOn.Dispatch();
    EXPECT_FALSE(hud->NextEnemy->IsActiveSelf());
    EXPECT_FALSE(hud->bossText->IsActiveSelf());
    EXPECT_EQ(hud->monsterNum->GetText(), counted);
}

TEST_F(DefenceScreens, AKilledMonstersSoulFliesToTheBarAtMostOnceASecond) {
    Fight();
    const Ref<GVESoulFly> fly = GVESoulFly::instance.Lock();
    ASSERT_TRUE(fly);
    const auto flying = [&] {
        // Counts active children only, as a soul that has been given back may stay under the
        // parent, switched off.
        return fly->soulParent->Children().Where([](const Ref<Entity>& soul) { return soul->IsActiveSelf(); }).Count();
    };
    KillOne();
    RunSeconds(0.3f);
    EXPECT_EQ(flying(), 1);
    // With monsters at hand, this kill comes about 0.3 seconds after the first and the count is
    // read at about 0.6. The first soul is still on its way then, so one sent by this kill would
    // make two.
    KillOne();
    RunSeconds(0.3f);
    EXPECT_EQ(flying(), 1) << "a kill within the second sends no soul of its own";
    // Takes the time past the first soul's second, so the bar is free and the next kill may send a
    // soul again.
    RunSeconds(1);
    EXPECT_EQ(flying(), 0) << "a soul is given back after its second";
    KillOne();
    RunSeconds(0.3f);
    EXPECT_EQ(flying(), 1);
}

TEST_F(DefenceScreens, TheResultPlaysOnTheRealClockWhileTimeStandsStillAndASlowTapRearmsTheSkip) {
    Fight();
    Win();
    const Ref<GVEResultUI> result = View<GVEResultUI>(defenceui::GVEResultUI);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->showContent->IsActiveSelf());
    // Stops the scaled clock. The content still has to appear within 5 seconds, which it could not
    // do if the presentation ran on game time.
    Time::SetScale(0);
    ASSERT_TRUE(RunUntil([&] { return result->showContent->IsActiveSelf(); }, 5));
    EXPECT_EQ(result->allSoreText->GetText(), std::to_string(result->mineScore->ResultAllScore));

    // The back key does nothing while the presentation runs.
    PressBack();
    EXPECT_TRUE(Windows().IsOpen(defenceui::GVEResultUI));

    // A first tap, a second too late to count, and a third soon after it: the third skips.
    Tap("GVEResultUI/rewardSkipButton");
    // With this wait the second tap comes too late to pair with the first. It counts as a new
    // first tap instead, and the third, right after it, completes the pair.
    RunSeconds(1.2f);
    Tap("GVEResultUI/rewardSkipButton");
    EXPECT_TRUE(result->rewardSkipButton->entity->IsActiveSelf()) << "a tap a second late does not skip";
    Tap("GVEResultUI/rewardSkipButton");
    EXPECT_FALSE(result->rewardSkipButton->entity->IsActiveSelf());
    EXPECT_TRUE(result->canBack) << "a skipped presentation lets the back key leave";

    // Game time runs again before the window is left, so that leaving is tested under normal
    // conditions and the stopped clock does not stay behind.
    Time::SetScale(1);
    PressBack();
    ASSERT_TRUE(RunUntil([] { return !Windows().IsOpen(defenceui::GVEResultUI); }, 10));
}

TEST_F(DefenceScreens, ACrossedMilestoneIsPaidOnceAndItsRewardsShownByCurrencyAfterTheBarHasClimbed) {
    // Five souls short of the second milestone, which pays 20 arena coins and 3000 gold, in a period already begun.
    GVEActivitySystem::Instance().StartRun();
    // GetSoul adds to the total, so the difference brings it to exactly 45, whatever the profile
    // held. The milestone is at 50, and the battle's own souls have to carry the total across it.
    Player::player->GetSoul(45 - Player::player->GVE_Soul());
    // Both balances are noted before the battle, so that the payment can be measured as a
    // difference.
    const int64_t pvpGold = Player::player->pvpGold->OwnCount();
    const int64_t gold = Player::player->gold->OwnCount();
    Fight();
    Win();
    const Ref<GVEResultUI> result = View<GVEResultUI>(defenceui::GVEResultUI);
    ASSERT_TRUE(result);
    ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::RewardTipWindowUI); }, 30));
    using Type = RewardTipController::RewardType;
    // One entry per currency, arena coins before gold.
    ASSERT_EQ(result->moneyRewardList.Count(), 2);
    EXPECT_EQ(result->moneyRewardList[0].type, Type::PVPGold);
    EXPECT_EQ(result->moneyRewardList[0].count, 20);
    EXPECT_EQ(result->moneyRewardList[1].type, Type::Coin);
    EXPECT_EQ(result->moneyRewardList[1].count, 3000);
    EXPECT_EQ(Player::player->pvpGold->OwnCount(), pvpGold + 20);
    // At least 3000 more and not exactly, as gold may also come from elsewhere in the battle. The
    // arena coins are compared exactly, which would expose a milestone paid twice.
    EXPECT_GE(Player::player->gold->OwnCount(), gold + 3000);
    EXPECT_EQ(result->sliderCountText->GetText(), GVEResultRules::CountText(Player::player->GVE_Soul(), 120))
        << "the panel has moved on to the next milestone";
}

TEST_F(DefenceScreens, ALostBattlesResultShowsTheDefeatAndTheBackKeyWaitsForItsPresentation) {
    Fight();
    const Ref<GVETarget> crystal = BattleCtrl<BattleGVEAIController>()->gveTarget;
    // Damage equal to all its hit points destroys the crystal. The battle has to be lost within
    // this very call, as the next line checks without waiting.
    crystal->ValueHurt(crystal->hp);
    ASSERT_TRUE(Battle().gameIsEnd);
    EXPECT_FALSE(View<GVEHudUI>(defenceui::GVEHUDUI)->winObj->IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(defenceui::GVEResultUI); }, 10));
    const Ref<GVEResultUI> result = View<GVEResultUI>(defenceui::GVEResultUI);
    EXPECT_TRUE(result->failObj->IsActiveSelf());
    EXPECT_FALSE(result->winObj->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return result->showContent->IsActiveSelf(); }, 5));
    EXPECT_EQ(result->victoryRewardText->GetText(), "0");
    // The content is shown but canBack is not yet set, so the key must leave the window open. The
    // same key closes it after the flag turns true.
    PressBack();
    EXPECT_TRUE(Windows().IsOpen(defenceui::GVEResultUI));
    ASSERT_TRUE(RunUntil([&] { return result->canBack; }, 30));
    PressBack();
    ASSERT_TRUE(RunUntil([] { return !Windows().IsOpen(defenceui::GVEResultUI); }, 10));
}

}  // namespace
}  // namespace game
