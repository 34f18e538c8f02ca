#pragma once

#include <string>
#include <string_view>

/// The packed form in which a cloud archive travels: gzip, then Base64.
namespace game::CompressTools {

std::string CompressString(std::string_view text);
/// Throws on malformed input.
std::string DecompressString(std::string_view packed);

}  // namespace game::CompressTools
