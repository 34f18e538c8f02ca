#include <algorithm>
#include <cstdlib>
#include <limits>

#include <sys/resource.h>

#include "apps/bench/Defence.h"
#include "apps/bench/Figure.h"
#include "apps/bench/LandingFigures.h"
#include "apps/bench/Match.h"
#include "apps/drive/Driver.h"
#include "apps/drive/FollowGuide.h"
#include "apps/host/Host.h"
#include "engine/render/Display.h"
#include "engine/render/DrawStatistics.h"
#include "game/app/Device.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/kinds/gamble/BattleGambleController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/tables/StartingIds.h"
#include "game/guide/GuideSystem.h"
#include "game/gve/ui/DefenceWindowNames.h"
#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/player/Role.h"
#include "game/pvp/PVPController.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/Downloader.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace bench {
namespace {

using namespace game;

constexpr int kMainMissions = 10;
constexpr int kMissionsEntered = 100;
/// The baseline is taken once every main mission has been seen, so that caches have filled.
constexpr int kBaselineMission = 10;
constexpr float kFightSeconds = 1;
constexpr int kTimedFrames = 90;

UIController& Windows() { return UIController::Instance(); }
BattlePVEController& Battle() { return *game::Battle<BattlePVEController>(); }

/// The figures are of a player who has been through the tutorials, whose steps would wait for taps.
host::Host& WithoutTutorials(host::Host& host) {
    game::GuideSystem::guideTrigger = false;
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

/// Back to the window that the battle was entered from: the hub, or for a landing the landings' window.
void Leave(host::Host& host, WinName back = WinName::SubpageUI) {
    Battle().UIExitBattle(OutGameStation::Break, true);
    StepUntil(
        host, [back] { return !Battle().TaskCtrl && !Windows().isLoading && Windows().IsOpen(back); }, 10,
        "the window the battle came from");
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

}  // namespace

/// The main missions entered, fought for a moment and left, over and over.
FIGURE(leaked_objects, mission_load_ms, peak_rss_mb) {
    host::Host host({});
    drive::Driver driver(WithoutTutorials(host));
    ReachHub(host);
    std::vector<double> loadSeconds;
    int baseline = 0;
    for (int entered = 1; entered <= kMissionsEntered; ++entered) {
        loadSeconds.push_back(Enter(host, starting::kMission + (entered - 1) % kMainMissions));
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

/// The chapters that a player can reach; the later ones hold only drills. A chapter's missions from the second on
/// are downloaded, as a player's would be.
constexpr int kPlayedChapters[] = {101, 102, 103, 104};
constexpr float kRangeBoardsSeconds = 3;
/// Long enough for the wave's monsters to come out of the gate and down the yard.
constexpr float kDefenceWaveSeconds = 12;
/// Long enough for the wave's first monsters to come out, and then for the rest to be in the yard, short of its end
/// by more than the timed frames.
constexpr float kDefenceSkillFirstSeconds = 1;
constexpr float kDefenceSkillWalkSeconds = 8;
constexpr int kSettlingFrames = 10;
constexpr int kTurns = 3;
constexpr float kTutorialLimitSeconds = 120;
constexpr float kGuideLookSeconds = 0.2f;
/// For the hints of a tutorial's step to slide in.
constexpr float kHintSeconds = 1.5f;

/// One mode's busiest scene, at the quality of a first start and at the lowest.
struct SceneSpeed {
    double framesPerSecond = 0;
    double framesPerSecondLow = 0;
};

/// Draws a host on the software renderer at a screen's size.
class SoftwareScreen {
public:
    SoftwareScreen(int width, int height, bool withTutorials)
        : host_(Options(width, height)), driver_(withTutorials ? host_ : WithoutTutorials(host_)) {
        ReachHub(host_);
    }

    /// Otherwise a fight that kills the player would be timed as its result window.
    bool keepsPlayerAlive = false;

    host::Host& Host() { return host_; }
    drive::Driver& Driver() { return driver_; }

    void Frame() {
        if (const Ref<Role> role = Role::Current(); keepsPlayerAlive && role && !role->isDead) {
            role->isInvincible = true;
            role->ChangeHp(-role->battleRoleInfo->GetMaxHp());
        }
        host_.Step();
        Display::DrawFrame();
    }

    /// The most draw calls of a frame over a moment of play.
    int BusiestFrame() {
        int calls = 0;
        for (float waited = 0; waited < kFightSeconds; waited += host::Host::kStepSeconds) {
            Frame();
            calls = std::max(calls, DrawStatistics::Current().drawCalls);
        }
        return calls;
    }

    /// The two levels take turns, so that both see the same moments of the scene. Each is set as a player sets it,
    /// so that the lowest also hides what the places show only at the higher levels.
    SceneSpeed Time() {
        const Quality firstQuality = Device::quality;
        double seconds[2] = {};
        for (const Quality level : {firstQuality, Quality::Low}) {
            Device::SetQuality(level);
            // Shaders are compiled and batches settle in the first frames.
            for (int frame = 0; frame < kSettlingFrames; ++frame) Frame();
        }
        for (int turn = 0; turn < kTurns; ++turn) {
            for (const bool lowest : {false, true}) {
                Device::SetQuality(lowest ? Quality::Low : firstQuality);
                // A change of level makes the stages anew at their new size, which a player pays once, not a frame.
                Frame();
                seconds[lowest] += ElapsedSeconds([&] {
                    for (int timed = 0; timed < kTimedFrames / kTurns; ++timed) Frame();
                });
            }
        }
        Device::SetQuality(firstQuality);
        return {kTimedFrames / seconds[0], kTimedFrames / seconds[1]};
    }

private:
    static host::HostOptions Options(int width, int height) {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        return {.presentation = host::Presentation::Offscreen, .width = width, .height = height};
    }

    host::Host host_;
    drive::Driver driver_;
};

/// A chapter's busiest mission by draw calls, timed.
struct ChapterSpeed {
    SceneSpeed speed;
    int mission = 0;
};

ChapterSpeed TimeChapter(SoftwareScreen& screen, const Chapter& chapter) {
    ChapterSpeed busiest;
    int mostCalls = -1;
    for (const Ref<PlayMode>& mode : chapter.modeList.Values()) {
        for (const Ref<Mission>& mission : mode->missionList) {
            if (!mission->LevelData()) continue;
            Enter(screen.Host(), mission->missionID);
            Fight(screen.Host(), screen.Driver());
            if (const int calls = screen.BusiestFrame(); calls > mostCalls) {
                mostCalls = calls;
                busiest.mission = mission->missionID;
            }
            Leave(screen.Host());
        }
    }
    if (busiest.mission == 0) return busiest;
    Enter(screen.Host(), busiest.mission);
    Fight(screen.Host(), screen.Driver());
    busiest.speed = screen.Time();
    Leave(screen.Host());
    return busiest;
}

/// The range once its boards have stood up for the first ring.
SceneSpeed TimeRange(SoftwareScreen& screen) {
    UIController::commpont()->SetParentObjHide();
    game::Battle<BattleGambleController>()->EnterBattle();
    StepUntil(
        screen.Host(), [] { return !Windows().isLoading && Windows().IsOpen(rangeui::GambleReadyUI); }, 20,
        "the range");
    screen.Driver().Tap("GambleReadyUI/StartButton");
    StepUntil(screen.Host(), [] { return Windows().IsOpen(rangeui::GambleHudUI); }, 5, "the range's first ring");
    StepFor(screen.Host(), kRangeBoardsSeconds);
    const SceneSpeed speed = screen.Time();
    game::Battle<BattleGambleController>()->ExitBattle();
    StepUntil(
        screen.Host(), [] { return !Windows().isLoading && Windows().IsOpen(WinName::SubpageUI); }, 20,
        "the hub after the range");
    return speed;
}

/// The first landing's last wave, the largest, as it comes up the beach: every kind of zombie at once.
SceneSpeed TimeLanding(SoftwareScreen& screen) {
    LevelInfo& landing = FirstLanding(screen.Host());
    // The first wave, with its briefing, brings the last one's zombies.
    const List<Ref<layout::NodeInfo>> waves = landing.nodeInfos;
    const Ref<layout::NodeInfo> first = waves.First();
    const auto firstZombies = first->aiInfo;
    first->aiInfo = waves.Last()->aiInfo;
    landing.nodeInfos = {first};
    Enter(screen.Host(), kFirstLanding);
    Fight(screen.Host(), screen.Driver());
    const SceneSpeed speed = screen.Time();
    Leave(screen.Host(), WinName::BeachLandingUI);
    first->aiInfo = firstZombies;
    landing.nodeInfos = waves;
    return speed;
}

/// The defence's busiest wave, entered and let walk for `walkSeconds`.
void EnterTheDefence(SoftwareScreen& screen, float walkSeconds) {
    defence::EnterTheBusiestWave(screen.Host());
    StepUntil(
        screen.Host(), [] { return !Windows().isLoading && Windows().IsOpen(defenceui::GVEHUDUI); }, 30,
        "the defence's HUD");
    StepFor(screen.Host(), walkSeconds);
    if (defence::Standing() == 0) throw Error("the defence's busiest wave never came");
}

/// A defence ends in its lobby, which leaves for the hub as the player's back key does.
void LeaveTheDefence(SoftwareScreen& screen) {
    game::Battle<BattleGVEController>()->ExitBattle();
    StepUntil(
        screen.Host(), [] { return !Windows().isLoading && Windows().IsOpen(WinName::GVEmainUI); }, 20,
        "the defence's lobby after the defence");
    Windows().Back();
    StepUntil(
        screen.Host(), [] { return !Windows().isLoading && Windows().IsOpen(WinName::SubpageUI); }, 20,
        "the hub after the defence");
}

/// The defence's busiest wave as it walks down the yard on the crystal.
SceneSpeed TimeDefence(SoftwareScreen& screen) {
    EnterTheDefence(screen, kDefenceWaveSeconds);
    const SceneSpeed speed = screen.Time();
    if (BattleGVEController::GameIsEnd()) throw Error("the defence ended while its frames were timed");
    LeaveTheDefence(screen);
    return speed;
}

/// The same wave once the player's skill is ready, whose button then shows from an atlas that nothing drew before,
/// in a game of its own. The skill would charge only as the wave ends, so it is given its whole charge while frames
/// are being drawn and finishes charging as it would; the frames after it are timed.
SceneSpeed TimeDefenceWithSkillReady(int width, int height) {
    const std::vector<double> figures = InChildProcess([&] {
        SoftwareScreen screen(width, height, false);
        screen.keepsPlayerAlive = true;
        // The wave walks on drawn frames, as a player's does, so that the renderer has its usual work in hand when
        // the button first shows.
        EnterTheDefence(screen, kDefenceSkillFirstSeconds);
        for (float drawn = 0; drawn < kDefenceSkillWalkSeconds; drawn += host::Host::kStepSeconds) screen.Frame();
        const Ref<Role> role = Role::Current();
        const Ref<GVESkillElementBase> skill = role ? role->GetElement<GVESkillElementBase>() : nullptr;
        if (!skill) throw Error("the player has no defence skill");
        skill->currentValue = skill->totalValue;
        for (int frame = 0; !skill->canUse(); ++frame) {
            if (frame == kSettlingFrames) throw Error("the player's defence skill never charged");
            screen.Frame();
        }
        const SceneSpeed speed = screen.Time();
        if (BattleGVEController::GameIsEnd()) throw Error("the defence ended while its frames were timed");
        return std::vector<double>{speed.framesPerSecond, speed.framesPerSecondLow};
    });
    return {figures[0], figures[1]};
}

/// The busiest map of a single PVP match by draw calls, timed while the player and seven bots fight on it.
struct MapSpeed {
    SceneSpeed speed;
    int map = 0;
};

/// Out of a match, back in the PVP lobby that it was entered from.
void LeaveMatch(host::Host& host) {
    game::Battle<BattlePVPController>()->Leave(OutGameStation::Break);
    StepUntil(host, [] { return !Windows().isLoading && Windows().IsOpen(WinName::PVPmainUI); }, 10, "the PVP lobby");
    StepFor(host, 1);
}

MapSpeed TimePVP(SoftwareScreen& screen) {
    // A camp match plays the same scenes.
    constexpr int kSingleMode = 1;
    MapSpeed busiest;
    int mostCalls = -1;
    for (const Ref<PVPLevel>& level : PVPController::Instance().pvpLevels) {
        if (level->selfData->mode != kSingleMode) continue;
        match::Enter(screen.Host(), level->ID);
        if (const int calls = screen.BusiestFrame(); calls > mostCalls) {
            mostCalls = calls;
            busiest.map = level->ID;
        }
        LeaveMatch(screen.Host());
    }
    if (busiest.map == 0) throw Error("there is no PVP map");
    match::Enter(screen.Host(), busiest.map);
    busiest.speed = screen.Time();
    LeaveMatch(screen.Host());
    return busiest;
}

/// A newcomer's first battle, as its tutorial waits for the first thing that it asks, with its hints over the fight.
SceneSpeed TimeTutorial(int width, int height) {
    const std::vector<double> figures = InChildProcess([&] {
        SoftwareScreen screen(width, height, true);
        screen.keepsPlayerAlive = true;
        const auto inTheBattle = [] {
            return GuideSystem::Instance().OnGameGuid() && !Windows().isLoading && Windows().IsOpen(WinName::HudUI);
        };
        for (float waited = 0; !inTheBattle(); waited += kGuideLookSeconds) {
            if (waited > kTutorialLimitSeconds) throw Error("the tutorial never led into a battle");
            if (!drive::FollowGuideStep(screen.Driver())) screen.Driver().Wait(kGuideLookSeconds);
        }
        StepFor(screen.Host(), kHintSeconds);
        const SceneSpeed speed = screen.Time();
        return std::vector<double>{speed.framesPerSecond, speed.framesPerSecondLow};
    });
    return {figures[0], figures[1]};
}

}  // namespace

/// At the size of a phone held sideways: every laid-out mission is tried, and the busiest timed.
FIGURE(draw_calls, software_fps, busiest_mission) {
    SoftwareScreen screen(1280, 640, false);
    int busiest = 0;
    int mostCalls = -1;
    for (const int mission : LaidOutMissions()) {
        Enter(screen.Host(), mission);
        Fight(screen.Host(), screen.Driver());
        if (const int calls = screen.BusiestFrame(); calls > mostCalls) {
            mostCalls = calls;
            busiest = mission;
        }
        Leave(screen.Host());
    }
    Enter(screen.Host(), busiest);
    Fight(screen.Host(), screen.Driver());
    return {static_cast<double>(mostCalls), screen.Time().framesPerSecond, static_cast<double>(busiest)};
}

/// At the size of a desktop screen, the busiest scene of each mode: each chapter's busiest mission by draw calls,
/// the range, the first landing's last wave, the defence's busiest wave, the busiest PVP map and the tutorial's first
/// battle. `software_fps_1080` and `software_fps_1080_low` are the slowest of them, at the quality of a first start and
/// at the lowest; the others say which it is, each scene at both levels. The defence is timed again once the player's
/// skill is ready (`software_fps_1080_gve_ready`), whose button draws from an atlas first shown in the fight.
FIGURE(software_fps_1080, software_fps_1080_low, busiest_mission_1080, software_fps_1080_chapter1,
       busiest_mission_1080_chapter1, software_fps_1080_chapter2, busiest_mission_1080_chapter2,
       software_fps_1080_chapter3, busiest_mission_1080_chapter3, software_fps_1080_chapter4,
       busiest_mission_1080_chapter4, software_fps_1080_range, software_fps_1080_landing, software_fps_1080_gve,
       software_fps_1080_pvp, busiest_map_1080_pvp, software_fps_1080_tutorial, software_fps_1080_low_chapter1,
       software_fps_1080_low_chapter2, software_fps_1080_low_chapter3, software_fps_1080_low_chapter4,
       software_fps_1080_low_range, software_fps_1080_low_landing, software_fps_1080_low_gve, software_fps_1080_low_pvp,
       software_fps_1080_low_tutorial, software_fps_1080_gve_ready, software_fps_1080_low_gve_ready) {
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    const SceneSpeed tutorial = TimeTutorial(kWidth, kHeight);
    const SceneSpeed gveReady = TimeDefenceWithSkillReady(kWidth, kHeight);
    SoftwareScreen screen(kWidth, kHeight, false);
    screen.keepsPlayerAlive = true;
    std::vector<ChapterSpeed> chapters;
    for (const int chapterID : kPlayedChapters) {
        const Ref<Chapter> chapter = ChapterController::Instance().chapters.Find(
            [&](const Ref<Chapter>& each) { return each->chapterID == chapterID; });
        if (!chapter) throw Error(fmt::format("there is no chapter {}", chapterID));
        const std::string category = fmt::format("chapter{}", chapterID - ChapterController::kFirstChapter + 1);
        if (chapter->index > 1) {
            const Ref<DownloadBase> download = DownloadMgr::Download(category);
            StepUntil(screen.Host(), [&] { return download->IsComplete; }, 60, "a chapter's download");
        }
        chapters.push_back(TimeChapter(screen, *chapter));
    }
    const SceneSpeed range = TimeRange(screen);
    const SceneSpeed gve = TimeDefence(screen);
    const SceneSpeed landing = TimeLanding(screen);
    const MapSpeed pvp = TimePVP(screen);

    // A chapter without a laid-out mission yet has no scene to time.
    std::vector<SceneSpeed> scenes{range, landing, gve, pvp.speed, tutorial};
    for (const ChapterSpeed& chapter : chapters) {
        if (chapter.mission != 0) scenes.push_back(chapter.speed);
    }
    SceneSpeed slowest = std::ranges::min(scenes, {}, &SceneSpeed::framesPerSecond);
    slowest.framesPerSecondLow = std::ranges::min(scenes, {}, &SceneSpeed::framesPerSecondLow).framesPerSecondLow;
    const ChapterSpeed& slowerChapter = std::ranges::min(chapters, {}, [](const ChapterSpeed& chapter) {
        return chapter.mission == 0 ? std::numeric_limits<double>::max() : chapter.speed.framesPerSecond;
    });
    return {slowest.framesPerSecond,
            slowest.framesPerSecondLow,
            static_cast<double>(slowerChapter.mission),
            chapters[0].speed.framesPerSecond,
            static_cast<double>(chapters[0].mission),
            chapters[1].speed.framesPerSecond,
            static_cast<double>(chapters[1].mission),
            chapters[2].speed.framesPerSecond,
            static_cast<double>(chapters[2].mission),
            chapters[3].speed.framesPerSecond,
            static_cast<double>(chapters[3].mission),
            range.framesPerSecond,
            landing.framesPerSecond,
            gve.framesPerSecond,
            pvp.speed.framesPerSecond,
            static_cast<double>(pvp.map),
            tutorial.framesPerSecond,
            chapters[0].speed.framesPerSecondLow,
            chapters[1].speed.framesPerSecondLow,
            chapters[2].speed.framesPerSecondLow,
            chapters[3].speed.framesPerSecondLow,
            range.framesPerSecondLow,
            landing.framesPerSecondLow,
            gve.framesPerSecondLow,
            pvp.speed.framesPerSecondLow,
            tutorial.framesPerSecondLow,
            gveReady.framesPerSecond,
            gveReady.framesPerSecondLow};
}

}  // namespace bench
