#pragma once

#include <string_view>

namespace game {

/// Servers and saved games compare versions by their digits read as one number, so a release must raise that number.
inline constexpr std::string_view kAppVersion = "1.0.0";

}  // namespace game
