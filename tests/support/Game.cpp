/*
 * Boots the game inside the test process and plays it through a driver that steps frames, taps
 * widgets and takes pictures. A launch builds `host` first and `driver` on top of it. Opening a
 * window, a tap and a key press each end in a wait, so that the next action finds the game ready.
 */
#include "support/Game.h"

#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "game/app/GamePlay.h"
#include "game/app/LoginState.h"
#include "game/app/ProgressTipTools.h"
#include "game/core/time/NetTimeService.h"
#include "game/guide/GuideSystem.h"
#include "support/Network.h"

namespace support {

using namespace engine;

namespace {

const char* ShotFolder() { return std::getenv("SHOTS"); }

}  // namespace

void GameTest::Launch() {
    if (ShotFolder()) options.presentation = host::Presentation::Offscreen;
    game::GuideSystem::guideTrigger = tutorials;
    driver.emplace(host.emplace(options));
    if (!driver->WaitUntil([] { return game::GamePlay::isInited; })) {
        throw Error("start-up is stuck at " + game::ProgressTipTools::Instance().CurrentTip());
    }
    Settle();
}

void GameTest::LaunchSignedIn(const std::string& token) {
    KnowTokenAtTheStandIn(token, "7");
    Launch();
    // A failed assertion returns from this function only: `ServerToken` then stays unset while the
    // caller goes on.
    ASSERT_TRUE(RunUntilAnswered([] { return game::NetTimeService::Instance().IsServerTime; }));
    game::LoginState::Instance().ServerToken = token;
}

void GameTest::EarlierRun(const std::function<void()>& play, const std::function<void()>& launch) {
    const auto run = [&] {
        launch ? launch() : Launch();
        Guard("an earlier run", play);
        // The parent process sees only the exit code, so failures and collected errors are folded
        // into it. `_Exit` runs no destructors, hence the resets by hand, the driver before the
        // host it was built on.
        const bool isClean = !HasFailure() && Errors::Take().empty();
        driver.reset();
        host.reset();
        std::_Exit(isClean ? 0 : 1);
    };
    ASSERT_EXIT(run(), testing::ExitedWithCode(0), "");
}

void GameTest::Open(game::WinName name, Args args) {
    if (Windows().ConfigOf(name).IsPopup()) {
        Windows().PopupWin(name, std::move(args));
    } else {
        Windows().OpenWin(name, game::OpenFlag::Ignore, std::move(args));
    }
    driver->WaitForWindow(ToString(name));
}

void GameTest::Settle() {
    // One opening may hand over to the next with a free frame between them.
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    const auto isSettled = [&] {
        // Checks that read free, free, frozen count 1, 2, 0. Four free ones in a row must then
        // follow, since 4 is the first count above 3.
        quiet = Windows().isFreezed() ? 0 : quiet + 1;
        return quiet > kQuietFrames;
    };
    if (!driver->WaitUntil(isSettled)) throw Error("the input stays frozen");
}

void GameTest::Tap(const std::string& widget) {
    driver->Tap(widget);
    Settle();
}

void GameTest::PressBack() {
    driver->PressKey(Key::Escape);
    Settle();
}

void GameTest::Shot(const std::string& name) {
    if (!ShotFolder()) return;
    Files::CreateFolder(ShotFolder());
    const char* sizes = std::getenv("SHOT_SIZES");
    for (const std::string& size : Split(sizes ? sizes : "1280x640", ',')) {
        // For the name "menu", "1280x640" splits into 1280 and 640 and ends up in
        // menu-1280x640.png.
        const List<std::string> sides = Split(size, 'x');
        Display::Resize(std::stoi(sides[0]), std::stoi(sides[1]));
        driver->Step();
        driver->Shot(fmt::format("{}/{}-{}.png", ShotFolder(), name, size));
    }
    Display::Resize(options.width, options.height);
    driver->Step();
}

}  // namespace support
