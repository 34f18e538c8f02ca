#include "apps/host/Host.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include <unistd.h>

#include "apps/host/Arenas.h"
#include "apps/host/HugePages.h"
#include "apps/host/SaveLock.h"
#include "apps/host/ShownFrames.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/GamePlay.h"
#include "game/core/Developer.h"
#include "game/core/language/LanguageController.h"
#include "game/data/store/DataMgr.h"
#include "standin/sdk/DeviceSdk.h"
#include "standin/server/Services.h"

namespace host {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

constexpr int kBackgroundPollsPerSecond = 10;
/// Real seconds that a run which outpaces real time waits for a server.
constexpr double kServerPatience = 2;
constexpr char kPackedSettings[] = "settings.json";
/// Above whatever the game shows.
constexpr int kFailureSortingOrder = 32767;
constexpr float kFailureMargin = 160;
/// Why a second game on one data folder is refused, in every language.
constexpr char kSaveInUseKey[] = "save_in_use";

/// Sleeps out what is left of a frame, and returns how long the frame has taken. With a window's `events`, a press
/// or a release ends the sleep, and the next frame, which takes it, begins at once: a frame's wait for its turn would
/// otherwise come on top of whatever the press leads to.
double FinishFrame(Clock::time_point& frameStart, int framesPerSecond, EventPump* events) {
    if (framesPerSecond > 0) {
        const auto end = frameStart + RealSeconds(1.0 / framesPerSecond);
        // A frame with time to spare is shown at once; otherwise the next step runs while it is being filled.
        if (Clock::now() < end) Display::ShowDrawnFrame();
        if (events) {
            events->WaitUntil(std::chrono::time_point_cast<Clock::duration>(end));
        } else {
            std::this_thread::sleep_until(end);
        }
    }
    const Clock::time_point began = std::exchange(frameStart, Clock::now());
    return RealSeconds(frameStart - began).count();
}

void RunFrame(float seconds) {
    FrameLoop::Step(seconds);
    KeepHugePages();
    // Otherwise the player would be left on the loading screen.
    if (!game::GamePlay::startUpFailure.empty()) throw Error(game::GamePlay::startUpFailure);
}

/// Made here rather than loaded, so that it shows whatever the content is like.
/// Unless the zone is named, the C library reads its file again for every local time that it converts, once for each
/// of the thousands of entries of the content's archive as it opens. Naming the file that it would read anyway keeps
/// the zone and reads it once.
void NameTimeZone() { setenv("TZ", ":/etc/localtime", 0); }

Ref<Widget> FailureScreen(const std::string& message) {
    const auto part = [](const std::string& name, const Ref<Widget>& parent) {
        const Ref<Widget> widget = New<Widget>();
        widget->SetName(name);
        if (parent) widget->SetParent(parent);
        widget->Stretch();
        return widget;
    };
    const Ref<Widget> screen = part("Failure", nullptr);
    screen->AddComponent<Canvas>()->sortingOrder = kFailureSortingOrder;
    screen->AddComponent<CanvasScaler>();
    part("Dim", screen)->AddComponent<Image>()->color = Color::kBlack;
    const Ref<Widget> text = part("Message", screen);
    text->SetOffsets(Vec2(kFailureMargin), Vec2(-kFailureMargin));
    const Ref<Label> label = text->AddComponent<Label>();
    label->SetText(message);
    return screen;
}

}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {
    try {
        Start();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        throw;
    }
}

Host::~Host() {
    FrameLoop::Shutdown();
    AudioDevice::Close();
}

standin::Server& Host::Server() const {
    if (!server_) throw Error("the built-in server is not running");
    return *server_;
}

void Host::Step() {
    WallClock::Advance(TimeSpan::FromSeconds(kStepSeconds));
    RunFrame(kStepSeconds);
    TellLanguageToTheLock();
}

void Host::Play() {
    PlayUntil([] { return false; });
}

void Host::PlayUntil(const std::function<bool()>& isDone) {
    try {
        RunInRealTime(isDone);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        throw;
    }
}

void Host::RunInRealTime(const std::function<bool()>& isDone) {
    EventPump events;
    Clock::time_point frameStart = Clock::now();
    while (!FrameLoop::IsQuitRequested() && !isDone()) {
        const int rate = events.IsInBackground() ? kBackgroundPollsPerSecond
                         : Time::IsUnpaced()     ? 0
                                                 : Time::FrameRateCap();
        const double seconds = FinishFrame(frameStart, rate, HasWindow() ? &events : nullptr);
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        // Without a window there is nothing to hear from.
        if (HasWindow()) events.Pump();
        AudioDevice::SetSuspended(events.IsInBackground());
        if (!events.IsInBackground()) {
            RunFrame(static_cast<float>(seconds));
            TellLanguageToTheLock();
        }
        // They are in the log, and a player's run goes on.
        Errors::Take();
    }
}

void Host::Start() {
    ShareArenas();
    NameTimeZone();
    OpenFolders();
    if (!options_.firstScene.empty()) playerKey_ = game::DataMgr::BeginDerivingPlayerKey();
    SetClockAndChance();
    game::Developer::SetEnabled(options_.developer);
    OpenServer();
    OpenDevices();
    sdk_ = std::make_unique<standin::DeviceSdk>();
    if (!options_.firstScene.empty()) LoadFirstScene();
}

void Host::ShowFailure(const std::exception& failure) const {
    if (!HasWindow()) return;
    // Whatever stands in the way of showing it, the terminal has the message all the same.
    try {
        if (!Display::IsOpen()) Display::Open({.title = "Bowshot", .width = options_.width, .height = options_.height});
        Scene::Persistent()->Add(FailureScreen(failure.what()));
        WaitUntilRead();
    } catch (const std::exception&) {
    }
    Errors::Take();
}

void Host::WaitUntilRead() const {
    EventPump events;
    Clock::time_point frameStart = Clock::now();
    const auto isRead = [] {
        const auto isClick = [](const Pointer& pointer) { return pointer.wentUp && !pointer.cancelled; };
        const auto isKey = [](const Keystroke& stroke) { return std::holds_alternative<Key>(stroke); };
        return std::ranges::any_of(Input::Pointers(), isClick) || std::ranges::any_of(Input::Keystrokes(), isKey);
    };
    while (!FrameLoop::IsQuitRequested() && !isRead()) {
        WallClock::Advance(TimeSpan::FromSeconds(FinishFrame(frameStart, Time::FrameRateCap(), &events)));
        events.Pump();
        FrameLoop::Step(kStepSeconds);
    }
}

void Host::OpenFolders() {
    if (!options_.contentFolder.empty()) Paths::SetInstall(options_.contentFolder);
    // The shipped settings are the first of the packed files that a run reads.
    if (!Files::Exists(Paths::Install(kPackedSettings))) {
        if (options_.contentFolder.empty()) throw Error("the packed content is missing from " + Paths::Install());
        throw Error(
            fmt::format("--content-dir {} holds no packed content; give it the folder that the build packs the "
                        "content into",
                        options_.contentFolder));
    }
    if (!options_.dataFolder.empty()) Paths::SetData(options_.dataFolder);
    Files::CreateFolder(Paths::Data());
    if (access(Paths::Data().c_str(), W_OK | X_OK) != 0)
        throw Error("cannot write to the data folder " + Paths::Data());
    // Before anything reads or writes the folder.
    saveLock_ = std::make_unique<SaveLock>(Paths::Data());
    if (!options_.settingsFile.empty()) Settings::Overlay(options_.settingsFile);
}

void Host::SetClockAndChance() {
    Random::Seed(options_.seed.value_or(HasWindow() ? std::random_device()() : 0));
    if (options_.date) {
        WallClock::Set(*options_.date);
    } else if (!HasWindow()) {
        WallClock::Set(DateTime::Now(), WallClock::UtcOffset());
    }
}

void Host::OpenServer() {
    if (!standin::IsServerNeeded()) return;
    server_ = std::make_unique<standin::Server>();
    standin::OpenServices(*server_);
}

void Host::OpenDevices() {
    HttpRequest::SetOffline(options_.offline);
    if (!HasWindow()) HttpRequest::SetPatience(kServerPatience);

    Screen::SetSize(options_.width, options_.height);
    if (options_.presentation == Presentation::Headless) return;
    // The display is the process's: a run that follows another in the same process draws on it at its own size.
    if (Display::IsOpen()) {
        Display::Resize(options_.width, options_.height);
    } else {
        Display::Open(
            {.title = "Bowshot", .width = options_.width, .height = options_.height, .offscreen = !HasWindow()});
    }
    if (!HasWindow()) return;
    ReportShownFrames();
    if (!AudioDevice::Open()) Log::Warning("There is no sound device, so the game is silent");
}

void Host::TellLanguageToTheLock() {
    if (!game::GamePlay::isInited) return;
    game::LanguageController& texts = game::LanguageController::Instance();
    const int language = static_cast<int>(texts.currentLanguage);
    if (language == toldLanguage_ || texts.currentLanguage == game::LanguageEnum::none ||
        !texts.HasContent(kSaveInUseKey))
        return;
    toldLanguage_ = language;
    // The English is the refused game's own.
    saveLock_->Tell(texts.currentLanguage == game::LanguageEnum::English ? "" : texts.GetContent(kSaveInUseKey));
}

void Host::LoadFirstScene() {
    if (!Assets::HasScene(options_.firstScene)) {
        throw Error(fmt::format("there is no scene {} in {}", options_.firstScene, Paths::Install()));
    }
    Assets::LoadScene(options_.firstScene)->MakeActive();
}

}  // namespace host
