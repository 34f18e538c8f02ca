/*
 * Plays the archer's weapons through whole shots in a running scene: drawing, flight, impact,
 * reload, restart and the slow kill shot. Tests press and release fire on the weapon, let
 * simulated time run, and then look at the battle's list of fired arrows, the role's buffs, the
 * enemy and the cameras. That list is shared and grows as arrows fly, so the tests either count
 * from a known start or compare with an earlier count. A shot usually has to wait for AwaitReady,
 * and some tests break that order on purpose.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/WeaponTables.h"
#include "game/player/PlayerBattle.h"
#include "game/player/arrows/KillShot.h"
#include "game/player/arrows/LastArrow.h"
#include "game/player/weapons/CompositeBow.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/battle/crosshairs/Crosshairs.h"
#include "support/Archer.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

class Archer : public support::ArcherTest {
protected:
    // This is the battle's own list, not a copy, so its contents change as time runs. Its entries
    // are weak and do not keep an arrow alive.
    static List<Weak<ArrowBase>>& Fired() { return PlayerBattle::arrowList(); }

    /// Fires the kill shot as the battle would ask for it.
    Ref<ArrowBase> FireKillShot(const Ref<AIBase>& enemy) {
        const auto kill = New<LastArrow>();
        kill->ai = enemy;
        kill->targetPoint = enemy->view()->FindDescendant("Chest");
        kill->targetPosition = enemy->aiView->ChestPoint->Position();
        // The weapon has to be aimed before its forward direction is read on the next line, or the
        // kill shot would leave along the old aim.
        AimAt(kill->targetPosition);
        kill->dir = weapon->GetForward();
        weapon->FireLastArrow(kill);
        // The new arrow is taken from the end of the fired list, so FireLastArrow must have added
        // it by the time it returns.
        return Fired().Last();
    }
};

class EveryKind : public Archer, public testing::WithParamInterface<int> {};
// Each test of the suite runs once for every one of these three weapon ids.
INSTANTIATE_TEST_SUITE_P(Archer, EveryKind, testing::Values(130101, 420101, 320101));

TEST_P(EveryKind, ShootsItselfEmptyAndReloads) {
    Arm(GetParam());
    Shot(fmt::format("{}-rest", GetParam()));
    const int shots = weapon->ArrowContainer->maxCount;
    for (int shot = 1; shot <= shots; ++shot) {
        ASSERT_TRUE(AwaitReady());
        Shoot();
    }
    // Nobody asks for this reload: emptying the store has to start it within a second.
    ASSERT_TRUE(RunUntil([&] { return role->ContainBuff(BuffID::Reload); }, 1));
    RunSeconds(1.2f);
    Shot(fmt::format("{}-reload", GetParam()));
    ASSERT_TRUE(AwaitReady());
    // The store counts shots, while the fired list counts arrows. A weapon that looses several
    // arrows at once therefore adds ArrowCountOnece entries for each shot.
    EXPECT_EQ(weapon->ArrowContainer->ownerArrow, shots);
    EXPECT_EQ(Fired().Count(), shots * weapon->ArrowCountOnece());
    EXPECT_TRUE(Fired().All([](const Weak<ArrowBase>& arrow) { return arrow->isTarget; }));
}

TEST_P(EveryKind, AReloadByHandOrARestartAtAnyMomentLeavesExactlyAFullStore) {
    Arm(GetParam());
    const auto arrowsHeld = [&] { return role->entity->GetAllInChildren<ArrowBase>().Count(); };
    // The full count is measured before the first shot and covers the arrows found anywhere below
    // the role's entity, so one lost or doubled by a reload shows up as a difference.
    const int full = arrowsHeld();
    Shoot();
    ASSERT_TRUE(AwaitReady());
    weapon->ReloadArrow(false);
    ASSERT_TRUE(role->ContainBuff(BuffID::Reload));
    ASSERT_TRUE(AwaitReady());
    // The extra half second gives a late arrow time to appear before the count.
    RunSeconds(0.5f);
    EXPECT_EQ(arrowsHeld(), full);

    // The delays cut the cycle at different moments. With 0.4, the reload is asked for 0.4 seconds
    // after the shot and the restart comes 0.2 seconds later; with 0 all of it happens without
    // time passing.
    for (const float seconds : {0.0f, 0.1f, 0.4f, 1.5f}) {
        Shoot();
        RunSeconds(seconds);
        weapon->ReloadArrow(false);
        RunSeconds(seconds / 2);
        role->InitBirthProperty();
        weapon->RestartGame();
        weapon->RefreshArrow();
        // Three seconds let work left over from the interrupted shot or reload come due, so that
        // it would spoil the counts below. The fired list must be empty as well, since a restart
        // takes back what has flown.
        RunSeconds(3);
        EXPECT_TRUE(AwaitReady());
        EXPECT_EQ(arrowsHeld(), full) << seconds;
        EXPECT_TRUE(Fired().IsEmpty());
    }
}

TEST_P(EveryKind, KillsWhatItAimsAtAndLeavesNothingBehind) {
    Arm(GetParam());
    const Ref<AIBase> enemy = SpawnEnemy();
    AimAt(enemy->aiView->ChestPoint->Position());
    // Pressing is enough for the other two kinds, but the bow also needs the full Shoot to loose
    // its arrow.
    weapon->FireDown();
    if (GetParam() == kBow) Shoot();
    ASSERT_TRUE(RunUntil([&] { return !Fired().IsEmpty(); }, 1));
    RunFrames(2);
    Shot(fmt::format("{}-flight", GetParam()));
    EXPECT_TRUE(RunUntil([&] { return enemy->isDead; }, 1));
    EXPECT_FALSE(enemy->BeHeadShot);

    // The role goes while some of its arrows are held and one has been shot. After three seconds
    // neither sort may remain in the scene.
    role->Dispose();
    role->entity->Destroy();
    RunSeconds(3);
    EXPECT_FALSE(Scene::FindComponent<ArrowBase>());
}

TEST_F(Archer, AFullDrawZoomsAndItsHeadShotIsForetold) {
    Arm(kBow);
    const Ref<AIBase> enemy = SpawnEnemy();
    Ref<LastArrow> foretold;
    // The handler keeps the announced kill, so the test can compare it later with what really
    // happens.
    Events::Event_AI_PreHurt.Register({role, [&](const Ref<LastArrow>& kill) { foretold = kill; }});
    AimAt(enemy->aiView->HeadPoint->Position());
    const Ref<Camera> camera = role->camera->environCamera->camera;
    // The width is noted before drawing, because the draw narrows it by more than 10 and the end
    // of the test expects it back.
    const float wide = camera->fieldOfView;

    Hold(1.2f);
    Shot("drawn");
    EXPECT_LT(camera->fieldOfView, wide - 10);
    weapon->FireUp();
    // No frame has run since the release, so the hit must be worked out and announced inside
    // FireUp, before the arrow has flown.
    ASSERT_TRUE(foretold);
    EXPECT_EQ(foretold->ai, enemy);
    ASSERT_TRUE(RunUntil([&] { return enemy->isDead; }, 1));
    EXPECT_TRUE(enemy->BeHeadShot);
    // The arrow that killed stays in its victim, as part of the enemy's view.
    EXPECT_TRUE(foretold->arrow->entity->IsWithin(enemy->view()));
    ASSERT_TRUE(AwaitReady());
    EXPECT_NEAR(camera->fieldOfView, wide, 0.1f);
}

TEST_F(Archer, AShortDrawIsBrokenOffOrDrops) {
    Arm(kBow);
    const auto bow = weapon.As<CompositeBow>();
    // A release after 0.1 seconds looses nothing. Nor does a release after a full second once
    // PreBreakDraw has been called, so breaking off has to outweigh the length of the draw.
    Hold(0.1f);
    bow->FireUp();
    ASSERT_TRUE(AwaitReady());
    Hold(1);
    bow->PreBreakDraw();
    bow->FireUp();
    ASSERT_TRUE(AwaitReady());
    EXPECT_TRUE(Fired().IsEmpty());

    // A draw of 0.3 seconds does shoot, but weakly: the arrow's upward speed falls by more than
    // 0.2 within three frames. The starting speed must be read before any frame runs.
    Hold(0.3f);
    bow->FireUp();
    const float rise = Fired().First()->velocity().y;
    RunFrames(3);
    EXPECT_LT(Fired().First()->velocity().y, rise - 0.2f);
}

TEST_F(Archer, APressDuringTheLastShotDrawsAfterTheReload) {
    Arm(kBow);
    for (int shot = 0; shot < weapon->ArrowContainer->maxCount; ++shot) {
        ASSERT_TRUE(AwaitReady());
        Shoot();
    }
    RunFrames(2);
    // The press begins two frames after the last arrow and lasts through the reload. The draw
    // starts only when the reload is over, so 2.5 seconds of holding have not yet made it full;
    // had it started with the press, DrawFull would be set.
    Hold(2.5f);
    EXPECT_TRUE(role->ContainBuff(BuffID::Draw));
    EXPECT_FALSE(role->ContainBuff(BuffID::DrawFull));
}

TEST_F(Archer, AReturnedArrowForgetsItsCountdown) {
    Arm(kDarts);
    AimAt({-3, 0, 30});
    weapon->FireDown();
    ASSERT_TRUE(RunUntil([&] { return !Fired().IsEmpty(); }, 1));
    // The strong reference keeps the dart at hand after it leaves the battle, so its state can be
    // read a second later. A countdown still running from the flight would mark it as having hit.
    const Ref<ArrowBase> dart = Fired().First();
    dart->ReturnToStore();
    RunSeconds(1);
    EXPECT_FALSE(dart->isTarget);
}

TEST_F(Archer, TheKillShotLandsInEveryAttempt) {
    Arm(kBow);
    const Ref<LastArrowCamera> camera = role->camera->lastArrowCamer;
    RunSeconds(60);
    // The second attempt shows that the restart gave back everything the first one changed,
    // including the cameras.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Ref<AIBase> enemy = SpawnEnemy();
        FireKillShot(enemy);
        // As the battle slows time.
        Time::SetScale(0.1f);
        Time::SetPhysicsStep(0.002f);
        RunSeconds(1);
        Shot("kill-shot");
        // The camera first follows the flying arrow and turns to the target only with the impact.
        EXPECT_TRUE(camera->isFollow);
        ASSERT_TRUE(RunUntil([&] { return enemy->isDead; }, 8));
        EXPECT_TRUE(camera->isTarget);
        Shot("kill-impact");
        Time::SetScale(1);

        weapon->RestartGame();
        weapon->RefreshArrow();
        enemy->Destroy();
        // The restart has to hand the view back from the kill camera to the ordinary one.
        EXPECT_FALSE(camera->entity->IsActive());
        EXPECT_TRUE(role->camera->environCamera->entity->IsActive());
    }
}

TEST_F(Archer, TheKillCameraGivesUpWithoutAnImpact) {
    Arm(kCrossbow);
    const Ref<ArrowBase> arrow = FireKillShot(SpawnEnemy());
    // The halted arrow never reaches the enemy, so only a time limit can end the shot. After it
    // the arrow is destroyed, which makes its reference test false, the buff is gone and time runs
    // at full speed again.
    arrow.As<ArrowBase_LastArrow>()->Halt();
    RunSeconds(10.5f);
    EXPECT_FALSE(arrow);
    EXPECT_FALSE(role->ContainBuff(BuffID::LastArrow));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Archer, TheCrosshairTightensWithTheDraw) {
    Arm(kBow);
    const auto crosshair = Instantiate(Assets::Load<CompositeCrosshair>("UI/Crosshair/CompositeCrosshair"),
                                       Scene::FindComponent<Canvas>()->entity);
    // The press is not released here, so the second that follows continues the same draw and
    // brings the crosshair down to its smallest width. It closes to 0 after the shot.
    Hold(weapon->info->CancelTime());
    EXPECT_GT(crosshair->Content->Width(), 60);
    RunSeconds(1);
    Shot("crosshair");
    EXPECT_EQ(crosshair->Content->Width(), crosshair->MinBianPos);
    weapon->FireUp();
    RunSeconds(0.3f);
    EXPECT_EQ(crosshair->Content->Width(), 0);
}

TEST_F(Archer, EveryWeaponOfTheTableShootsOnceItIsDownloaded) {
    Arm(kBow);
    for (const Ref<WeaponData>& row : Table<WeaponData>().WhereList()) {
        // A knife shoots no arrows, and this test judges a weapon by the arrows it adds.
        if (row->type == WeaponType::knife) continue;
        SCOPED_TRACE(row->name);
        const Ref<WeaponInfo> info = WeaponSystem::Instance().GetWeapon(row->weaponID);
        if (DownloadMgr::WeaponNeedDownload(info)) {
            const Ref<DownloadBase> download = DownloadMgr::RequireWeapon(info);
            ASSERT_TRUE(RunUntil([&] { return download->IsComplete; }));
        }
        role->Stats()->weaponInfo = info;
        role->ChangeToWeapon(info);
        ASSERT_TRUE(RunUntil([&] { return role->isReload; }, 2));
        // The change gives the role another weapon object, so the fixture's handle has to be taken
        // again or the checks would go to the old weapon.
        weapon = role->weapon;
        EXPECT_FALSE(weapon->weaponPart.IsEmpty());
        // Arrows of earlier rows may still be listed, so only the increase counts.
        const int before = Fired().Count();
        Shoot();
        ASSERT_TRUE(AwaitReady());
        EXPECT_EQ(Fired().Count(), before + weapon->ArrowCountOnece());
    }
}

}  // namespace
}  // namespace game
