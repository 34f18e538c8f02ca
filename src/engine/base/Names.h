#pragma once

#include <string_view>
#include <vector>

/// Reading the name lists that the reflection macros capture from source.
namespace engine::detail {

std::string_view TrimSpaces(std::string_view text);
/// The trimmed, non-empty parts between commas.
std::vector<std::string_view> SplitDeclaration(std::string_view declaration);

}  // namespace engine::detail
