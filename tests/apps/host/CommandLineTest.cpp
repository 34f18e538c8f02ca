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
    HostOptions options;
    std::string script;
    CommandLine commandLine("drive", "Plays the game from a script", options);
    commandLine.AddRequiredFile("script", script, "One command a line");
    arguments.insert(arguments.begin(), "drive");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());

    testing::internal::CaptureStderr();
    const int exitCode = commandLine.Run(static_cast<int>(argv.size()), argv.data(), [&] { Host host(options); });
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(exitCode, 0) << told;
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << "one line: " << told;
    return told;
}

TEST(CommandLine, SaysWhichOptionOrValueIsWrong) {
    const std::string script = Data("play.drive");
    Write(script, "wait 1\n");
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
    for (const char* seed : {"-1", "1.5", "x", "", "18446744073709551616"}) {
        EXPECT_THAT(Misused({"--seed", seed, script}), AllOf(HasSubstr("--seed"), HasSubstr("whole number"))) << seed;
    }
}

/// A program's own command line: misuse ends with 2, a failure with 1, and the program's own code passes through.
TEST(CommandLine, AProgramsOwnOptionsEndWithTheUsualCodes) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string told;
    };
    const Case cases[] = {
        {{"--count", "3"}, 3, ""},
        {{"--count=", "4"}, 2, "--count"},
        {{"--count", "many"}, 2, "--count"},
        {{"--count", "-1"}, 2, "--count"},
        {{"--colour", "red"}, 2, "there is no option --colour (given red); sample --help lists the options"},
        {{"part", "--depth", "2"}, 0, ""},
        {{"part", "--count", "2"}, 2, "no option --count"},
        {{"--count", "0"}, 1, "sample: nothing to count"},
    };
    for (const auto& [given, exitCode, told] : cases) {
        CLI::App app("A sample", "sample");
        int count = 0, depth = 0;
        app.add_option("--count", count)->check(CLI::NonNegativeNumber);
        app.add_subcommand("part")->add_option("--depth", depth);
        std::vector<std::string> arguments = given;
        arguments.insert(arguments.begin(), "sample");
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());

        testing::internal::CaptureStderr();
        const int ended = RunProgram(app, static_cast<int>(argv.size()), argv.data(), [&] {
            if (app.count("--count") && count == 0) throw engine::Error("nothing to count");
            return count;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ended, exitCode) << said;
        EXPECT_THAT(said, HasSubstr(told)) << given.front();
        EXPECT_EQ(std::ranges::count(said, '\n'), told.empty() ? 0 : 1) << said;
    }
}

}  // namespace
}  // namespace host
