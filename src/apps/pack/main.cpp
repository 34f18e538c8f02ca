/*
 * Reads the command line, packs the content folder into the output folder and prints the problems
 * found. The option checks run while parsing; the default cache folder depends on the output, so
 * it is worked out and checked only in the callback.
 */
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "apps/host/CommandLine.h"
#include "apps/pack/Packer.h"

namespace {

/// The game reads the settings first and refuses content without them, so a folder without them holds no content.
constexpr char kSettingsFile[] = "settings.json";

// By CLI11's convention an empty string means that the value is valid, and other text is the
// error.
CLI::Validator ContentSource() {
    return CLI::Validator(
        [](const std::string& path) -> std::string {
            // With an error code the checks return false instead of throwing when a path cannot be
            // examined.
            std::error_code ignored;
            if (!std::filesystem::is_directory(path, ignored)) return fmt::format("{} is no folder", path);
            if (std::filesystem::is_regular_file(std::filesystem::path(path) / kSettingsFile, ignored)) return "";
            return fmt::format("{} holds no {}, so it is no content folder: give it the content/ folder", path,
                               kSettingsFile);
        },
        "FOLDER");
}

}  // namespace

int main(int argc, char** argv) {
    pack::Options options;
    CLI::App app("Compiles the game's content.", "pack");
    app.add_option("source", options.source, "The content folder")->required()->check(ContentSource());
    app.add_option("output", options.output, "The folder that the game reads")
        ->required()
        ->check(host::FolderToWrite("the folder that the game reads, which is made if it is missing"));
    app.add_option("--cache", options.cache, "Where to keep earlier results (default: OUTPUT-cache)")
        ->check(host::FolderToWrite("a folder for earlier results, which is made if it is missing"));
    return host::RunProgram(app, argc, argv, [&] {
        if (options.cache.empty()) {
            // The output "out" gives "out-cache". This path never went through the option's check,
            // hence the one below.
            options.cache = options.output + "-cache";
            std::error_code ignored;
            if (std::filesystem::exists(options.cache, ignored) &&
                !std::filesystem::is_directory(options.cache, ignored)) {
                throw CLI::ValidationError(
                    "output", fmt::format("the cache beside it, {}, is a file; give --cache a folder", options.cache));
            }
        }
        pack::Report report = pack::Pack(options);
        for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
        // One problem is enough for a failing exit code, so scripts can tell.
        return report.problems.empty() ? 0 : 1;
    });
}
