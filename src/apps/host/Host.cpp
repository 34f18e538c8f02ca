#include "apps/host/Host.h"

#include <chrono>
#include <random>
#include <thread>

#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/input/EventPump.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "game/app/GamePlay.h"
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

/// Sleeps out what is left of a frame, and returns how long the frame has taken.
double FinishFrame(Clock::time_point& frameStart, int framesPerSecond) {
    if (framesPerSecond > 0) std::this_thread::sleep_until(frameStart + RealSeconds(1.0 / framesPerSecond));
    const Clock::time_point began = std::exchange(frameStart, Clock::now());
    return RealSeconds(frameStart - began).count();
}

void RunFrame(float seconds) {
    FrameLoop::Step(seconds);
    // Otherwise the player would be left on the loading screen.
    if (!game::GamePlay::startUpFailure.empty()) throw Error(game::GamePlay::startUpFailure);
}

}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {
    OpenFolders();
    SetClockAndChance();
    OpenServer();
    OpenDevices();
    sdk_ = std::make_unique<standin::DeviceSdk>();
    if (!options_.firstScene.empty()) LoadFirstScene();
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
}

void Host::Play() {
    EventPump events;
    Clock::time_point frameStart = Clock::now();
    while (!FrameLoop::IsQuitRequested()) {
        const int rate = events.IsInBackground() ? kBackgroundPollsPerSecond : Time::FrameRateCap();
        const double seconds = FinishFrame(frameStart, rate);
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        events.Pump();
        AudioDevice::SetSuspended(events.IsInBackground());
        if (!events.IsInBackground()) RunFrame(static_cast<float>(seconds));
        // They are in the log, and a player's run goes on.
        Errors::Take();
    }
}

void Host::OpenFolders() {
    if (!options_.contentFolder.empty()) Paths::SetInstall(options_.contentFolder);
    if (!options_.dataFolder.empty()) Paths::SetData(options_.dataFolder);
    Files::CreateFolder(Paths::Data());
    if (access(Paths::Data().c_str(), W_OK | X_OK) != 0)
        throw Error("cannot write to the data folder " + Paths::Data());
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
    Display::Open({.title = "Bowshot", .width = options_.width, .height = options_.height, .offscreen = !HasWindow()});
    if (HasWindow() && !AudioDevice::Open()) Log::Warning("There is no sound device, so the game is silent");
}

void Host::LoadFirstScene() {
    if (!Assets::HasScene(options_.firstScene)) {
        throw Error(fmt::format("there is no scene {} in {}", options_.firstScene, Paths::Install()));
    }
    Assets::LoadScene(options_.firstScene)->MakeActive();
}

}  // namespace host
