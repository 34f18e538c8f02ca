/*
 * Plays campaign missions from briefing to outcome by stepping frames until the battle reaches
 * each expected state. Enter hooks the battle's events to the shared result, then the briefing
 * wait fetches the role and weapon that the shooting steps use. Winning repeats aimed shots at the
 * first living enemy, and losing spends the role's own health. The waits are bounded in game time,
 * so a stuck battle fails the test instead of hanging it.
 */
#include "support/Battle.h"

#include "game/ai/actor/view/AITransform.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/steps/PlayerMove.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/Downloader.h"

namespace support {

using namespace game;

void BattleTest::Enter(int missionID) {
    Events::Event_BattleResult.Register([this](bool won, int) { result = won; });
    // A restart empties the result, so that it speaks for the current attempt and not the one
    // before.
    Events::Event_GameRestart.Register([this] { result.reset(); });
    Battle().GuidUIEnterBattle(missionID);
    AwaitBriefing();
}

void BattleTest::AwaitBriefing() {
    // Loading has to be seen to begin first; otherwise the next wait could be met by the state
    // from before it.
    ASSERT_TRUE(RunUntil([] { return Windows().isLoading; }, 2));
    ASSERT_TRUE(RunUntil([] { return !Windows().isLoading && Windows().IsOpen(WinName::StageTaskPageUI); }, 10));
    RunSeconds(0.5f);
    role = Role::Current();
    weapon = role->weapon;
}

void BattleTest::StartFight() {
    Tap("StartButton");
    ASSERT_TRUE(RunUntil([] { return BattleCtrl<BattlePlayerCtrl>()->canBeControl; }, 5));
    Settle();
}

List<Ref<AIBase>> BattleTest::LivingEnemies() {
    return BattleCtrl<BattleAICtrl>()->GetNowNodeAIList(
        [](const Ref<AIBase>& ai) { return ai->AiInfo->aiType == AIType::Enemy && ai->CanAct(); });
}

void BattleTest::ShootAt(const Ref<AIBase>& enemy) {
    ASSERT_TRUE(AwaitReady());
    // Before the press too, for the weapons that loose on it.
    // A tank has no head: its turret, then.
    const Ref<Entity> mark =
        enemy->aiView->HeadPoint ? enemy->aiView->HeadPoint.Lock() : enemy->aiView->ChestPoint.Lock();
    AimAt(mark->Position());
    Hold(weapon->info->GetDrawFullTime() + 0.1f);
    // The enemy may have moved during the draw, so the aim is taken afresh just before the
    // release.
    AimAt(mark->Position());
    weapon->FireUp();
}

void BattleTest::Kill(const Ref<AIBase>& enemy) {
    constexpr int kTries = 4;
    for (int shot = 0; shot < kTries && !enemy->isDead; ++shot) {
        ShootAt(enemy);
        // After the last arrow there is no further shot to try, so this one gets 10 seconds to
        // land instead of 1.
        RunUntil([&] { return enemy->isDead; }, Battle().IsLastArrow ? 10 : 1);
    }
    ASSERT_TRUE(enemy->isDead);
}

void BattleTest::Win() {
    const auto hasTarget = [] { return !PlayerMove::isMoving && !LivingEnemies().IsEmpty(); };
    // An optional counts as true once it is set, so a loss ends the loop as well as a win.
    // Otherwise a target was just found with no frame run since, so First has an enemy to return.
    while (RunUntil([&] { return result || Battle().IsResult || hasTarget(); }) && !result && !Battle().IsResult) {
        ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First()));
        RunFrames(2);
    }
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(BattleCtrl<BattleValueCtrl>()->Result); }, 10));
    RunFrames(4);
    Settle();
}

void BattleTest::Lose() {
    role->ChangeHp(role->hp);
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 5));
    RunFrames();
    Settle();
}

void BattleTest::Leave() {
    Battle().UIExitBattle(OutGameStation::Break, true);
    ASSERT_TRUE(RunUntil([] { return !Battle().TaskCtrl && !Windows().isLoading; }, 5));
    Settle();
}

void BattleTest::DownloadTheLandings() {
    const Ref<DownloadBase> download = DownloadMgr::Download("hotlandmode");
    ASSERT_TRUE(RunUntil([&] { return download->IsComplete; }));
}

void BattleTest::FightOneZombieAtTheFirstLanding() {
    DownloadTheLandings();
    const Ref<layout::NodeInfo> wave = ChapterController::GetLevelData(kFirstLanding)->nodeInfos.First();
    // The wave is cut down before Enter, so that the battle starts from the changed level data.
    wave->aiInfo->aiItems = {wave->aiInfo->aiItems.First()};
    wave->aiInfo->aiItems.First()->createPoint = Vec3(0, 0, 10);
    Enter(kFirstLanding);
    StartFight();
}

// Chapter 3 gives bow 130301 and chapter 4 gives 130401; chapter 2 does not fit the formula. The
// bow becomes current only after its model has been downloaded.
void BattleTest::TakeUpChapter(int chapter) {
    // The bow that each chapter's shop offers for its missions.
    const int chapterBow = chapter == 2 ? 110201 : 130001 + 100 * chapter;
    const Ref<DownloadBase> download = DownloadMgr::Download("chapter" + std::to_string(chapter));
    ASSERT_TRUE(RunUntil([&] { return download->IsComplete; }));
    const Ref<WeaponInfo> bow = WeaponSystem::Instance().GetWeapon(chapterBow);
    ASSERT_TRUE(bow) << chapterBow;
    const Ref<DownloadBase> model = DownloadMgr::RequireWeapon(bow);
    ASSERT_TRUE(RunUntil([&] { return model->IsComplete; }));
    WeaponSystem::Instance().currentWeapon = bow;
}

}  // namespace support
