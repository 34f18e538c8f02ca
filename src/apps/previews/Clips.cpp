#include "apps/previews/Clips.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/Files.h"

namespace previews {

using namespace engine;

namespace {

namespace fs = std::filesystem;

/// The names of the clips that the last filming made, one to a line.
constexpr char kMadeFile[] = ".clips";

}  // namespace

std::string ClipName(int skill) { return fmt::format("{}.mp4", skill); }

int64_t KeepClipsOf(const std::string& folder, const std::vector<int>& skills) {
    std::vector<std::string> names;
    for (const int skill : skills) names.push_back(ClipName(skill));
    const std::string madeFile = folder + "/" + kMadeFile;
    if (Files::Exists(madeFile)) {
        for (const std::string& made : Split(Files::ReadText(madeFile), '\n')) {
            // Only a bare file name, so that a damaged list cannot reach out of the folder.
            if (made.empty() || made.find('/') != made.npos || made == "." || made == "..") continue;
            if (std::ranges::find(names, made) != names.end()) continue;
            const fs::path stale = fs::path(folder) / made;
            std::error_code ignored;
            if (fs::is_regular_file(fs::symlink_status(stale, ignored))) fs::remove(stale);
        }
    }
    std::string list;
    int64_t bytes = 0;
    for (const std::string& name : names) {
        list += name + "\n";
        std::error_code missing;
        const uintmax_t size = fs::file_size(fs::path(folder) / name, missing);
        if (!missing) bytes += static_cast<int64_t>(size);
    }
    Files::Write(madeFile, list);
    return bytes;
}

}  // namespace previews
