/*
 * Compares letter by letter up to the first star, then tries ever longer texts for it and calls
 * itself on the rest.
 */
#include "apps/pack/source/Pattern.h"

#include <cctype>

namespace pack {

bool Matches(std::string_view pattern, std::string_view text, std::string_view* firstStar) {
    for (; !pattern.starts_with('*'); pattern.remove_prefix(1), text.remove_prefix(1)) {
        if (pattern.empty() || text.empty()) return pattern.empty() && text.empty();
        if (std::tolower(static_cast<unsigned char>(pattern[0])) != std::tolower(static_cast<unsigned char>(text[0]))) {
            return false;
        }
    }
    bool crossesFolders = pattern.starts_with("**");
    pattern.remove_prefix(crossesFolders ? 2 : 1);
    size_t longest = crossesFolders ? text.size() : std::min(text.find('/'), text.size());
    for (size_t length = 0; length <= longest; ++length) {
        if (!Matches(pattern, text.substr(length))) continue;
        // The inner calls pass no pointer, so only the first star is reported, with the shortest
        // text that fits.
        if (firstStar) *firstStar = text.substr(0, length);
        return true;
    }
    return false;
}

}  // namespace pack
