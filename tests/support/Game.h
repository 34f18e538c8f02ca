#pragma once

#include <functional>
#include <optional>

#include "apps/drive/Driver.h"
#include "game/ui/framework/UIController.h"
#include "support/Frames.h"

namespace support {

/// Boots the real game, without a display, as far as the menu. To change `options` or prepare a save first, override
/// `SetUp` and call `Launch` at its end. Look at the screen with the functions of `drive/Sight.h`.
class GameTest : public testing::Test {
protected:
    host::HostOptions options{.date = engine::DateTime(2025, 3, 1, 12)};
    /// Without, every tutorial ends unseen as soon as it would start, as for a player who has been through them.
    bool tutorials = false;
    std::optional<host::Host> host;
    std::optional<drive::Driver> driver;

    void SetUp() override { Launch(); }
    void Launch();
    /// `Launch` for a player whom the stand-in server knows by `token`, once the game has the server's time: the
    /// boards, rank lists and seasons answer him.
    void LaunchSignedIn(const std::string& token);
    /// Plays an earlier run on this test's data folder, in a process of its own, started by `launch` (by default
    /// `Launch`). Only before the test's own launch: a process with the game's threads cannot be forked safely.
    void EarlierRun(const std::function<void()>& play, const std::function<void()>& launch = {});

    static game::UIController& Windows() { return game::UIController::Instance(); }
    /// Opens a full window or a pop-up, whichever it is, and waits until it has opened.
    void Open(game::WinName name, engine::Args args = {});
    template <game::WindowArgs T>
    void Open(const T& args) {
        Open(args.window, args.Pack());
    }
    /// Runs frames until no window is moving and input is free.
    void Settle();
    /// These also settle.
    void Tap(const std::string& widget);
    void PressBack();

    /// Does nothing unless the environment variable SHOTS names a folder. Then it writes <name>-<size>.png there, for
    /// each size in SHOT_SIZES ("1280x640,960x720"; by default the first of these).
    void Shot(const std::string& name);
};

}  // namespace support
