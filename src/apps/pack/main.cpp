#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "apps/host/CommandLine.h"
#include "apps/pack/Packer.h"

namespace {

/// The game reads the settings first and refuses content without them, so a folder without them holds no content.
constexpr char kSettingsFile[] = "settings.json";

CLI::Validator ContentSource() {
    return CLI::Validator(
        [](const std::string& path) -> std::string {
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
    app.add_option("output", options.output, "The folder that the game reads")->required();
    app.add_option("--cache", options.cache, "Where to keep earlier results (default: OUTPUT-cache)");
    return host::RunProgram(app, argc, argv, [&] {
        if (options.cache.empty()) options.cache = options.output + "-cache";
        pack::Report report = pack::Pack(options);
        for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
        return report.problems.empty() ? 0 : 1;
    });
}
