#pragma once

#include <string>

/// Names and addresses of downloadable content.
namespace game::HConstant {

/// The folder of everything downloaded, in the player's data.
inline constexpr char GAME_NAME[] = "VLD";
/// The preference that holds the version of the last package update.
inline constexpr char Game_Version[] = "gameVersion";
/// The version of the content that ships with the game.
inline constexpr char PackVersion[] = "1.3.2";

// Files of the package update
inline constexpr char VERSION_TXT[] = "1.0.6";
inline constexpr char FIRST_PACKAGE_FILE_LIST[] = "files.txt";
inline constexpr char UPDATE_RESOURCE_FILE_LIST[] = "hotFiles.txt";

/// Empty until `MyWWWDownloader` has fetched it.
inline std::string SERVIER_GAME_VERSION;

/// The content server, ending with a slash.
std::string LOCALE_ASSETS_BUNDLE_URL_NET();
/// The folder of the skill previews on it.
inline std::string Skill_URL() { return LOCALE_ASSETS_BUNDLE_URL_NET() + "Skill/"; }
/// The server of package updates, ending with a slash.
std::string LOCALE_ASSETS_BUNDLE_URL();
inline std::string GAME_VERSION_URL() { return LOCALE_ASSETS_BUNDLE_URL() + VERSION_TXT; }

}  // namespace game::HConstant
