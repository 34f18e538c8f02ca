#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/bench/Match.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/pvp/PVPController.h"
#include "game/resources/download/DownloadMgr.h"

namespace bench {
namespace {

using namespace game;

constexpr float kWarmUpSeconds = 20;
/// Long enough that the clock never ends the match while it is measured.
constexpr int kMatchSeconds = 100000;
constexpr int kMarket = 100002;

bool Fighting() {
    const Ref<BattlePVPAIController> bots = BattleCtrl<BattlePVPAIController>();
    return bots && bots->curAIList.Count() == 7 && bots->curAIList.All([](const Ref<AIBase>& bot) {
        return bot->AiCtrl && bot->AiCtrl->BehavCtrl->BtName() != BehaviorName::Model_PVP_Attacker_Bron;
    });
}

/// The mean and the 99th percentile of a headless frame's processor time on the game's thread, in milliseconds, while
/// the player and seven bots fight a match on the market: the bots find, aim at and shoot one another and him, die
/// and are born again, and use their skills.
std::vector<double> PVPFrames() {
    host::Host host({});
    StepUntil(host, [] { return GamePlay::isInited; }, 60, "the hub");
    match::Enter(host, kMarket);
    StepFor(host, kWarmUpSeconds);
    if (!Fighting()) throw Error("the bots stopped fighting during the warm-up");

    return MeanAndWorst(TimedFrames([&] { host.Step(); }));
}

}  // namespace

void match::Enter(host::Host& host, int map) {
    DownloadMgr::Download("pvp", DownloadPriorty::Queue);
    StepUntil(host, [] { return DownloadMgr::IsAllDownloaded("pvp"); }, 60, "the arena's download");
    // As the lobby's choice of one map, without the draw between a map and its other light.
    PVPController& maps = PVPController::Instance();
    maps.pvplevel = maps.pvpLevels.Find([map](const Ref<PVPLevel>& level) { return level->ID == map; });
    if (!maps.pvplevel) throw Error(fmt::format("there is no map {}", map));
    maps.pvplevel->selfData->time = kMatchSeconds;
    game::Battle<BattlePVPController>()->EnterBattle(false);
    StepUntil(host, Fighting, 60, "the fight");
}

/// A match and the crowd of 30 fighting soldiers take turns, each run in a process of its own, so that a change in the
/// machine's load falls on both alike; each figure is the median of the runs, and the ratio that of each round's.
FIGURE(frame_ms_pvp, frame_ms_p99_pvp, frame_ms_pvp_over_30) {
    const InTurnsMedians medians = InTurns(5, [] { return FightingFrames(30); }, PVPFrames);
    return {medians.measured[0], medians.measured[1], medians.ratio};
}

}  // namespace bench
