#include <algorithm>
#include <cstdlib>

#include <sys/resource.h>

#include "apps/bench/Figure.h"
#include "apps/drive/Driver.h"
#include "apps/host/Host.h"
#include "engine/render/Display.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Quality.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/gve/GameData.h"
#include "game/ui/framework/UIController.h"

namespace bench {
namespace {

using namespace game;

constexpr int kFirstMission = 100101;
constexpr int kMainMissions = 10;
constexpr int kMissionsEntered = 100;
/// The baseline is taken once every main mission has been seen, so that caches have filled.
constexpr int kBaselineMission = 10;
constexpr float kFightSeconds = 1;
constexpr int kTimedFrames = 90;

UIController& Windows() { return UIController::Instance(); }
BattlePVEController& Battle() { return BattlePVEController::Instance(); }

void StepUntil(host::Host& host, const std::function<bool()>& condition, float limitSeconds, const char* what) {
    for (float waited = 0; !condition(); waited += host::Host::kStepSeconds) {
        if (waited > limitSeconds) throw Error(fmt::format("the game never reached {}", what));
        host.Step();
    }
}

void StepFor(host::Host& host, float seconds) {
    for (float waited = 0; waited < seconds; waited += host::Host::kStepSeconds) host.Step();
}

/// The figures are of a player who has been through the tutorials, whose steps would wait for taps.
host::Host& WithoutTutorials(host::Host& host) {
    game::GameData::Instance().guideTrigger = false;
    return host;
}

void ReachHub(host::Host& host) {
    StepUntil(
        host, [] { return Windows().CurrentWinName() == WinName::SubpageUI && !Windows().isLoading; }, 30, "the hub");
    StepFor(host, 1);
}

/// From the order to enter until the briefing shows; returns the seconds that the frames of the loading took.
double Enter(host::Host& host, int missionID) {
    Battle().GuidUIEnterBattle(missionID);
    return ElapsedSeconds([&] {
        StepUntil(host, [] { return Windows().isLoading; }, 2, "the loading screen");
        StepUntil(
            host, [] { return !Windows().isLoading && Windows().IsOpen(WinName::StageTaskPageUI); }, 20,
            "the briefing");
    });
}

/// With a tap on the briefing's start button.
void Fight(host::Host& host, drive::Driver& driver) {
    driver.Tap("StageTaskPageUI/StartButton");
    StepUntil(host, [] { return BattleCtrl<BattlePlayerCtrl>()->canBeControl; }, 10, "the fight");
}

void Leave(host::Host& host) {
    Battle().UIExitBattle(OutGameStation::Break, true);
    StepUntil(
        host, [] { return !Battle().TaskCtrl && !Windows().isLoading && Windows().IsOpen(WinName::SubpageUI); }, 10,
        "the hub after a mission");
    StepFor(host, 1);
}

int LiveObjects() {
    Object::Reclaim();
    return Object::LiveCount();
}

List<int> LaidOutMissions() {
    List<int> missions;
    for (const Ref<Chapter>& chapter : ChapterController::Instance().chapters) {
        for (const Ref<PlayMode>& mode : chapter->modeList.Values()) {
            for (const Ref<Mission>& mission : mode->missionList)
                if (mission->LevelData()) missions.Add(mission->missionID);
        }
    }
    return missions;
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

}  // namespace

/// The main missions entered, fought for a moment and left, over and over.
FIGURE(leaked_objects, mission_load_ms, peak_rss_mb) {
    host::Host host({});
    drive::Driver driver(WithoutTutorials(host));
    ReachHub(host);
    std::vector<double> loadSeconds;
    int baseline = 0;
    for (int entered = 1; entered <= kMissionsEntered; ++entered) {
        loadSeconds.push_back(Enter(host, kFirstMission + (entered - 1) % kMainMissions));
        Fight(host, driver);
        StepFor(host, kFightSeconds);
        Leave(host);
        if (entered == kBaselineMission) baseline = LiveObjects();
    }
    const int leaked = LiveObjects() - baseline;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    constexpr double kKilobytesPerMegabyte = 1024;
    return {static_cast<double>(leaked), Median(loadSeconds) * 1000, usage.ru_maxrss / kKilobytesPerMegabyte};
}

namespace {

/// Every laid-out mission drawn on the software renderer at the quality of a first start; the busiest, by draw
/// calls, is then timed, at that quality and at the lowest. Returns its draw calls, frames per second and mission,
/// and the frames per second at the lowest quality.
Readings SoftwareFrames(int width, int height) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    host::Host host({.presentation = host::Presentation::Offscreen, .width = width, .height = height});
    drive::Driver driver(WithoutTutorials(host));
    ReachHub(host);
    const auto frame = [&] {
        host.Step();
        Display::DrawFrame();
    };
    const auto busiestFrame = [&] {
        int calls = 0;
        for (float waited = 0; waited < kFightSeconds; waited += host::Host::kStepSeconds) {
            frame();
            calls = std::max(calls, DrawStatistics::Current().drawCalls);
        }
        return calls;
    };

    int busiest = 0;
    int mostCalls = -1;
    for (const int mission : LaidOutMissions()) {
        Enter(host, mission);
        Fight(host, driver);
        if (const int calls = busiestFrame(); calls > mostCalls) {
            mostCalls = calls;
            busiest = mission;
        }
        Leave(host);
    }

    Enter(host, busiest);
    Fight(host, driver);
    const auto framesPerSecond = [&] {
        // Shaders are compiled and batches settle in the first frames.
        busiestFrame();
        return kTimedFrames / ElapsedSeconds([&] {
                   for (int timed = 0; timed < kTimedFrames; ++timed) frame();
               });
    };
    const double atFirstQuality = framesPerSecond();
    const int firstQuality = QualitySettings::Level();
    QualitySettings::SetLevel(0);
    const double atLowest = framesPerSecond();
    QualitySettings::SetLevel(firstQuality);
    return {static_cast<double>(mostCalls), atFirstQuality, static_cast<double>(busiest), atLowest};
}

}  // namespace

/// At the size of a phone held sideways.
FIGURE(draw_calls, software_fps, busiest_mission) {
    const std::vector<double> figures = SoftwareFrames(1280, 640).values;
    return {figures[0], figures[1], figures[2]};
}

/// At the size of a desktop screen.
FIGURE(software_fps_1080, busiest_mission_1080, software_fps_1080_low) {
    const std::vector<double> figures = SoftwareFrames(1920, 1080).values;
    return {figures[1], figures[2], figures[3]};
}

}  // namespace bench
