#include <cstdlib>

#include "apps/bench/Figure.h"
#include "apps/drive/Driver.h"
#include "apps/host/Host.h"
#include "engine/render/Display.h"
#include "engine/render/DrawStatistics.h"
#include "game/app/Device.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/guide/GuideSystem.h"
#include "game/player/Role.h"
#include "game/ui/framework/UIController.h"

namespace bench {
namespace {

using namespace game;

/// The first chapter's busiest mission by draw calls: two captains among their guards in a harbour town.
constexpr int kMission = 100108;
constexpr int kTurns = 3;
constexpr int kFramesPerTurn = 30;
constexpr int kSettlingFrames = 10;
constexpr int kLevels[] = {1, 0};

/// A frame of the fight, drawn, with the player kept alive so that no result window takes over the screen.
void Frame(host::Host& host) {
    if (const Ref<Role> role = Role::Current(); role && !role->isDead) {
        role->isInvincible = true;
        role->ChangeHp(-role->battleRoleInfo->GetMaxHp());
    }
    host.Step();
    Display::DrawFrame();
}

struct LevelTimes {
    double plainSeconds = 0;
    int plainFrames = 0;
    std::array<double, static_cast<int>(DrawStep::Count)> step{}, handOver{};
    int timedFrames = 0;
};

}  // namespace

/// Where a drawn frame of one busy fight goes at 1920 x 1080 on the software renderer, at the quality of a first start
/// and at the lowest, the two levels taking turns over the same moments. `_fps` are frames drawn as the game draws
/// them; the steps, in milliseconds, come from other frames that wait for the renderer after each step: gathering
/// (the overlay's and the scenery's, and the shadow map), the world, scaling it up to the screen and the overlay. Each
/// `_cpu` is the part of its step that this thread spends handing the work over.
FIGURE(draw_steps_fps, draw_steps_fps_low, draw_steps_gather_ms, draw_steps_gather_cpu_ms, draw_steps_world_ms,
       draw_steps_world_cpu_ms, draw_steps_stretch_ms, draw_steps_stretch_cpu_ms, draw_steps_overlay_ms,
       draw_steps_overlay_cpu_ms, draw_steps_low_gather_ms, draw_steps_low_gather_cpu_ms, draw_steps_low_world_ms,
       draw_steps_low_world_cpu_ms, draw_steps_low_stretch_ms, draw_steps_low_stretch_cpu_ms, draw_steps_low_overlay_ms,
       draw_steps_low_overlay_cpu_ms) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    host::Host host({.presentation = host::Presentation::Offscreen, .width = 1920, .height = 1080});
    GuideSystem::guideTrigger = false;
    drive::Driver driver(host);
    UIController& windows = UIController::Instance();
    StepUntil(
        host, [&] { return windows.CurrentWinName() == WinName::SubpageUI && !windows.isLoading; }, 30, "the hub");
    game::Battle<BattlePVEController>()->GuidUIEnterBattle(kMission);
    StepUntil(host, [&] { return windows.isLoading; }, 2, "the loading screen");
    StepUntil(host, [&] { return !windows.isLoading && windows.IsOpen(WinName::StageTaskPageUI); }, 20, "the briefing");
    driver.Tap("StageTaskPageUI/StartButton");
    StepUntil(host, [] { return BattleCtrl<BattlePlayerCtrl>()->canBeControl; }, 10, "the fight");

    for (const int level : kLevels) {
        Device::SetQuality(static_cast<Quality>(level));
        for (int frame = 0; frame < kSettlingFrames; ++frame) Frame(host);
    }
    LevelTimes times[std::size(kLevels)];
    for (int turn = 0; turn < kTurns; ++turn) {
        for (size_t index = 0; index < std::size(kLevels); ++index) {
            Device::SetQuality(static_cast<Quality>(kLevels[index]));
            // A change of level makes the stages anew at their new size, which a player pays once, not a frame.
            Frame(host);
            LevelTimes& level = times[index];
            level.plainSeconds += ElapsedSeconds([&] {
                for (int frame = 0; frame < kFramesPerTurn; ++frame) Frame(host);
            });
            level.plainFrames += kFramesPerTurn;
            DrawStatistics::timesSteps = true;
            for (int frame = 0; frame < kFramesPerTurn; ++frame) {
                Frame(host);
                const DrawStatistics& drawn = DrawStatistics::Current();
                for (int step = 0; step < static_cast<int>(DrawStep::Count); ++step) {
                    level.step[step] += drawn.stepSeconds[step];
                    level.handOver[step] += drawn.handOverSeconds[step];
                }
            }
            DrawStatistics::timesSteps = false;
            level.timedFrames += kFramesPerTurn;
        }
    }

    std::vector<double> figures;
    for (const LevelTimes& level : times) figures.push_back(level.plainFrames / level.plainSeconds);
    for (const LevelTimes& level : times) {
        for (int step = 0; step < static_cast<int>(DrawStep::Count); ++step) {
            figures.push_back(level.step[step] * 1000 / level.timedFrames);
            figures.push_back(level.handOver[step] * 1000 / level.timedFrames);
        }
    }
    // Readings are made from a list; these are too many to spell out.
    Readings readings(0);
    readings.values = std::move(figures);
    return readings;
}

}  // namespace bench
