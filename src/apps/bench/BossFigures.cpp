#include <algorithm>

#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/bosses/BossMagma.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"

namespace bench {
namespace {

using namespace game;

constexpr int kSoldiers = 30;
constexpr int kMeasuredFrames = 300;
constexpr float kWarmUpSeconds = 15;
/// Nobody falls while the figure is taken, so the boss's men stay and he goes on waiting for them.
constexpr float kUnbreakable = 1e9f;
constexpr int kCrowdMission = 100101;
constexpr int kBossUID = 100;

/// The magma boss in the first mission's square with the two men he calls, who are the two soldiers mustered there. As
/// long as they live he stays in his call, with the lines that tie them to him: the busiest of his phases.
void MusterBoss() {
    crowd::Muster(2);
    layout::NodeInfo& node = *ChapterController::GetLevelData(kCrowdMission)->nodeInfos.First();
    for (const Ref<AIItem>& man : node.aiInfo->aiItems) {
        man->UID += kBossUID;
        man->isBeSummoner = true;
    }
    const Ref<AIItem> boss = FromJson<Ref<AIItem>>(Json::Parse(
        R"({"ID": 160, "type": "BossMagma", "model": "BossMagma", "killTime": -1, "defaultBT": "Model_Idle",
            "attackAnim": {"param1": "3"}, "isSummoner": true, "beSummonerUIDs": [101, 102],
            "createPoint": "0_0_24", "createDir": "0_180_0"})"));
    boss->UID = kBossUID;
    node.aiInfo->aiItems.Add(boss);
}

void MakeUnbreakable() {
    for (const Ref<AIBase>& ai : BattleCtrl<BattleAICtrl>()->GetAllAiList()) {
        if (!ai.Is<BossMagma>()) ai->hp = ai->MaxHp = kUnbreakable;
    }
}

Ref<BossMagma> Boss() {
    return BattleCtrl<BattleAICtrl>()
        ->GetAllAiList()
        .Find([](const Ref<AIBase>& ai) { return ai.Is<BossMagma>(); })
        .As<BossMagma>();
}

/// The mean of a headless frame's processor time on the game's thread, in milliseconds, while 30 soldiers fight, or
/// with `boss` while the magma boss fights with his men called.
double BossFrames(bool boss) {
    host::Host host({});
    crowd::StepUntil(host, [] { return GamePlay::isInited; });
    boss ? MusterBoss() : crowd::Muster(kSoldiers);
    crowd::Enter(host);
    host.Step();
    for (float now = 0; now < kWarmUpSeconds; now += host::Host::kStepSeconds) {
        host.Step();
        MakeUnbreakable();
    }
    if (boss) {
        const Ref<BossMagma> magma = Boss();
        if (!magma || !magma->GetAIState().Is<SummonMonsterState>() || magma->curSummons.Count() != 2)
            throw Error("the magma boss is not calling his men");
    }
    double total = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        total += ThreadSeconds([&] { host.Step(); }) * 1000;
        MakeUnbreakable();
    }
    return total / kMeasuredFrames;
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

}  // namespace

/// The boss's fight and the crowd of 30 take turns, each run in a process of its own, so that a change in the machine's
/// load falls on both alike; `frame_ms_boss` is the median of the boss's runs, and the ratio the median of each
/// round's.
FIGURE(frame_ms_boss, frame_ms_boss_over_30) {
    constexpr int kRounds = 5;
    std::vector<double> means, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double plain = InChildProcess([] { return std::vector<double>{BossFrames(false)}; })[0];
        const double busy = InChildProcess([] { return std::vector<double>{BossFrames(true)}; })[0];
        means.push_back(busy);
        ratios.push_back(busy / plain);
    }
    return {Median(means), Median(ratios)};
}

}  // namespace bench
