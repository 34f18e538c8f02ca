#include <algorithm>

#include "apps/bench/Crowd.h"
#include "apps/bench/Defence.h"
#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/gve/GVEController.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"

namespace bench {

using namespace game;

namespace {

constexpr float kWarmUpSeconds = 15;
constexpr int kBronzeDefence = 700001;
/// A share of the level's score that no kills reach.
constexpr float kUnreachableShare = 1e9f;

/// The node of the level that sends the most monsters.
Ref<GVENodeInfo> BusiestWave(const GVELevelInfo& level) {
    const auto monsters = [](const Ref<GVENodeInfo>& node) {
        int total = 0;
        for (const Ref<GVEAISpawner>& spawner : node->aiSpawner) total += spawner->Total();
        return total;
    };
    return std::ranges::max(level.nodeInfos, {}, monsters);
}

/// The mean headless frame of the defence's busiest wave, in milliseconds: the monsters spawn, walk their routes and
/// strike the crystal, which never falls.
double DefenceFrame() {
    host::Host host({});
    StepUntil(host, [] { return GamePlay::isInited; }, 60, "the hub");
    defence::EnterTheBusiestWave(host);
    StepFor(host, kWarmUpSeconds);
    if (BattleGVEController::GameIsEnd()) throw Error("the defence ended during the warm-up");
    if (defence::Standing() == 0) throw Error("the busiest wave never came");
    const double mean = Mean(TimedFrames([&] { host.Step(); }));
    if (BattleGVEController::GameIsEnd()) throw Error("the defence ended while its frames were timed");
    return mean;
}

}  // namespace

void defence::EnterTheBusiestWave(host::Host& host) {
    GVEController& levels = GVEController::Instance();
    const Ref<GVELevel> level = levels.FindLevel(kBronzeDefence);
    if (!level || !level->gveLevelInfo) throw Error("there is no bronze defence");
    const Ref<GVENodeInfo> wave = BusiestWave(*level->gveLevelInfo);
    // Alone in the level, the wave would end it once the kills reach its share of the score, and the frames after
    // that would be the result window's.
    wave->scorePercent = kUnreachableShare;
    level->gveLevelInfo->nodeInfos = {wave};
    levels.consoleSelectLevel = level;
    game::Battle<BattleGVEController>()->EnterSelectBattle();
    StepUntil(
        host, [] { return static_cast<bool>(game::Battle<BattleGVEController>()->currentNodeInfo); }, 60,
        "the busiest wave");
    KeepTheCrystal();
}

void defence::KeepTheCrystal() {
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    const Ref<GVETarget> crystal = units ? units->gveTarget : nullptr;
    if (!crystal) throw Error("the defence has no crystal");
    crystal->hp = crowd::kUnbreakable;
}

int defence::Standing() {
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    if (!units) return 0;
    return units->curAIList.Where([](const Ref<AIBase>& ai) { return !ai->isDead && ai->aiView; }).Count();
}

/// The defence's busiest wave over the fight of 30 soldiers, in turns, each run in a process of its own; the median
/// of the rounds' ratios.
FIGURE(frame_ms_gve_over_30) {
    return InTurns(5, [] { return FightingFrames(30); }, [] { return std::vector<double>{DefenceFrame()}; }).ratio;
}

}  // namespace bench
