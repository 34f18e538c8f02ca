#pragma once

#include "engine/io/Paths.h"
#include "game/Prelude.h"

/// Where downloaded content lives.
// TODO(resources): the other paths, the network state and the file helpers
namespace game::HUtils {

/// The platform whose bundles the game downloads.
inline std::string GetPlatform() { return "Android"; }
/// Ends with a slash.
inline std::string DataPathWithPlatform() { return Paths::Data(fmt::format("VLD/{}/", GetPlatform())); }

}  // namespace game::HUtils
