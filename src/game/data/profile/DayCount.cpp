/*
 * Splits stored text at the bars and reads the day and count from the first two parts, ignoring
 * further ones.
 */
#include "game/data/profile/DayCount.h"

#include "game/core/util/Parsing.h"

namespace game {

DayCount DayCount::Parse(std::string_view text) {
    const List<std::string> parts = Split(text, '|');
    if (parts.Count() < 2) return {};
    return {DateTime(Util::ToLong(parts[0])), Util::ToInt(parts[1])};
}

}  // namespace game
