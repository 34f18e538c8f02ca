#include <sys/wait.h>
#include <unistd.h>

#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ui/framework/UIController.h"

namespace {

bool IsAtHub() { return game::UIController::Instance().CurrentWinName() == game::WinName::SubpageUI; }

/// The hub is up, with nothing covering it or holding the input.
bool IsHubTakingInput() {
    const game::UIController& windows = game::UIController::Instance();
    return windows.IsOpen(game::WinName::SubpageUI) && !windows.isLoading && !windows.isFreezed();
}

void ReachHub(host::Host& host) {
    while (!IsAtHub()) host.Step();
}

/// From nothing loaded to the hub, on the save that an earlier run has left.
FIGURE(boot_ms) {
    const pid_t firstRun = bench::ForkChild();
    if (firstRun == 0) {
        {
            host::Host firstRun({});
            ReachHub(firstRun);
        }
        _exit(0);
    }
    bench::WaitForChild(firstRun);

    std::optional<host::Host> host;
    return bench::ElapsedSeconds([&] { ReachHub(host.emplace(host::HostOptions())); }) * 1000;
}

/// A newcomer's first start as the game's window runs it, frames in real time and drawn at the window's size, but
/// offscreen: from nothing loaded to the first frame of the hub that takes input.
FIGURE(offscreen_boot_ms) {
    const host::HostOptions window{.presentation = host::Presentation::Offscreen};
    std::optional<host::Host> host;
    return bench::ElapsedSeconds([&] { host.emplace(window).PlayUntil(IsHubTakingInput); }) * 1000;
}

}  // namespace
