#include <algorithm>

#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/select/BattleLink.h"
#include "game/ui/framework/UIController.h"

namespace bench {
namespace {

using namespace game;

constexpr int kMission = 100101;
constexpr int kMeasuredFrames = 300;
/// Long enough for every soldier to have drawn and begun his round of aiming and shooting.
constexpr float kWarmUpSeconds = 15;
constexpr float kSpacing = 1.5f;
constexpr int kRowLength = 20;

void StepUntil(host::Host& host, const std::function<bool()>& condition) {
    constexpr int kLimit = 30 * 60;
    for (int frame = 0; frame < kLimit && !condition(); ++frame) host.Step();
    if (!condition()) throw Error("the battle did not get under way");
}

/// Fills the first mission's square with soldiers who are already fighting and never finish the player off.
void Muster(int soldiers) {
    layout::NodeInfo& node = *ChapterController::GetLevelData(kMission)->nodeInfos.First();
    const Ref<AIItem> model = node.aiInfo->aiItems.First();
    node.aiInfo->aiItems.Clear();
    for (int index = 0; index < soldiers; ++index) {
        const Ref<AIItem> soldier = FromJson<Ref<AIItem>>(ToJson(model));
        soldier->UID = index + 1;
        const float x = (static_cast<float>(index % kRowLength) - kRowLength / 2.0f) * kSpacing;
        const float z = 16 + static_cast<float>(index / kRowLength) * kSpacing;
        soldier->createPoint = Vec3(x, 0, z);
        soldier->createDir = Vec3(0, 180, 0);
        soldier->defaultBT = "Model_Attacker_Attack";
        soldier->killTime = FightingController::kNeverKills;
        node.aiInfo->aiItems.Add(soldier);
    }
}

/// The mean and the 99th percentile of a headless frame's time, in milliseconds, while that many soldiers fight. The
/// time is that of the processor spent on the game's thread, which other programs' load leaves alone.
std::vector<double> FightingFrames(int soldiers) {
    host::Host host({});
    StepUntil(host, [] { return GamePlay::isInited; });
    Muster(soldiers);
    BattlePVEController::Instance().GuidUIEnterBattle(kMission);
    UIController& windows = UIController::Instance();
    StepUntil(host, [&] { return !windows.isLoading && windows.IsOpen(WinName::StageTaskPageUI); });
    windows.CloseWin(WinName::StageTaskPageUI);
    BattleLink::Begin(nullptr);
    for (float elapsed = 0; elapsed < kWarmUpSeconds; elapsed += host::Host::kStepSeconds) host.Step();
    const int fighting =
        BattleCtrl<BattleAICtrl>()
            ->GetAiList()
            .Where([](const Ref<AIBase>& ai) {
                return ai->state == AIState::Attack || ai->AiCtrl->BehavCtrl->CurrentState == AIState::Attack;
            })
            .Count();
    if (fighting < soldiers / 2) throw Error(fmt::format("only {} of {} soldiers are fighting", fighting, soldiers));

    std::vector<double> frames;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) frames.push_back(ThreadSeconds([&] { host.Step(); }) * 1000);
    std::ranges::sort(frames);
    double total = 0;
    for (const double frame : frames) total += frame;
    const auto percentile99 = static_cast<size_t>(static_cast<double>(frames.size()) * 0.99);
    return {total / static_cast<double>(frames.size()), frames[std::min(percentile99, frames.size() - 1)]};
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

}  // namespace

/// The two crowds take turns, each run in a process of its own, so that a change in the machine's load falls on both
/// alike; each figure is the median of the runs.
FIGURE(frame_ms_30, frame_ms_p99_30, frame_ms_300, frame_ms_300_over_30) {
    constexpr int kRounds = 5;
    std::vector<double> means30, worst30, means300, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<double> small = InChildProcess([] { return FightingFrames(30); });
        const std::vector<double> large = InChildProcess([] { return FightingFrames(300); });
        means30.push_back(small[0]);
        worst30.push_back(small[1]);
        means300.push_back(large[0]);
        ratios.push_back(large[0] / small[0]);
    }
    return {Median(means30), Median(worst30), Median(means300), Median(ratios)};
}

}  // namespace bench
