#include "game/battle/steps/BattleProcess.h"

#include "game/core/time/Timer.h"

namespace game {

Ref<BattleProcess> BattleProcess::Create(std::string_view name) {
    const Ref<BattleProcess> step = Classes::Create<BattleProcess>(std::string(name));
    if (!step) throw Error(Format("There is no start-up step named {0}", name));
    return step;
}

Routine BattleProcess::Run() {
    Begin();
    co_await Until([this] { return IsDone(); });
}

void BattleProcess::Dispose() {
    for (RoutineHandle& routine : routines) routine.Stop();
    routines.Clear();
    for (const Ref<Timer>& timer : timers) timer->Dispose();
    timers.Clear();
}

}  // namespace game
