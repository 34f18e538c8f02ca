/*
 * Resolves the data and install folders afresh on each call, so an override counts from the next
 * call on. The two-argument-free forms give the folder, and the others join a relative path to it
 * unchecked; a path from outside needs StaysInside first. The overrides are plain shared state,
 * and an empty one means that there is none.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine::Paths {
namespace {

namespace fs = std::filesystem;

std::string dataOverride;
std::string installOverride;

// The empty part adds a trailing slash, which parent_path then takes off: "/a/b" and "/a/b/" both
// become "/a/b".
std::string Normalized(const std::string& folder) {
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

fs::path DataHome() {
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home) return home;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
    throw Error("There is no place for the player's data: neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace

std::string Data() { return dataOverride.empty() ? (DataHome() / "bowshot").string() : dataOverride; }

std::string Data(std::string_view relative) { return fmt::format("{}/{}", Data(), relative); }

void SetData(const std::string& folder) { dataOverride = folder.empty() ? "" : Normalized(folder); }

std::string Install() {
    static const std::string besideExecutable = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    return installOverride.empty() ? besideExecutable : installOverride;
}

std::string Install(std::string_view relative) { return fmt::format("{}/{}", Install(), relative); }

void SetInstall(const std::string& folder) { installOverride = folder.empty() ? "" : Normalized(folder); }

bool StaysInside(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != relative.npos) return false;
    // Whole parts are compared, so "a..b" passes and "a/../b" does not.
    return !Split(relative, '/').Contains("..");
}

}  // namespace engine::Paths
