/*
 * Checks dates as tick counts, their formatting and parsing, calendar arithmetic, and the wall
 * clock that supplies the current time and the local offset. Parsing depends on that clock,
 * because a text with a zone is converted to local time. Tests that need a known offset therefore
 * set the clock first, and the summer time test hands it back to the system.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Error.h"

namespace engine {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    const DateTime date(2024, 3, 5, 22, 30, 15);
    // A tick is 100 nanoseconds, 864'000'000'000 to a day, and 719'162 days lie between year 1 and
    // 1970.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'709'677'815), date);
    EXPECT_EQ(date.DayOfWeek(), Weekday::Tuesday);
    EXPECT_EQ(date.DayOfYear(), 65);
    EXPECT_EQ((date - DateTime::Min()).Days(), 738'949);
    EXPECT_EQ(DateTime::Min().Format(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Max().Format("yy.M.d h tt fff"), "99.12.31 11 PM 999");
    EXPECT_THROW(DateTime(2023, 2, 29), Error);
}

TEST(DateTime, SortableFormMatchesItsPattern) {
    // The sortable form has a shortcut of its own; a pattern with one more letter takes the general road.
    for (const DateTime date : {DateTime::Min(), DateTime::Max(), DateTime(2024, 3, 5, 22, 30, 15),
                                DateTime(987, 10, 9, 7, 5, 3), DateTime(2000, 1, 1, 23, 59, 59).AddDays(0.4)}) {
        // The exclamation mark is copied through as it stands, then cut off before the two results
        // are compared.
        const std::string general = date.Format("yyyy-MM-dd HH:mm:ss!");
        EXPECT_EQ(date.Format(), general.substr(0, general.size() - 1));
    }
    EXPECT_EQ(DateTime::Max().Format(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(987, 10, 9, 7, 5, 3).Format(), "0987-10-09 07:05:03");
}

TEST(DateTime, ArithmeticKeepsToRealDays) {
    // A day the target month lacks becomes that month's last day, and results beyond either end of
    // the range stop at Min or Max.
    EXPECT_EQ(DateTime(2024, 1, 31, 5).AddMonths(1), DateTime(2024, 2, 29, 5));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-0.5), DateTime(2023, 12, 31, 12));
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1e30), DateTime::Max());
}

TEST(DateTime, ParsesTheCommonForms) {
    // With the offset at +2, 20:00Z, 15:00-05:00 and 01:30+0530 on the next day all mean 22:00
    // local. Texts without a zone are taken as local already.
    WallClock::Set(DateTime(2025, 1, 1), TimeSpan::FromHours(2));
    const DateTime expected(2024, 3, 5, 22, 0, 0);
    for (const char* text : {"2024-03-05 22:00:00", " 2024/3/5 22:00 ", "3/5/2024 10:00:00 pm", "2024-03-05T20:00:00Z",
                             "2024-03-05T15:00:00.000-05:00", "2024-03-06T01:30+0530", "2024-03-05    10:00:00PM"}) {
        EXPECT_EQ(DateTime::TryParse(text), expected) << text;
    }
    EXPECT_EQ(DateTime::Parse("1/1/0001 12:00:00 AM"), DateTime::Min());
    // The digits are a decimal fraction, so .25 is 250 milliseconds, not 25.
    EXPECT_EQ(DateTime::Parse("2024-03-05T00:00:00.25").Millisecond(), 250);
    // Several of these sit just past a limit: four spaces before the time are accepted above but
    // five are not, and ten fractional digits are too many.
    for (const char* text : {"", "yesterday", "2024-02-30", "2024-13-01", "2024-03-05 24:00", "2024-03-05x",
                             "2024-03-05     22:00", "2024-03-05 22:000", "2024-03-05 22:00:00.1234567890",
                             "2024-03-05 22:00 +05", "2024-03-05 22:00  PM", "20245-03-05"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(WallClock, MovesOnlyByAdvanceOnceSet) {
    WallClock::Set(DateTime(2025, 3, 1, 23), TimeSpan::FromHours(8));
    WallClock::Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 3, 2, 1));
    // Set takes local time, so UTC is 01:00 less the 8 hours, on the day before.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 3, 1, 17));
}

TEST(WallClock, FollowsTheSystemsSummerTime) {
    // An offset fixed by WallClock::Set knows no summer time, so the clock must follow the system
    // before TZ can matter.
    WallClock::FollowSystem();
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(DateTime(2025, 7, 1, 12).ToLocal().Hour(), 14);
    // The clocks change at 02:00 on this very day, so 01:30 is still winter time, one hour ahead
    // of UTC.
    EXPECT_EQ(DateTime(2025, 3, 30, 1, 30).ToUtc(), DateTime(2025, 3, 30, 0, 30));
}

}  // namespace
}  // namespace engine
