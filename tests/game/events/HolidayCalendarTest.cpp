/*
 * Checks the holiday calendar for a range of years without launching the whole game. Each case
 * sets the wall clock, initialises the shared HolidaySystem again and asks what runs, so an answer
 * holds until the next start.
 */
#include <gtest/gtest.h>

#include "game/data/enums/RewardEnums.h"
#include "game/events/holiday/HolidaySystem.h"
#include "support/Profile.h"

namespace game {
namespace {

/// The fourth Thursday of November.
DateTime ThanksgivingOf(int year) {
    // In 2025 the month starts on a Saturday, the first Thursday is the 6th, and 21 days later is
    // the 27th.
    DateTime day(year, 11, 1);
    while (day.DayOfWeek() != engine::Weekday::Thursday) day = day.AddDays(1);
    return day.AddDays(21);
}

struct Season {
    HolidayType holiday;
    DateTime (*day)(int year);
};

const Season kSeasons[] = {
    {HolidayType::Halloween, [](int year) { return DateTime(year, 10, 31); }},
    {HolidayType::ThanksgivingDay_2022, ThanksgivingOf},
    {HolidayType::Christmas_2021, [](int year) { return DateTime(year, 12, 25); }},
};

/// Starts the holidays as the game does on that day and hour.
const HolidaySystem& StartOn(DateTime when) {
    // The clock must be set before Init, which works out the holidays from the current date.
    WallClock::Set(when);
    HolidaySystem::Instance().Init(New<AsyncLoadProcess>());
    return HolidaySystem::Instance();
}

class HolidayYear : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        WallClock::Set(DateTime(GetParam(), 1, 2));
        support::StartProfile();
    }
};

TEST_P(HolidayYear, EachHolidayRunsOnItsDayAndIsOverTwoWeeksLater) {
    for (const Season& season : kSeasons) {
        const DateTime day = season.day(GetParam()).AddHours(12);
        SCOPED_TRACE(fmt::format("{} on {}", ToString(season.holiday), day.Format()));
        const HolidaySystem& holidays = StartOn(day);
        EXPECT_TRUE(holidays.IsRunning(season.holiday));
        EXPECT_TRUE(holidays.IsInHoloday(season.holiday)) << "no other holiday runs beside it";
        // This restarts the same instance that the reference above names, so it has to come after
        // the checks for the day itself.
        EXPECT_FALSE(StartOn(day.AddDays(16)).IsRunning(season.holiday));
    }
}

TEST_P(HolidayYear, NoHolidayRunsInSummer) { EXPECT_FALSE(StartOn(DateTime(GetParam(), 7, 1, 12)).isHoliday); }

// The end of the range is excluded, so the last year is 2035.
INSTANTIATE_TEST_SUITE_P(Years, HolidayYear, testing::Range(2025, 2036));

}  // namespace
}  // namespace game
