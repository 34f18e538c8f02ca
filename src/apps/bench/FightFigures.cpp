#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"

namespace bench {

using namespace game;

/// Its own function, so that a profiler can count the measured frames alone
/// (`valgrind --tool=callgrind --toggle-collect='bench::TimedFightFrame*' build/release/bench --fight 300`).
[[gnu::noinline]] void TimedFightFrame(host::Host& host) { host.Step(); }

/// The mean and the 99th percentile of a headless frame's time, in milliseconds, while that many soldiers fight. The
/// time is that of the processor spent on the game's thread, which other programs' load leaves alone.
std::vector<double> FightingFrames(int soldiers) {
    host::Host host({});
    StepUntil(host, [] { return GamePlay::isInited; }, 60, "the hub");
    crowd::Muster(soldiers);
    crowd::Enter(host);
    StepFor(host, crowd::kWarmUpSeconds);
    const int fighting =
        BattleCtrl<BattleAICtrl>()
            ->GetAiList()
            .Where([](const Ref<AIBase>& ai) {
                return ai->state == AIState::Attack || ai->AiCtrl->BehavCtrl->CurrentState == AIState::Attack;
            })
            .Count();
    if (fighting < soldiers / 2) throw Error(fmt::format("only {} of {} soldiers are fighting", fighting, soldiers));

    return MeanAndWorst(TimedFrames([&] { TimedFightFrame(host); }));
}

/// The two crowds take turns, each run in a process of its own, so that a change in the machine's load falls on both
/// alike; each figure is the median of the runs. A run takes a second or two, and on a loaded machine the small
/// crowd's frame varies by half from one to the next, so it takes many for the median to settle.
FIGURE(frame_ms_30, frame_ms_p99_30, frame_ms_300, frame_ms_300_over_30) {
    const InTurnsMedians medians = InTurns(15, [] { return FightingFrames(30); }, [] { return FightingFrames(300); });
    return {medians.reference[0], medians.reference[1], medians.measured[0], medians.ratio};
}

}  // namespace bench
