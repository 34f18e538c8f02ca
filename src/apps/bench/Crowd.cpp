/*
 * Stages fights by rewriting the enemy list of the first mission's first node, then plays the
 * mission headless and times its frames. The order matters: the hub comes up, the list is
 * rewritten, and only then is the mission entered. A boss's fight and the plain crowd go through
 * the same steps, so their times can be compared as a ratio.
 */
#include "apps/bench/Crowd.h"

#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/select/BattleLink.h"
#include "game/data/tables/StartingIds.h"
#include "game/ui/framework/UIController.h"

namespace bench::crowd {

using namespace game;

namespace {

constexpr float kSpacing = 1.5f;
constexpr int kRowLength = 20;
constexpr int kBossUID = 100;

/// The mean of a headless frame's processor time on the game's thread, in milliseconds, while the crowd fights, or
/// with `boss` while the boss's fight goes on.
double MeanFrame(const BossFight& fight, bool boss) {
    host::Host host({});
    StepUntil(host, [] { return GamePlay::isInited; }, 60, "the hub");
    boss ? fight.muster() : Muster(kSoldiers);
    Enter(host);
    host.Step();
    // The crowd's run also uses the boss fight's warm-up and `keepAlive`, so the two runs differ
    // in who fights, not in how they are timed.
    StepFor(host, fight.warmUpSeconds, fight.keepAlive);
    if (boss) fight.check();
    return Mean(TimedFrames([&] { host.Step(); }, fight.keepAlive));
}

}  // namespace

void Muster(int soldiers) {
    layout::NodeInfo& node = *ChapterController::GetLevelData(starting::kMission)->nodeInfos.First();
    // This reference keeps the record alive through the Clear below. The node must list at least
    // one enemy to copy.
    const Ref<AIItem> model = node.aiInfo->aiItems.First();
    node.aiInfo->aiItems.Clear();
    for (int index = 0; index < soldiers; ++index) {
        // The trip through JSON makes a separate record for each soldier, so the writes below
        // leave the model and his neighbours alone.
        const Ref<AIItem> soldier = FromJson<Ref<AIItem>>(ToJson(model));
        soldier->UID = index + 1;
        // Rows of 20 run from x = -15 to 13.5. Index 25 is the sixth man of the second row, at x =
        // -7.5 and z = 17.5.
        const float x = (static_cast<float>(index % kRowLength) - kRowLength / 2.0f) * kSpacing;
        const float z = 16 + static_cast<float>(index / kRowLength) * kSpacing;
        soldier->createPoint = Vec3(x, 0, z);
        soldier->createDir = Vec3(0, 180, 0);
        soldier->defaultBT = "Model_Attacker_Attack";
        soldier->killTime = FightingController::kNeverKills;
        node.aiInfo->aiItems.Add(soldier);
    }
}

void MusterBoss(std::string_view boss, bool calls, const std::function<void(AIItem&)>& recast) {
    Muster(2);
    layout::NodeInfo& node = *ChapterController::GetLevelData(starting::kMission)->nodeInfos.First();
    for (const Ref<AIItem>& man : node.aiInfo->aiItems) {
        if (!calls) break;
        // Muster numbered the two men 1 and 2, so adding 100 keeps them clear of the boss's own
        // UID.
        man->UID += kBossUID;
        man->isBeSummoner = true;
        if (recast) recast(*man);
    }
    const Ref<AIItem> record = FromJson<Ref<AIItem>>(Json::Parse(boss));
    record->UID = kBossUID;
    node.aiInfo->aiItems.Add(record);
}

void Enter(host::Host& host) { EnterMission(host, starting::kMission); }

void MakeEnemiesUnbreakable() {
    for (const Ref<AIBase>& ai : BattleCtrl<BattleAICtrl>()->GetAllAiList()) ai->hp = ai->MaxHp = kUnbreakable;
}

std::vector<double> BossAgainstCrowd(const BossFight& fight) {
    const auto frame = [&](bool boss) { return std::vector<double>{MeanFrame(fight, boss)}; };
    const InTurnsMedians medians = InTurns(5, [&] { return frame(false); }, [&] { return frame(true); });
    return {medians.measured[0], medians.ratio};
}

}  // namespace bench::crowd

namespace bench {

using namespace game;

void EnterMission(host::Host& host, int mission) {
    game::Battle<BattlePVEController>()->GuidUIEnterBattle(mission);
    UIController& windows = UIController::Instance();
    StepUntil(host, [&] { return !windows.isLoading && windows.IsOpen(WinName::StageTaskPageUI); }, 60, "the briefing");
    // The briefing is closed directly, not by a tap on its button, so the battle is begun by the
    // call that follows.
    windows.CloseWin(WinName::StageTaskPageUI);
    BattleLink::Begin(nullptr);
}

}  // namespace bench
