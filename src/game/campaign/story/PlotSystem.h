#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Shows each story scene until the player has it behind them.
class PlotSystem : public Singleton<PlotSystem> {
public:
    void Init(const Ref<AsyncLoadProcess>& process);
    /// Does nothing for a plot that was seen. `isNeedStop` pauses the battle meanwhile.
    static void PlayPlot(int plotId, bool isNeedStop);
    /// Records a won mission's plots as seen.
    static void SavePlotData(int levelId);
};

}  // namespace game
