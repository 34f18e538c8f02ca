#pragma once

#include "game/Prelude.h"

namespace game {

/// A calendar day.
struct TimeOfDay {
    int Year = 1;
    int Month = 1;
    int Day = 1;

    auto operator<=>(const TimeOfDay&) const = default;
};

namespace Util {

/// The midnight that begins the day.
inline DateTime GetDateTime(TimeOfDay day) { return DateTime(day.Year, day.Month, day.Day); }
inline TimeOfDay GetTimeOfDay(DateTime time) { return {time.Year(), time.Month(), time.Day()}; }

}  // namespace Util

/// Whole days; negative when `later` is in fact the earlier one.
inline int operator-(TimeOfDay later, TimeOfDay earlier) {
    return (Util::GetDateTime(later) - Util::GetDateTime(earlier)).Days();
}

}  // namespace game
