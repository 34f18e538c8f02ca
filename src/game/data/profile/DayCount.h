#pragma once

#include "game/Prelude.h"

namespace game {

/// How often something happened on one day, as the profile stores it: "ticks of the day|count".
struct DayCount {
    DateTime day;
    int count = 0;

    /// Empty or malformed text counts nothing, on the minimum date.
    static DayCount Parse(std::string_view text);
    std::string ToText() const { return Format("{0}|{1}", day.Ticks(), count); }
};

}  // namespace game
