#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "apps/pack/Packer.h"

int main(int argc, char** argv) {
    pack::Options options;
    CLI::App app("Compiles the game's content.");
    app.add_option("source", options.source, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "The folder that the game reads")->required();
    app.add_option("--cache", options.cache, "Where to keep earlier results (default: OUTPUT-cache)");
    CLI11_PARSE(app, argc, argv);
    if (options.cache.empty()) options.cache = options.output + "-cache";

    try {
        pack::Report report = pack::Pack(options);
        for (const std::string& problem : report.problems) fmt::print(stderr, "{}\n", problem);
        return report.problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack: {}\n", error.what());
        return 1;
    }
}
