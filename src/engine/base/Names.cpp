/*
 * Cuts a comma-separated declaration into trimmed names, as views into the caller's text, which
 * must outlive them.
 */
#include "engine/base/Names.h"

#include <algorithm>

namespace engine::detail {

std::string_view TrimSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitDeclaration(std::string_view declaration) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start < declaration.size();) {
        // Without a further comma the part runs to the end, and the next start ends the loop. "a,
        // , b" gives "a" and "b".
        const size_t end = std::min(declaration.find(',', start), declaration.size());
        const std::string_view part = TrimSpaces(declaration.substr(start, end - start));
        if (!part.empty()) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

}  // namespace engine::detail
