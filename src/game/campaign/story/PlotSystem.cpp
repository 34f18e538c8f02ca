/*
 * Shows a story scene at most until PlayerPlotData has a row for it. Event_ShowPlot leads to
 * PlayPlot, which opens the window and may record the plot at once; SavePlotData records the plots
 * of a level without showing them. Both ask IsSeen first, so that table is the state they share.
 */
#include "game/campaign/story/PlotSystem.h"

#include "game/campaign/select/BattleLink.h"
#include "game/campaign/story/PlotWindowUI.h"
#include "game/core/events/Events.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/ui/framework/UIController.h"

namespace game {

namespace {

bool IsSeen(int plotId) {
    return !!Table<PlayerPlotData>().Where([plotId](const PlayerPlotData& row) { return row.plotID == plotId; });
}

// Inserts without looking for an existing row, so callers must check IsSeen first.
void SaveData(int plotId) {
    const auto row = New<PlayerPlotData>();
    row->plotID = plotId;
    Table<PlayerPlotData>().Insert(row);
}

}  // namespace

void PlotSystem::Init(const Ref<AsyncLoadProcess>& process) {
    Events::Event_ShowPlot.Register({this, [](int plotId) { PlayPlot(plotId, true); }});
    process->SetComplete();
}

void PlotSystem::PlayPlot(int plotId, bool isNeedStop) {
    if (IsSeen(plotId)) return;
    const Ref<PlotData> plot = Table<PlotData>().WithID(plotId);
    if (!plot) return Log::Warning("there is no plot {}", plotId);

    // Stays empty when the battle was not paused, so Continue is handed over only together with a
    // PauseQuietly.
    Completion<> onClosing;
    if (isNeedStop) {
        BattleLink::PauseQuietly();
        onClosing = [] { BattleLink::Continue(); };
    }
    UIController::Instance().PopupWin(PlotWindowUIArgs{plot, onClosing});
    const Ref<Mission> mission = BattleLink::CurrentMission();
    // Recorded as the window opens, not when the scene ends. Guide plots and those outside a Land
    // mission stay unseen here and can play again.
    if (!plot->isGuide && mission && mission->modeType == ModeType::Land) SaveData(plotId);
}

void PlotSystem::SavePlotData(int levelId) {
    const auto mission =
        Table<MissionData>().Where([levelId](const MissionData& row) { return row.missionID == levelId; });
    if (!mission) return;
    for (const std::string& part : Split(mission->plotId, '_')) {
        // Text that is no number becomes 0, which is skipped: "12_x_0" records only plot 12.
        const int plotId = TryParseInt(part).value_or(0);
        if (plotId != 0 && !IsSeen(plotId)) SaveData(plotId);
    }
}

}  // namespace game
