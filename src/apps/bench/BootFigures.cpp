#include <sys/wait.h>
#include <unistd.h>

#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ui/framework/UIController.h"

namespace {

void ReachHub(host::Host& host) {
    const game::UIController& windows = game::UIController::Instance();
    while (windows.CurrentWinName() != game::WinName::SubpageUI) host.Step();
}

/// From nothing loaded to the hub, on the save that an earlier run has left.
FIGURE(boot_ms) {
    if (fork() == 0) {
        {
            host::Host firstRun({});
            ReachHub(firstRun);
        }
        _exit(0);
    }
    wait(nullptr);

    std::optional<host::Host> host;
    return bench::ElapsedSeconds([&] { ReachHub(host.emplace(host::HostOptions())); }) * 1000;
}

}  // namespace
