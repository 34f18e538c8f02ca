#pragma once

#include "game/Prelude.h"

/// Where downloaded content lives, whether the network is there, and the stored versions.
namespace game::HUtils {

/// The platform whose bundles the game downloads.
inline std::string GetPlatform() { return "Android"; }

// These end with a slash.
std::string DataPathWithOutPlatform();
std::string DataPathWithPlatform();
std::string AppContentPath();

/// Says nothing of whether a server answers.
bool isNetworking();
/// A computer's connection counts as a local network, never as carrier data.
inline bool IsWifi() { return isNetworking(); }
inline bool IsMobileData() { return false; }

bool IsExit(const std::string& file);
/// 32 lower-case hexadecimal digits. Throws when the file cannot be read.
std::string md5file(const std::string& file);

void SetLocalGameVersion(std::string_view version);
std::optional<std::string> GetLocalGameVersion();
inline bool IsFirstRunGame() { return !GetLocalGameVersion(); }
/// The text of the unpacked version file.
std::optional<std::string> GetCurrentGameVersion();
bool isVersionChanged();
/// Whether the first two numbers differ.
bool IsVersionChangeBig(std::string_view serverVersion, std::string_view localVersion);

}  // namespace game::HUtils
