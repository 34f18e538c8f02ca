#pragma once

#include <string_view>

namespace pack {

/// Whether a name or path fits a pattern, ignoring case. `*` stands for any text without a slash and `**` for any text.
/// `firstStar` receives what the first of them stood for.
bool Matches(std::string_view pattern, std::string_view text, std::string_view* firstStar = nullptr);

}  // namespace pack
