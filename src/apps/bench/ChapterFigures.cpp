#include <algorithm>

#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/app/GamePlay.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/Downloader.h"

namespace bench {
namespace {

using namespace game;

constexpr int kFirstMission = 100201;
constexpr int kMissions = 10;
/// Long enough for the guards to have drawn, the vehicles to be under way and the animals to be circling.
constexpr float kWarmUpSeconds = 10;
constexpr std::string_view kAtEase = "Model_Attacker_Relax_Idel";
constexpr std::string_view kFighting = "Model_Attacker_Attack";

/// The mean processor time of the game's thread for a headless frame of the mission's first node, in milliseconds,
/// its chapter downloaded as a player's would be, with every one of its enemies fighting but never finishing the
/// player off.
double FirstNodeFrames(int mission) {
    host::Host host({});
    StepUntil(host, [] { return GamePlay::isInited; }, 60, "the hub");
    const Ref<DownloadBase> download = DownloadMgr::Download("chapter2");
    StepUntil(host, [&] { return download->IsComplete; }, 60, "the chapter's download");
    for (const Ref<AIItem>& enemy : ChapterController::GetLevelData(mission)->nodeInfos.First()->aiInfo->aiItems) {
        if (enemy->killTime > 0) enemy->killTime = FightingController::kNeverKills;
        // Soldiers at ease would wait for an alarm that nobody raises.
        if (enemy->type == AISubType::NormalAttacker && enemy->defaultBT == kAtEase) enemy->defaultBT = kFighting;
    }
    EnterMission(host, mission);
    StepFor(host, kWarmUpSeconds);
    return Mean(TimedFrames([&] { host.Step(); }));
}

}  // namespace

/// The busiest first node of the second chapter's story missions, each measured in a process of its own.
FIGURE(frame_ms_chapter2) {
    double busiest = 0;
    for (int mission = kFirstMission; mission < kFirstMission + kMissions; ++mission)
        busiest = std::max(busiest, InChildProcess([mission] { return std::vector{FirstNodeFrames(mission)}; })[0]);
    return busiest;
}

}  // namespace bench
