// The player's side of a mission as it is played: through the HUD, against laid-out guards, and broken off at any
// moment.

#include <cstdlib>
#include <map>
#include <random>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/steps/PlayerMove.h"
#include "game/campaign/ChapterController.h"
#include "game/player/PlayerBattle.h"
#include "game/player/arrows/KillShot.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/battle/HudMarkers.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

constexpr int kFinger = 7;

class Play : public BattleTest {
protected:
    void Equip(int weaponID) {
        WeaponSystem::Instance().TemporaryEquipWeapon(WeaponSystem::Instance().GetWeapon(weaponID));
    }

    void Start(int missionID) {
        ASSERT_NO_FATAL_FAILURE(Enter(missionID));
        ASSERT_NO_FATAL_FAILURE(StartFight());
    }

    static int Fired() { return PlayerBattle::arrowList().Count(); }
    Ref<Camera> View() const { return role->camera->environCamera->camera; }

    /// At the ground a few steps ahead, where an arrow harms nobody.
    void AimAway() {
        const Vec3 ahead = role->entity->Forward();
        AimAt(role->headPoint->Position() + Normalized(Vec3(ahead.x, 0, ahead.z)) * 6.0f - kUp * 3.0f);
    }

    /// A finger on the HUD's fire button, held and lifted, possibly somewhere else.
    void PressFire(float seconds, const std::string& liftOn = "", const std::function<void()>& whileHeld = {}) {
        const Vec2 fire = driver->Aim("fire");
        Input::PressPointer(kFinger, fire);
        RunSeconds(seconds);
        if (whileHeld) whileHeld();
        const Vec2 lift = liftOn.empty() ? fire : driver->Aim(liftOn);
        Input::MovePointer(kFinger, lift);
        RunFrames(2);
        Input::ReleasePointer(kFinger, lift);
        RunFrames(2);
    }
};

class EveryWeaponKind : public Play, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Play, EveryWeaponKind, testing::Values(130101, 420101, 320101));

TEST_P(EveryWeaponKind, TheRoleTurnsShootsReloadsAndWalksToTheNextNode) {
    Equip(GetParam());
    Start(100103);
    ASSERT_EQ(weapon->info->weaponID, GetParam());
    ASSERT_TRUE(HudMarkers::instance);

    // Turning: long drags either way end at the node's limits of yaw and pitch.
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    const Ref<PlayerInfo> start = ChapterController::GetLevelData(100103)->nodeInfos.First()->playerInfo;
    for (const float sense : {1.0f, -1.0f}) {
        for (int drag = 0; drag < 6; ++drag) driver->Drag("scroll", Vec2(400, 300) * sense);
        EXPECT_EQ(player->addAngle.y, sense > 0 ? start->horLimit.y : start->horLimit.x);
        EXPECT_EQ(player->addAngle.x, sense > 0 ? start->verLimit.x : start->verLimit.y);
    }

    // The composite bow zooms in at full draw, and a lift on the cancel button looses nothing.
    const float wide = View()->fieldOfView;
    if (GetParam() == 130101) {
        AimAway();
        PressFire(weapon->info->GetDrawFullTime() + 0.3f, "CancelFire", [&] {
            EXPECT_LT(View()->fieldOfView, wide - 10);
            Shot("bow-drawn");
        });
        ASSERT_TRUE(AwaitReady());
        RunSeconds(0.5f);
        EXPECT_EQ(Fired(), 0);
        EXPECT_NEAR(View()->fieldOfView, wide, 0.1f);
        EXPECT_EQ(weapon->ArrowContainer->ownerArrow, weapon->ArrowContainer->maxCount);
    }

    // Shooting the store empty through the HUD starts a reload that fills it again.
    const int store = weapon->ArrowContainer->maxCount;
    for (int shot = 0; shot < store; ++shot) {
        ASSERT_TRUE(AwaitReady()) << shot;
        AimAway();
        PressFire(weapon->info->GetDrawFullTime() + 0.1f);
    }
    EXPECT_EQ(Fired(), store * weapon->ArrowCountOnece());
    ASSERT_TRUE(RunUntil([&] { return role->ContainBuff(BuffID::Reload); }, 2));
    RunSeconds(0.5f);
    Shot(fmt::format("reload-{}", GetParam()));
    ASSERT_TRUE(AwaitReady());
    EXPECT_EQ(weapon->ArrowContainer->ownerArrow, store);
    EXPECT_NEAR(View()->fieldOfView, wide, 0.1f);

    // Clearing the node walks the role on to the next.
    for (const Ref<AIBase>& guard : LivingEnemies()) ASSERT_NO_FATAL_FAILURE(Kill(guard));
    ASSERT_TRUE(RunUntil([] { return PlayerMove::isMoving; }, 5));
    ASSERT_TRUE(RunUntil([] { return !PlayerMove::isMoving; }, 15));
    EXPECT_EQ(Battle().CurNodeIndex, 1);
    EXPECT_TRUE(AwaitReady());
    RunSeconds(3);
    Shot(fmt::format("next-node-{}", GetParam()));
}

/// A player who drags over the view again and again from the moment he presses Continue on the pause window.
TEST_F(Play, SoonAfterContinueADragTurnsTheView) {
    Start(100103);
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    const Vec2 area = driver->Aim("scroll");
    Tap("pause");
    ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::GamePauseUI); }, 2));
    RunSeconds(1);
    driver->Tap("ResumeButton");

    const float before = player->addAngle.y;
    int frames = 0;
    while (frames < 60 && player->addAngle.y == before) {
        Input::PressPointer(kFinger, area);
        for (const float x : {20.0f, 40.0f, 60.0f}) {
            RunFrames();
            Input::MovePointer(kFinger, area + Vec2(x, 0));
        }
        Input::ReleasePointer(kFinger, area + Vec2(60, 0));
        RunFrames();
        frames += 4;
    }
    // The window gives way within a few frames; it used to hold the view for more than half a second.
    EXPECT_LE(frames, 12) << "drags are lost for " << frames << " frames";
}

class KillCamera : public Play, public testing::WithParamInterface<int> {
protected:
    /// Kills all but the last guard of the first mission, and aims the last arrow at him.
    Ref<AIBase> ShootTheLast() {
        Kill(LivingEnemies().First());
        Kill(LivingEnemies().First());
        const Ref<AIBase> last = LivingEnemies().First();
        ShootAt(last);
        return last;
    }
};

INSTANTIATE_TEST_SUITE_P(Play, KillCamera, testing::Values(130101, 420101));

TEST_P(KillCamera, FollowsTheLastArrowAndTimeReturnsWithOrWithoutAnImpact) {
    Equip(GetParam());
    Start(100101);
    ASSERT_TRUE(HudMarkers::instance);
    const Ref<LastArrowCamera> camera = role->camera->lastArrowCamer;

    Ref<AIBase> last = ShootTheLast();
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() < 1; }, 1));
    EXPECT_TRUE(Battle().IsLastArrow);
    EXPECT_TRUE(RunUntil([&] { return camera->isFollow; }, 2));
    Shot(fmt::format("kill-camera-{}", GetParam()));
    ASSERT_TRUE(RunUntil([&] { return last->isDead && Time::Scale() == 1; }, 10));
    ASSERT_TRUE(RunUntil([] { return Battle().IsResult; }, 10));

    // Once more, with the arrow stopped short of its target: the camera gives up.
    Battle().UIClickRestartGame();
    ASSERT_NO_FATAL_FAILURE(AwaitBriefing());
    ASSERT_NO_FATAL_FAILURE(StartFight());
    last = ShootTheLast();
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() < 1; }, 1));
    const Ref<ArrowBase> killShot = PlayerBattle::arrowList().Last();
    killShot.As<ArrowBase_LastArrow>()->Halt();
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 30));
    EXPECT_FALSE(last->isDead);
    EXPECT_TRUE(RunUntil([&] { return !camera->entity->IsActive(); }, 10));
    EXPECT_TRUE(role->camera->environCamera->entity->IsActive());
    EXPECT_FALSE(role->ContainBuff(BuffID::LastArrow));

    // The fight goes on, and can still be won.
    EXPECT_TRUE(RunUntil([] { return Windows().CurrentWinName() == WinName::HudUI; }, 2));
    EXPECT_FALSE(Battle().IsLastArrow);
    EXPECT_TRUE(AwaitReady());
    ASSERT_NO_FATAL_FAILURE(Kill(last));
    EXPECT_TRUE(RunUntil([] { return Battle().IsResult; }, 10));
    EXPECT_TRUE(RunUntil([&] { return result == true; }, 10));
}

TEST_F(Play, AWeaponThatCannotBeLoadedLeadsBackToTheHub) {
    WeaponSystem::Instance().currentWeapon->name = "Nowhere";
    Battle().GuidUIEnterBattle(100101);
    EXPECT_TRUE(RunUntil([] { return Windows().isLoading; }, 2));
    EXPECT_TRUE(RunUntil([] { return !Windows().isLoading && Windows().IsOpen(WinName::SubpageUI); }, 20));
    EXPECT_FALSE(Battle().TaskCtrl);
    EXPECT_FALSE(Role::Current());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(TookError("Weapon/Nowhere"));
}

/// The seed comes from BATTLE_SEED when it is set, so that a failing draw can be replayed.
unsigned Seed() {
    const char* given = std::getenv("BATTLE_SEED");
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20261228;
}

TEST_F(Play, RestartAndExitAtRandomMomentsLeaveAPlayableGame) {
    constexpr int kRounds = 40;
    std::mt19937 chance(Seed());
    const auto draw = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(chance); };

    std::map<int, int> guardsAtStart;
    const auto countGuards = [&](int mission) {
        const int guards = LivingEnemies().Count();
        EXPECT_EQ(guardsAtStart.try_emplace(mission, guards).first->second, guards);
        return guards;
    };
    for (int round = 0; round < kRounds; ++round) {
        const int mission = 100101 + draw(10);
        // The story pop-ups, which pause until they are read, stay away.
        for (const Ref<layout::NodeInfo>& node : ChapterController::GetLevelData(mission)->nodeInfos)
            node->playerInfo->storyID = 0;
        const int progress = draw(5);
        const int frames = draw(60);
        const bool restart = draw(2);
        const bool paused = draw(2);
        SCOPED_TRACE(fmt::format("seed {} round {}: mission {}, progress {}, {} frames, {}{}", Seed(), round, mission,
                                 progress, frames, paused ? "paused, " : "", restart ? "restart" : "exit"));

        ASSERT_NO_FATAL_FAILURE(Enter(mission));
        // 0: at the briefing; 1: in control; 2: an arrow on its way; 3: some guards down; 4: all down, the kill camera,
        // the walk or the result.
        if (progress >= 1) ASSERT_NO_FATAL_FAILURE(StartFight());
        const int guards = progress >= 1 ? countGuards(mission) : 0;
        if (progress == 2) ShootAt(LivingEnemies().First());
        if (progress >= 3) {
            const int kills = progress == 4 || guards < 2 ? guards : 1 + draw(guards - 1);
            for (int kill = 0; kill < kills && !LivingEnemies().IsEmpty(); ++kill) {
                if (kill + 1 < kills) {
                    ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First()));
                } else {
                    ShootAt(LivingEnemies().First());
                }
            }
        }
        // Sometimes the kill shot is stopped short, and the moment falls anywhere up to its hand-back.
        const bool stopped = progress == 4 && draw(2);
        if (stopped && RunUntil([] { return Battle().IsLastArrow && !PlayerBattle::arrowList().IsEmpty(); }, 1)) {
            const Ref<ArrowBase> killShot = PlayerBattle::arrowList().Last();
            if (const auto halted = killShot.As<ArrowBase_LastArrow>()) halted->Halt();
        }
        RunFrames(stopped ? frames * 6 : frames);
        // From the pause window, as a player would, while the HUD offers it.
        const auto canPause = [] {
            return Windows().CurrentWinName() == WinName::HudUI && BattleCtrl<BattlePlayerCtrl>()->canBeControl &&
                   !Battle().IsResult && !PlayerMove::isMoving;
        };
        if (paused && progress >= 1 && canPause()) {
            driver->PressKey(Key::Escape);
            EXPECT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::GamePauseUI); }, 2));
        }

        if (restart) {
            Battle().UIClickRestartGame();
            ASSERT_NO_FATAL_FAILURE(AwaitBriefing());
            EXPECT_FALSE(PlayerMove::isMoving);
            EXPECT_EQ(Battle().CurNodeIndex, 0);
            ASSERT_NO_FATAL_FAILURE(StartFight());
            EXPECT_EQ(Time::Scale(), 1);
            countGuards(mission);
            EXPECT_EQ(weapon->ArrowContainer->ownerArrow, weapon->ArrowContainer->maxCount);
            EXPECT_FALSE(role->ContainBuff(BuffID::LastArrow));
            ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First()));
        }
        Battle().UIExitBattle(OutGameStation::Break, true);
        ASSERT_TRUE(RunUntil([] { return !Battle().TaskCtrl && !Windows().isLoading; }, 10));
        RunSeconds(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
        EXPECT_FALSE(PlayerMove::isMoving);
        EXPECT_FALSE(Role::Current());
        EXPECT_FALSE(Scene::Find("BattleController"));
        EXPECT_TRUE(Windows().IsOpen(WinName::SubpageUI));
    }
}

}  // namespace
}  // namespace game
