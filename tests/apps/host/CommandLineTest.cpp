/*
 * Checks that misuse of a command line ends in a single line on stderr that names the option and
 * the value at fault, and in the right exit code. Misused takes the game's own options through
 * CommandLine::Run, while the sample program goes through RunProgram with a plain CLI::App. Both
 * build argv by hand and capture stderr around the run. The last test calls WholeNumberProblem
 * directly for the wording that number options show.
 */
#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "apps/host/CommandLine.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace host {
namespace {

using engine::Files::CreateFolder;
using engine::Files::Write;
using engine::Paths::Data;
using testing::AllOf;
using testing::HasSubstr;

/// Runs a program with the command line of `drive`, which starts the game, and returns what it told the user.
std::string Misused(std::vector<std::string> arguments) {
    // The options and the script path are filled in during parsing, so they have to outlive
    // commandLine.Run, whose callback reads the options.
    HostOptions options;
    std::string script;
    CommandLine commandLine("drive", "Plays the game from a script", options);
    commandLine.AddRequiredFile("script", script, "One command a line");
    arguments.insert(arguments.begin(), "drive");
    // The pointers are taken only after the program name is inserted, since the insertion can move
    // the strings and leave earlier pointers dangling.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());

    // Only one capture of stderr can be open at a time, so each run has to fetch its text before
    // the next one starts.
    testing::internal::CaptureStderr();
    const int exitCode = commandLine.Run(static_cast<int>(argv.size()), argv.data(), [&] { Host host(options); });
    const std::string told = testing::internal::GetCapturedStderr();
    // These checks do not stop the function, so the caller still gets the text to compare when one
    // of them fails.
    EXPECT_NE(exitCode, 0) << told;
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << "one line: " << told;
    return told;
}

TEST(CommandLine, SaysWhichOptionOrValueIsWrong) {
    // The script has to exist, because a missing one is an error of its own, as the missing.drive
    // case shows. With a real file each other case has just one fault.
    const std::string script = Data("play.drive");
    Write(script, "wait 1\n");
    // The folder exists but is empty, so it gets past the check that reports no folder and fails
    // for its lack of content.
    const std::string emptyFolder = Data("nothing-packed");
    CreateFolder(emptyFolder);

    EXPECT_THAT(Misused({"--lang", "xx", script}), AllOf(HasSubstr("no option --lang"), HasSubstr("xx")));
    EXPECT_THAT(Misused({script, "--lang=de"}), AllOf(HasSubstr("no option --lang"), HasSubstr("de")));
    EXPECT_THAT(Misused({"--content-dir", "", script}), AllOf(HasSubstr("--content-dir"), HasSubstr("empty")));
    EXPECT_THAT(Misused({"--content-dir", Data("missing"), script}),
                AllOf(HasSubstr("--content-dir"), HasSubstr(Data("missing")), HasSubstr("no folder")));
    EXPECT_THAT(Misused({"--content-dir", emptyFolder, script}),
                AllOf(HasSubstr("--content-dir " + emptyFolder), HasSubstr("holds no packed content")));
    EXPECT_THAT(Misused({Data("missing.drive")}), AllOf(HasSubstr("script"), HasSubstr(Data("missing.drive"))));
    EXPECT_THAT(Misused({"--data-dir", "", script}), AllOf(HasSubstr("--data-dir"), HasSubstr("empty")));
    // Not the next argument, taken for the folder.
    EXPECT_THAT(Misused({"--data-dir=", script}), AllOf(HasSubstr("--data-dir"), HasSubstr("empty path")));
    EXPECT_THAT(Misused({"--scene", "", script}), AllOf(HasSubstr("--scene"), HasSubstr("empty name")));
    EXPECT_THAT(Misused({"--scene=", script}), AllOf(HasSubstr("--scene"), HasSubstr("empty name")));
    // The last seed is 2 to the power of 64, one more than an unsigned 64-bit number can hold.
    for (const char* seed : {"-1", "1.5", "x", "", "18446744073709551616"}) {
        EXPECT_THAT(Misused({"--seed", seed, script}), AllOf(HasSubstr("--seed"), HasSubstr("whole number"))) << seed;
    }
}

/// A program's own command line: misuse ends with 2, a failure with 1, and the program's own code passes through.
TEST(CommandLine, AProgramsOwnOptionsEndWithTheUsualCodes) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        // Part of the one line expected on stderr; empty when the run must print nothing.
        std::string told;
    };
    // In the second case 4 must not be taken as the value that --count= lacks. The count belongs
    // to the main program, so after part it is unknown. A count of 0 passes the check on the
    // option and fails only in the program's body, hence 1 and not 2.
    const Case cases[] = {
        {{"--count", "3"}, 3, ""},
        {{"--count=", "4"}, 2, "--count"},
        {{"--count", "many"}, 2, "--count"},
        {{"--count", "-1"}, 2, "--count: expected a whole number, 0 or more, not -1"},
        {{"--count", "99999999999"}, 2, "from 0 to 2147483647, not 99999999999"},
        // An option that no check guards takes no empty value either, in a subcommand too.
        {{"part", "--depth="}, 2, "--depth: was given an empty value; sample --help tells what it takes"},
        {{"part", "--depth", ""}, 2, "--depth: was given an empty value"},
        {{"--colour", "red"}, 2, "there is no option --colour (given red); sample --help lists the options"},
        {{"part", "--depth", "2"}, 0, ""},
        {{"part", "--count", "2"}, 2, "no option --count"},
        {{"--count", "0"}, 1, "sample: nothing to count"},
    };
    for (const auto& [given, exitCode, told] : cases) {
        CLI::App app("A sample", "sample");
        int count = 0, depth = 0;
        app.add_option("--count", count)->check(WholeNumber(0));
        app.add_subcommand("part")->add_option("--depth", depth);
        std::vector<std::string> arguments = given;
        arguments.insert(arguments.begin(), "sample");
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());

        testing::internal::CaptureStderr();
        const int ended = RunProgram(app, static_cast<int>(argv.size()), argv.data(), [&] {
            // Asks whether the option was given, not just whether count is 0: part --depth 2
            // leaves count at 0 too and must end with 0.
            if (app.count("--count") && count == 0) throw engine::Error("nothing to count");
            return count;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ended, exitCode) << said;
        EXPECT_THAT(said, HasSubstr(told)) << given.front();
        // Any text contains an empty string, so for a good run it is this count of lines that
        // notices unwanted output.
        EXPECT_EQ(std::ranges::count(said, '\n'), told.empty() ? 0 : 1) << said;
    }
}

TEST(CommandLine, AWholeNumberOutOfBoundsNamesTheBounds) {
    // With this upper bound the message says "0 or more" and leaves the limit out, unless the
    // number is too large, when it names both bounds.
    constexpr int64_t kOpen = std::numeric_limits<int>::max();
    // An empty problem means the text is accepted, and both bounds are inclusive: 3 passes from 0
    // to 3, 4 does not. The 20-digit numbers do not fit in 64 bits, yet must get the same wording
    // as smaller ones on the same side of the range.
    const std::tuple<std::string, int64_t, int64_t, std::string> cases[] = {
        {"3", 0, 3, ""},
        {"2147483647", 0, kOpen, ""},
        {"-1", 0, 3, "expected a whole number from 0 to 3, not -1"},
        {"4", 0, 3, "expected a whole number from 0 to 3, not 4"},
        {"-1", 0, kOpen, "expected a whole number, 0 or more, not -1"},
        {"0", 1, kOpen, "expected a whole number, 1 or more, not 0"},
        {"2.5", 0, kOpen, "expected a whole number, 0 or more, not 2.5"},
        {"", 0, kOpen, "expected a whole number, 0 or more, not an empty value"},
        {"-99999999999999999999", 0, kOpen, "expected a whole number, 0 or more, not -99999999999999999999"},
        // Too large is not "not a whole number".
        {"99999999999999", 0, kOpen, "expected a whole number from 0 to 2147483647, not 99999999999999"},
        {"99999999999999999999", 0, kOpen, "expected a whole number from 0 to 2147483647, not 99999999999999999999"},
    };
    for (const auto& [text, low, high, problem] : cases) {
        EXPECT_EQ(WholeNumberProblem(text, low, high), problem) << text << " from " << low << " to " << high;
    }
}

}  // namespace
}  // namespace host
