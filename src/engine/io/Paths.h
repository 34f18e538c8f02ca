#pragma once

#include <string>
#include <string_view>

/// Where the game's files are. Folders come without a trailing slash.
namespace engine::Paths {

/// The player's own folder: $XDG_DATA_HOME/bowshot unless overridden. Writing a file there creates it.
std::string Data();
std::string Data(std::string_view relative);
/// An empty folder ends the override.
void SetData(const std::string& folder);

/// What ships with the game: the folder "content" beside the executable unless overridden.
std::string Install();
std::string Install(std::string_view relative);
/// An empty folder ends the override.
void SetInstall(const std::string& folder);

/// Whether a path from outside, appended to a folder, names something in that folder: it is not empty, not absolute and
/// has no "..".
bool StaysInside(std::string_view relative);

}  // namespace engine::Paths
