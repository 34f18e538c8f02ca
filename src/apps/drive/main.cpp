/*
 * Plays the game from a script given on the command line. The options are parsed first, then the
 * script is read and checked, and only then is a host started for the driver to run it on.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "apps/drive/Driver.h"
#include "apps/drive/Script.h"
#include "apps/host/CommandLine.h"
#include "apps/host/TemporaryFolder.h"
#include "engine/io/Files.h"

namespace {

void Play(const std::string& scriptFile, host::HostOptions options) {
    const drive::Script script(scriptFile, engine::Files::ReadText(scriptFile));
    // Keeps a script that was given no data folder away from the player's own.
    std::optional<host::TemporaryFolder> scratch;
    // `scratch` is declared outside the block below, so the folder outlives every host that uses
    // it, restarts included.
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace("bowshot-drive").Path();
    {
        std::optional<host::Host> host(std::in_place, options);
        int restarts = 0;
        const auto startAgain = [&]() -> host::Host& {
            // The calendar goes on from where the last run left it, and chance takes a new turn.
            host::HostOptions again = options;
            // Read before the running host is destroyed.
            again.date = engine::DateTime::Now();
            // With seed 7 the restarts get 8, 9 and so on; without a seed they get 1, 2.
            again.seed = options.seed.value_or(0) + ++restarts;
            host.reset();
            return host.emplace(again);
        };
        drive::Driver driver(*host, startAgain);
        script.Run(driver);
    }
    // Comes after the block has destroyed driver and host, so errors reported while they shut down
    // count too.
    drive::ThrowReportedErrors();
}

}  // namespace

int main(int argc, char** argv) {
    host::HostOptions options;
    std::string scriptFile;
    bool render = false;

    host::CommandLine commandLine("drive", "Plays the game from a script of these commands:\n" + drive::CommandList(),
                                  options);
    commandLine.AddFlag("--render", render, "Allow screenshots");
    commandLine.AddRequiredFile("script", scriptFile, "One command a line");
    return commandLine.Run(argc, argv, [&] {
        if (render) options.presentation = host::Presentation::Offscreen;
        Play(scriptFile, options);
    });
}
