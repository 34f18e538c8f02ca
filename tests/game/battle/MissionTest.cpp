/*
 * Plays whole missions through the battle controller, from the briefing to the result and back to
 * the hub. Enter, or Start with the fight added, brings a mission up; the tests then kill guards,
 * move between nodes or change the time, and read the outcome from result, the task controller and
 * the open windows. Several tests edit the level data before starting, since the battle is built
 * from it. The battle, time scale, windows and weapon system are global, so much of the checking
 * concerns what a restart or an exit leaves behind. The last test checks the time controller
 * alone.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "game/ai/actor/control/AiController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/Objectives.h"
#include "game/battle/steps/PlayerMove.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerData.h"
#include "game/player/animation/AnimPlay.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/battle/HudMarkers.h"
#include "game/ui/framework/UIModel.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

class Missions : public BattleTest {
protected:
    // A fatal failure inside a helper returns only from that helper, so the wrapper keeps
    // StartFight from running when Enter has failed.
    void Start(int missionID) {
        ASSERT_NO_FATAL_FAILURE(Enter(missionID));
        ASSERT_NO_FATAL_FAILURE(StartFight());
    }

    // Ends at the briefing, not in the fight: the caller still has to call StartFight.
    void Retry() {
        Battle().UIClickRestartGame();
        AwaitBriefing();
    }

    static List<TaskID> Stars(int missionID) {
        return ChapterController::Instance().FindMission(missionID)->completeTaskIDs;
    }
};

TEST_F(Missions, TheFirstIsWonWithArrowsAndPays) {
    // Gold and experience are read before entering, so that the checks below measure what this
    // mission paid and not what the profile held.
    const int64_t gold = Player::player->gold->OwnCount();
    const int experience = Player::player->level->exp;
    Enter(100101);
    EXPECT_EQ(Time::Scale(), 0);
    Shot("briefing");
    StartFight();
    Shot("battle");
    ASSERT_EQ(LivingEnemies().Count(), 3);
    Kill(LivingEnemies().First());
    Kill(LivingEnemies().First());
    // Two of three guards are down, yet no last arrow is flagged: the flag needs a shot at the
    // final guard, which follows.
    EXPECT_FALSE(Battle().IsLastArrow);

    const Ref<AIBase> last = LivingEnemies().First();
    ShootAt(last);
    RunSeconds(0.5f);
    EXPECT_TRUE(Battle().IsLastArrow);
    EXPECT_LT(Time::Scale(), 1);
    Shot("kill-camera");
    // Both conditions matter: the guard must really die, and the slow motion must end by itself
    // within the time allowed.
    ASSERT_TRUE(RunUntil([&] { return last->isDead && Time::Scale() == 1; }, 10));
    Win();
    Shot("won");

    EXPECT_EQ(result, true);
    const Ref<GameResult> paid = BattleCtrl<BattleValueCtrl>()->Result;
    EXPECT_EQ(paid->MissionReward, 200);
    EXPECT_GT(paid->HeadShotReward, 0);
    EXPECT_EQ(Player::player->gold->OwnCount(), gold + paid->TotalReward());
    // The experience that level select promises for the mission.
    EXPECT_EQ(Player::player->level->exp, experience + ChapterController::Instance().FindMission(100101)->exp);
    EXPECT_EQ(Stars(100101).Count(), 3);
    EXPECT_TRUE(ChapterController::Instance().FindMission(100102)->IsUnlocked());

    Leave();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Role::Current());
    EXPECT_TRUE(Windows().IsOpen(WinName::SubpageUI));
    Shot("back");
}

TEST_F(Missions, ALossPaysNothingAndARetryStartsAfresh) {
    Start(100101);
    Kill(LivingEnemies().First());
    Lose();
    EXPECT_EQ(result, false);
    EXPECT_EQ(Battle().TaskCtrl->CurBattleTaskInfo->faildTaskItem->taskName, TaskID::PlayerDead);
    EXPECT_FALSE(ChapterController::Instance().IsMissionComplete(100101));
    // Gives the result window time to open and stop the world before its price label is read.
    RunSeconds(3);
    EXPECT_EQ(Time::Scale(), 0);
    Shot("lost");
    const Ref<Entity> failed = Windows().Get(WinName::FailedSettlementUI)->viewBase()->entity;
    EXPECT_EQ(failed->FindDescendant("SkipPrice")->Get<Label>()->GetText(),
              std::to_string(Battle().m_mission->SkipGold()));
    EXPECT_GT(Battle().m_mission->SkipGold(), 0);

    Retry();
    StartFight();
    EXPECT_EQ(LivingEnemies().Count(), 3);
    Win();
    EXPECT_EQ(result, true);

    // Now from behind the kill camera.
    Retry();
    StartFight();
    Shot("retried");
    Win();
    // The mission was already won in the attempt before, so this win must not be treated as a
    // first completion.
    EXPECT_FALSE(BattleCtrl<BattleValueCtrl>()->Result->FirstCompleteMission);
}

TEST_F(Missions, ABarrelKillsThoseAroundIt) {
    Start(100102);
    Battle().Continue();
    const Ref<Entity> barrel = BattleCtrl<BattlePropsCtrl>()->propsList.Values().First().view;
    Shot("market");
    // Draws first and aims just before the release, so that the shot leaves along the final aim.
    // The target lies 0.6 above the barrel's origin.
    Hold(2);
    AimAt(barrel->Position() + kUp * 0.6f);
    weapon->FireUp();
    RunSeconds(2);
    EXPECT_LE(LivingEnemies().Count(), 2);
    EXPECT_TRUE(Battle().TaskCtrl->BranchTasks.First()->HasSuccess);
}

TEST_F(Missions, ThePlayerWalksOnToTheNextNode) {
    Start(100103);
    // A further node follows, so the fight has not reached its end even though this node can be
    // cleared.
    EXPECT_FALSE(Battle().IsPVEEnd);
    for (const Ref<AIBase>& guard : LivingEnemies()) Kill(guard);
    // The walk must be seen to begin before its end is awaited; otherwise the second wait would
    // succeed at once, before the role had moved.
    ASSERT_TRUE(RunUntil([] { return PlayerMove::isMoving; }, 5));
    RunSeconds(2);
    Shot("walking");
    ASSERT_TRUE(RunUntil([] { return !PlayerMove::isMoving; }, 15));
    RunSeconds(1);
    Shot("second-node");
    EXPECT_EQ(Battle().CurNodeIndex, 1);
    EXPECT_LT(Distance(role->entity->Position(), Vec3(-8, 0, 8)), 0.01f);
    Win();
    EXPECT_EQ(result, true);
}

TEST_F(Missions, KillingABystanderLoses) {
    Start(100103);
    // Skips to the second node without clearing the first, as only the person there matters to
    // this test.
    Battle().NextNode();
    ASSERT_TRUE(RunUntil([] { return Battle().CurNodeIndex == 1; }, 5));
    RunSeconds(1);
    // The last entry of the AI list is the bystander. BeDead kills him directly, so no aim or
    // arrow is involved.
    BattleCtrl<BattleAICtrl>()->GetAiList().Last()->BeDead();
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 2));
    EXPECT_EQ(result, false);
    EXPECT_EQ(Battle().TaskCtrl->CurBattleTaskInfo->faildTaskItem->taskName, TaskID::CampKillSomeBody);
    EXPECT_FALSE(PlayerMove::isMoving);
}

TEST_F(Missions, OnThePierTheWatchersMustFallFirstForTheQuietStar) {
    // Finds a living enemy within one unit of a spot, or null. It reads the present position, so a
    // guard who has left his post is not found.
    const auto at = [](Vec3 spot) {
        return LivingEnemies().Find([&](const Ref<AIBase>& ai) { return Distance(ai->view()->Position(), spot) < 1; });
    };
    const Vec3 watcher(9, 0, 5);
    const Vec3 watched(4, 0, 9);
    Start(100105);
    const Ref<AIBase> witness = at(watcher);
    ASSERT_TRUE(witness && at(watched));
    // The wrong order first: the watched guard falls while the watcher still stands, and the
    // watcher must turn to attack within 3 seconds.
    Kill(at(watched));
    EXPECT_TRUE(
        RunUntil([&] { return witness->AiCtrl->BehavCtrl->BtName() == BehaviorName::Model_Attacker_Attack; }, 3));

    Retry();
    StartFight();
    // The watcher comes first and the watched guard third. Each guard is looked up only when his
    // turn comes, which also proves that he is still at his post, and a second passes after each
    // kill for an alarm to show.
    for (const Vec3& spot : {watcher, Vec3(10, 0, 10), watched, Vec3(-1, 0, 13), Vec3(-4, 2.4f, 2)}) {
        const Ref<AIBase> next = at(spot);
        ASSERT_TRUE(next) << spot.x << " " << spot.z;
        Kill(next);
        RunSeconds(1);
    }
    Win();
    EXPECT_EQ(result, true);
    EXPECT_TRUE(Stars(100105).Contains(TaskID::NoAlertEnemyVictory));
}

TEST_F(Missions, TheCaptainsGetAwayWhenTheClockRunsOut) {
    Start(100108);
    // The clock sits in the list of failing tasks despite its name, so here its running out loses
    // the mission.
    const Ref<GameTask::NTimeVictory> clock =
        Battle()
            .TaskCtrl->CurBattleTaskInfo->TaskFaildList
            .Find([](const Ref<GameTaskItem>& task) { return task.Is<GameTask::NTimeVictory>(); })
            .As<GameTask::NTimeVictory>();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->GetTotalTime(), 90);
    // AddTime moves the clock forward. With 90 seconds left it adds 89 and leaves 1, so nothing is
    // decided after half a second and the loss comes within the next two.
    clock->AddTime(clock->GetRemainTime() - 1);
    RunSeconds(0.5f);
    EXPECT_FALSE(result.has_value());
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 2));
    EXPECT_EQ(result, false);
    EXPECT_EQ(Battle().TaskCtrl->CurBattleTaskInfo->faildTaskItem->taskName, TaskID::NTimeVictory);
}

TEST_F(Missions, RestartAndExitAreSafeAtAnyMoment) {
    // The counts place the restart and the exit at different moments of the walk and of the new
    // start. With 0 both calls follow directly, without a frame between them.
    for (const int frames : {0, 1, 3, 20, 45, 70}) {
        SCOPED_TRACE(frames);
        Start(100103);
        Battle().NextNode();
        RunFrames(frames);
        Battle().Restart();
        EXPECT_FALSE(PlayerMove::isMoving);
        RunFrames(frames);
        Battle().ExitBattle(OutGameStation::Break, true);
        RunSeconds(2);
        EXPECT_EQ(Time::Scale(), 1);
        // The next round enters the mission again, so the old controller must be gone by now.
        EXPECT_FALSE(Scene::Find("BattleController"));
    }
}

// Whoever waits for the exit hears of it once the battle has gone, while the mission's boss and its lent weapon are
// still its own; they go after.
TEST_F(Missions, TheExitIsHeardOnceTheBattleHasGoneAndBeforeTheLentWeaponGoesBack) {
    WeaponSystem& weapons = WeaponSystem::Instance();
    const int own = Table<PlayerData>().Where()->equipWeapon;
    // The lent weapon has to differ from the player's own, or the return at the end could not be
    // told from no change.
    ASSERT_NE(own, kCrossbow);
    weapons.TemporaryEquipWeapon(weapons.GetWeapon(kCrossbow));
    Start(100101);
    Battle().boosName = "Boss_Test";
    // Holds the state copied at the moment of the event, because the boss name and the weapon have
    // changed again by the time Leave returns.
    struct Heard {
        bool battleGone;
        std::string boss;
        int weapon;
    };
    // Stays empty if the event never comes, which the assertion after Leave reports.
    std::optional<Heard> heard;
    const Ref<Object> listener = New<Object>();
    Events::Event_BattleExitEnd.Register({listener, [&] {
                                              heard = Heard{!Battle().TaskCtrl && !Battle().GetCtrl<BattleAICtrl>(),
                                                            Battle().boosName, weapons.currentWeapon->weaponID};
                                          }});
    Leave();
    ASSERT_TRUE(heard.has_value());
    EXPECT_TRUE(heard->battleGone) << "the battle is cleared before the exit is heard";
    EXPECT_EQ(heard->boss, "Boss_Test");
    EXPECT_EQ(heard->weapon, kCrossbow);
    EXPECT_EQ(Battle().boosName, "");
    EXPECT_EQ(weapons.currentWeapon->weaponID, own);
}

TEST_F(Missions, TheOtherWeaponsWinToo) {
    for (const int weaponID : {kCrossbow, kDarts}) {
        SCOPED_TRACE(weaponID);
        WeaponSystem::Instance().TemporaryEquipWeapon(WeaponSystem::Instance().GetWeapon(weaponID));
        Start(100101);
        // Confirms that the fight really uses the lent weapon; a win with the usual one would
        // prove nothing.
        EXPECT_EQ(weapon->info->weaponID, weaponID);
        ASSERT_NO_FATAL_FAILURE(Win());
        Leave();
    }
}

TEST_F(Missions, TimeReturnsWhenTheKillShotNeverLands) {
    Start(100101);
    Kill(LivingEnemies().First());
    Kill(LivingEnemies().First());
    const Ref<AIBase> last = LivingEnemies().First();
    ShootAt(last);
    RunFrames(5);
    ASSERT_LT(Time::Scale(), 1);
    // Hides the target while the arrow is in flight, so that no hit can end the slow motion. Time
    // has to return by another way.
    last->view()->SetActive(false);
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 30));
}

TEST_F(Missions, ARepeatingSpawnCountsForItsOwnNodeOnly) {
    const Ref<AIItem> row = ChapterController::GetLevelData(100103)->nodeInfos.First()->aiInfo->aiItems.First();
    // The first guard returns twice, which makes three kills in all. The row is changed before
    // Start, and the 5 seconds allowed for each wait leave room for the delay of 3.
    row->isTTT = true;
    row->delayCreateCount = 2;
    row->delayBron = 3;
    Start(100103);
    for (int kill = 0; kill < 3; ++kill) {
        ASSERT_TRUE(RunUntil([] { return !LivingEnemies().IsEmpty(); }, 5));
        EXPECT_FALSE(Battle().IsPVEEnd);
        LivingEnemies().First()->BeDead();
        RunFrames(3);
    }
    ASSERT_TRUE(RunUntil([] { return Battle().CurNodeIndex == 1; }, 5));
    // A count left over from the first node would keep the second from ever being cleared.
    EXPECT_EQ(Battle().Data.CurNodeDelayCreateNPC, 0);
}

TEST_F(Missions, MissingCutScenesDoNotHoldTheMission) {
    const Ref<PlayerInfo> start = ChapterController::GetLevelData(100101)->nodeInfos.First()->playerInfo;
    // The steps are added to the bits already set, so the node keeps its own steps as well.
    for (const NodeQueue step :
         {NodeQueue::PlayCG, NodeQueue::CameraMove, NodeQueue::PlayQTE, NodeQueue::PlayEnterAnim})
        start->nodeQueue.bits |= static_cast<int>(step);
    // No asset has this name, so each of these steps must give way instead of waiting for an
    // animation that never starts.
    start->CGAnimatorName = start->QTEAnimatorName = start->EndCGName = "Nowhere";
    start->playerEnterAnim = PlayerEnterAnim::Rope;
    Start(100101);
    Win();
    EXPECT_EQ(result, true);
}

TEST_F(Missions, ACutSceneSeenOnceIsStoredAndKeepsTheLoadingScreenCountedThroughTheStart) {
    const Ref<PlayerInfo> start = ChapterController::GetLevelData(100101)->nodeInfos.First()->playerInfo;
    start->nodeQueue.bits |= static_cast<int>(NodeQueue::PlayCG);
    start->CGAnimatorName = "Nowhere";
    start->startCGPlayOnce = true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // The first attempt plays the scene and stores the mark; the second starts with the mark
        // already there and takes the path that skips it.
        if (attempt == 0) Enter(100101);
        if (attempt == 1) Retry();
        EXPECT_EQ(LocalFileMgr::GetInt("MissionPlayCGOnce100101", 0), 1);
        // Every use of the screen that the start opened has been ended, and no more than those.
        Windows().OpenLoading();
        // Two opens and one close must leave the screen up, and the second close must take it
        // down. An open left over from the start would keep it up at the end; a close too many
        // would drop it after the first.
        Windows().OpenLoading();
        Windows().CloseLoading(0);
        RunSeconds(1);
        EXPECT_TRUE(Windows().isLoading);
        Windows().CloseLoading(0);
        RunSeconds(1);
        EXPECT_FALSE(Windows().isLoading);
    }
}

TEST_F(Missions, AfterAWalkTheArmsFadeQuicklyFromTheTakeOutIntoTheIdle) {
    Start(100103);
    for (const Ref<AIBase>& guard : LivingEnemies()) Kill(guard);
    ASSERT_TRUE(RunUntil([] { return PlayerMove::isMoving; }, 5));
    ASSERT_TRUE(RunUntil([] { return !PlayerMove::isMoving; }, 15));
    const Ref<Animator> arms = weapon->animatorCtrl->RoleCtrl->animator.Lock();
    ASSERT_TRUE(RunUntil([&] { return arms->IsInState("Base.Idle.0"); }, 3));
    // The controller's own fade takes a tenth of the idle's length.
    RunSeconds(0.075f * arms->LengthOf("Base.Idle.0"));
    // Only 0.075 of the idle's length has passed. With an idle of 2 seconds that is 0.15, while
    // the controller's own fade would run until 0.2, so a shorter fade must have been used.
    EXPECT_FALSE(arms->IsFading());
}

TEST_F(Missions, AnUnknownMissionLeadsBackToTheHub) {
    // The mission number has no level, so the loading screen must close again and leave the hub
    // open rather than a half-built battle.
    Battle().GuidUIEnterBattle(1);
    RunSeconds(2);
    EXPECT_FALSE(Windows().isLoading);
    EXPECT_TRUE(Windows().IsOpen(WinName::SubpageUI));
}

TEST_F(Missions, DragsTurnTheRoleWithinTheLimits) {
    Enter(100101);
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    // Before the fight starts a drag must leave the angle at zero.
    player->RotateRole({100, 0, 0});
    EXPECT_EQ(player->addAngle, Vec2(0));
    StartFight();
    // Far more dragging than the limits allow, so the angles stop there: x is the pitch, which
    // falls as the drag rises, and y is the yaw.
    for (int drag = 0; drag < 20; ++drag) player->RotateRole({500, 500, 0});
    EXPECT_EQ(player->addAngle, Vec2(-25, 45));
    // The yaw of 45 is added to the direction the role started in, which is why the entity faces
    // about 50.
    EXPECT_NEAR(role->entity->Euler().y, 50, 2);
}

TEST_F(Missions, TheResultWindowsLeadToAnotherTryAndThenToTheHub) {
    Start(100101);
    Lose();
    driver->Tap("RetryButton");
    AwaitBriefing();
    StartFight();
    Win();
    RunSeconds(3);
    Tap("NextButton");
    EXPECT_TRUE(RunUntil([] { return !Role::Current() && !Windows().isLoading; }, 10));
    EXPECT_TRUE(Windows().IsOpen(WinName::SubpageUI));
}

TEST_F(Missions, TheEagleEyeOfferWaitsUntilTheLossHasBeenSeen) {
    // The offer is made once the first mission has been won.
    Start(100101);
    Win();
    Retry();
    StartFight();
    driver->PressKey(Key::E);
    RunSeconds(4);
    Lose();
    // Long enough for an offer made too early to show itself over the result window.
    RunSeconds(4);
    EXPECT_TRUE(Windows().IsOpen(WinName::FailedSettlementUI));
    EXPECT_FALSE(Windows().IsOpen(WinName::AdRefashEagleEyeUI)) << "the offer must not cover the result";
    Tap("QuitButton");
    EXPECT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::AdRefashEagleEyeUI); }, 15));
}

TEST_F(Missions, TheEagleEyeMarksTheBarrelButNoCommonGuard) {
    Start(100101);
    ASSERT_TRUE(HudMarkers::instance);
    const auto shown = [] {
        return HudMarkers::instance->icons->Children().Where([](const Ref<Entity>& icon) { return icon->IsActive(); });
    };
    // The HUD may show icons already, so only the increase counts: one for the barrel and none for
    // the three guards.
    const int before = shown().Count();
    driver->PressKey(Key::E);
    RunSeconds(4);
    Shot("eagle-eye");
    EXPECT_EQ(shown().Count(), before + 1);
}

class FirstChapter : public Missions, public testing::WithParamInterface<int> {};

TEST_P(FirstChapter, EveryEnemyCanBeShotFromThePlayersPosition) {
    // The plot stays away: this is about sight lines, objectives and having time enough.
    const Ref<layout::NodeInfo> node = ChapterController::GetLevelData(GetParam())->nodeInfos.First();
    // Must happen before Start, and covers the first node only.
    node->playerInfo->storyID = 0;
    Start(GetParam());
    Shot(std::to_string(GetParam()));
    Win();
    EXPECT_EQ(result, true);
}

// Missions 100101 and 100103 are missing here because tests above already win them.
INSTANTIATE_TEST_SUITE_P(Missions, FirstChapter,
                         testing::Values(100102, 100104, 100105, 100106, 100107, 100108, 100109, 100110, 200101, 200102,
                                         200103));

TEST(WorldSpeed, TheHigherOrderWinsAndAPauseLeavesNothingBehind) {
    const Ref<BattleTimerCtrl> timer = New<BattleTimerCtrl>();
    EXPECT_TRUE(timer->FreezeEnvironment(0.1f, BattleTimerCtrl::kLastArrow));
    EXPECT_FALSE(timer->FreezeEnvironment(0.5f, 0));
    // Releasing order 0 must not lift the freeze held by the higher order, so the scale stays at
    // 0.1.
    timer->UnFreezeEnvironment(0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

    timer->OnPause();
    // Reset during a pause drops the freeze but not the pause: the scale stays 0 until OnContinue,
    // and then becomes 1 instead of the earlier 0.1.
    timer->Reset();
    EXPECT_EQ(Time::Scale(), 0);
    timer->OnContinue();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);

    // The forced order outranks even the last arrow, whose request is refused.
    timer->FreezeEnvironment(0, BattleTimerCtrl::kForced);
    EXPECT_FALSE(timer->FreezeEnvironment(0.1f, BattleTimerCtrl::kLastArrow));
}

}  // namespace
}  // namespace game
