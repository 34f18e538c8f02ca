/*
 * Reads the command line, then either times one fight in this process or runs the measurements
 * whose figure names match the filter. Each of those runs in a forked child with a data folder of
 * its own; the child prints its figures itself, and the parent learns from its exit code only
 * whether it succeeded. The three kinds of fight share one path, which takes the frames as a
 * function and prints one or two figures. The scratch root has to be set before either path asks
 * for a scratch folder.
 */
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/bench/LandingFigures.h"
#include "apps/bench/SkillFigures.h"
#include "apps/host/HugePages.h"
#include "apps/host/TemporaryFolder.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace {

using bench::Measurement;

/// As the game's own programs end when their options are wrong.
constexpr int kMisused = 2;

void PrintFigures(const Measurement& measurement) {
    // Values pair with names by position, so a count that differs is refused before anything is
    // printed.
    const std::vector<double> values = measurement.run().values;
    if (values.size() != measurement.names.size()) throw engine::Error("a measurement needs one value for each name");
    if (engine::Errors::Any()) return;
    for (size_t index = 0; index < values.size(); ++index) {
        fmt::print("{} {}\n", measurement.names[index], bench::FigureText(values[index]));
    }
}

/// A child process keeps one measurement's singletons, memory and crashes from the others.
bool RunInChildProcess(const Measurement& measurement) {
    // Made before the fork, so that the parent knows the path and can remove the folder even after
    // a child that crashed.
    const std::string dataFolder = bench::NewScratchFolder("data");
    const pid_t child = bench::ForkChild();
    if (child == 0) {
        // Set in the child alone and before the measurement runs; the parent's environment stays
        // as it was.
        setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
        engine::Guard("a measurement", [&] { PrintFigures(measurement); });
        // _Exit flushes no stdio buffers, so figures still waiting there, as when the output is a
        // pipe, would be lost without this.
        std::fflush(stdout);
        std::_Exit(engine::Errors::Any() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    const bool succeeded = child > 0 && bench::WaitForChild(child) == 0;
    std::filesystem::remove_all(dataFolder);
    return succeeded;
}

// A failed measurement does not stop those after it; the failures are gathered and thrown together
// at the end, each under its first name.
void RunMatching(const std::string& filter) {
    const auto matches = [&](const std::string& name) { return bench::IsAskedFor(name, filter); };
    bool foundAny = false;
    std::vector<std::string> failed;
    for (const Measurement& measurement : Measurement::All()) {
        // One matching name is enough to run the whole measurement, which then prints all its
        // figures, those that do not match included.
        if (std::ranges::none_of(measurement.names, matches)) continue;
        foundAny = true;
        if (!RunInChildProcess(measurement)) failed.push_back(measurement.names.front());
    }
    if (!foundAny) throw engine::Error(fmt::format("no figure's name matches \"{}\"", filter));
    if (!failed.empty()) throw engine::Error("could not measure " + engine::Join(failed, ", "));
}

/// In this process, so that a profiler sees it without following children.
void RunFight(const std::function<std::vector<double>()>& frames) {
    const std::string dataFolder = bench::NewScratchFolder("data");
    setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
    std::vector<double> values;
    // If the frames throw, the assignment never happens and the values stay empty, which is
    // reported below once the folder is gone.
    engine::Guard("a fight", [&] { values = frames(); });
    std::filesystem::remove_all(dataFolder);
    if (values.empty()) throw engine::Error("the fight could not be measured");
    fmt::print("frame_ms {}\n", bench::FigureText(values[0]));
    if (values.size() > 1) fmt::print("frame_ms_p99 {}\n", bench::FigureText(values[1]));
}

/// A filter that is a regular expression.
const CLI::Validator kPattern(
    [](const std::string& filter) -> std::string {
        try {
            // Built only to see whether it throws; to CLI11 an empty string means valid, any other
            // is the message.
            std::regex(filter, std::regex::ECMAScript);
            return "";
        } catch (const std::regex_error& error) {
            return fmt::format("\"{}\" is no regular expression: {}", filter, error.what());
        }
    },
    "REGEX");

}  // namespace

int main(int argc, char** argv) {
    host::UseHugePages();
    std::string filter;
    int fighters = 0;
    CLI::App app("Measures the game's speed and prints one \"name value\" line for each figure.", "bench");
    app.add_option("filter", filter,
                   "Measure only the figures whose name this regular expression matches somewhere: ^boot_ms$ for "
                   "that one alone")
        ->check(kPattern);
    CLI::Option* fight = app.add_option(
        "--fight", fighters, "Only time the frames of a fight of this many soldiers, in this process, for a profiler");
    fight->check(CLI::Validator(
        [](const std::string& count) -> std::string {
            int soldiers = 0;
            // Parsing stops at the first character that is no digit: "30x" gives 30 but leaves the
            // end short of the text, and so is refused.
            const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), soldiers);
            if (error == std::errc() && end == count.data() + count.size() && soldiers > 0) return "";
            return "a fight needs a whole number of soldiers, 1 or more, not " + count;
        },
        "COUNT"));
    bool skills = false;
    CLI::Option* skillsFlag = app.add_flag(
        "--skills", skills, "Only time the frames of 30 soldiers against the cards at work, in this process");
    bool plain = false;
    app.add_flag("--plain", plain, "With --skills, the same frames without the cards")->needs(skillsFlag);
    std::string landing;
    CLI::Option* landingOption =
        app.add_option("--landing", landing,
                       "Only time the frames of the landing's horde and its skills beside 30 soldiers (horde), or of "
                       "the 30 alone (plain), in this process")
            ->check(CLI::IsMember({"horde", "plain"}));
    // These three pairs leave room for at most one kind of fight on a command line.
    fight->excludes(skillsFlag)->excludes(landingOption);
    skillsFlag->excludes(landingOption);
    try {
        app.parse(argc, argv);
        if (!filter.empty() && (fight->count() || skills || landingOption->count()))
            throw CLI::ValidationError("filter",
                                       "a filter chooses among all the figures; --fight, --skills and "
                                       "--landing time one fight alone");
    } catch (const CLI::Success& help) {
        // CLI::Success is itself a ParseError, so it must be caught first, or --help would end as
        // misuse with code 2.
        return app.exit(help);
    } catch (const CLI::ParseError& misuse) {
        fmt::print(stderr, "bench: {}\n", misuse.what());
        return kMisused;
    }
    try {
        const host::TemporaryFolder scratch("bowshot-bench");
        bench::SetScratchRoot(scratch.Path());
        // Zero means that --fight was not given, since its check refuses 0.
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
