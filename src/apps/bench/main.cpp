#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/bench/LandingFigures.h"
#include "apps/bench/SkillFigures.h"
#include "apps/host/HugePages.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace {

using bench::Measurement;

void PrintFigures(const Measurement& measurement) {
    const std::vector<double> values = measurement.run().values;
    if (values.size() != measurement.names.size()) throw engine::Error("a measurement needs one value for each name");
    if (engine::Errors::Any()) return;
    for (size_t index = 0; index < values.size(); ++index) {
        fmt::print("{} {}\n", measurement.names[index], engine::ToText(values[index], "0.###"));
    }
}

/// A child process keeps one measurement's singletons, memory and crashes from the others.
bool RunInChildProcess(const Measurement& measurement) {
    std::string dataFolder = std::filesystem::temp_directory_path() / "bowshot-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data())) throw engine::Error("cannot create " + dataFolder);

    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
        engine::Guard("a measurement", [&] { PrintFigures(measurement); });
        std::fflush(stdout);
        std::_Exit(engine::Errors::Any() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    const bool succeeded = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    std::filesystem::remove_all(dataFolder);
    return succeeded;
}

void RunMatching(const std::string& filter) {
    const auto matches = [&](const std::string& name) { return engine::Contains(name, filter); };
    bool foundAny = false;
    std::vector<std::string> failed;
    for (const Measurement& measurement : Measurement::All()) {
        if (std::ranges::none_of(measurement.names, matches)) continue;
        foundAny = true;
        if (!RunInChildProcess(measurement)) failed.push_back(measurement.names.front());
    }
    if (!foundAny) throw engine::Error(fmt::format("no figure has \"{}\" in its name", filter));
    if (!failed.empty()) throw engine::Error("could not measure " + engine::Join(failed, ", "));
}

/// In this process, so that a profiler sees it without following children.
void RunFight(const std::function<std::vector<double>()>& frames) {
    std::string dataFolder = std::filesystem::temp_directory_path() / "bowshot-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data())) throw engine::Error("cannot create " + dataFolder);
    setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
    std::vector<double> values;
    engine::Guard("a fight", [&] { values = frames(); });
    std::filesystem::remove_all(dataFolder);
    if (values.empty()) throw engine::Error("the fight could not be measured");
    fmt::print("frame_ms {}\n", engine::ToText(values[0], "0.###"));
    if (values.size() > 1) fmt::print("frame_ms_p99 {}\n", engine::ToText(values[1], "0.###"));
}

}  // namespace

int main(int argc, char** argv) {
    host::UseHugePages();
    std::string filter;
    int fighters = 0;
    CLI::App app("Measures the game's speed and prints one \"name value\" line for each figure.");
    app.add_option("filter", filter, "Measure only the figures whose name contains this");
    app.add_option("--fight", fighters,
                   "Only time the frames of a fight of this many soldiers, in this process, for a profiler");
    bool skills = false;
    app.add_flag("--skills", skills, "Only time the frames of 30 soldiers against the cards at work, in this process");
    bool plain = false;
    app.add_flag("--plain", plain, "With --skills, the same frames without the cards");
    std::string landing;
    app.add_option(
           "--landing", landing,
           "Only time the frames of the landing's horde and its skills beside 30 soldiers (horde), or of the 30 "
           "alone (plain), in this process")
        ->check(CLI::IsMember({"horde", "plain"}));
    CLI11_PARSE(app, argc, argv);
    try {
        if (fighters > 0) {
            RunFight([&] { return bench::FightingFrames(fighters); });
        } else if (!landing.empty()) {
            RunFight([&] { return std::vector<double>{bench::LandingFrameMs(landing == "horde")}; });
        } else if (skills) {
            RunFight([&] { return bench::SkillFrames(!plain); });
        } else {
            RunMatching(filter);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
