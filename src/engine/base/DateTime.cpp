/*
 * Does calendar arithmetic on ticks counted from the start of year 1, leaving the calendar's rules
 * to std::chrono. Parsing splits a text into parts, checks and composes them into a DateTime, then
 * adds the fraction and applies the zone. Local time comes from WallClock, whose state is two
 * atomics: a set time, or a mark that the system's clock is followed, and the offset that goes
 * with a set time.
 */
#include "engine/base/DateTime.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// One tick is the seventh decimal of a second. When reading, ".5" is padded to 5000000 ticks, and
// digits past the seventh are dropped.
constexpr int kFractionDigits = 7;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
// The last tick of year 9999: the days of years 1 to 9999, less one tick.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

// Cannot be mistaken for a set time, because a DateTime holds no negative ticks.
constexpr int64_t kFollowsSystem = -1;
std::atomic<int64_t> setUtcTicks = kFollowsSystem;
std::atomic<int64_t> setOffsetTicks = 0;

// The division drops the time of day. Days before 1970 come out negative, as sys_days expects.
chrono::sys_days DayOf(DateTime date) {
    return chrono::sys_days(chrono::days(date.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

chrono::year_month_day CalendarOf(DateTime date) { return DayOf(date); }

/// The parts of a date's text, each empty where the text has none.
struct DateParts {
    // These are views into the text that was read, or literals, so that text must outlive them.
    std::string_view first, second, third, hour, minute, seconds, fraction, half, zone, sign, zoneHour, zoneMinute;
};

/// Reads a text from its start, a part at a time.
class DateReader {
public:
    explicit DateReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    bool Take(char wanted) {
        if (AtEnd() || text_[at_] != wanted) return false;
        ++at_;
        return true;
    }
    /// One of `choices`, or nothing.
    std::string_view TakeOneOf(std::string_view choices) {
        if (AtEnd() || choices.find(text_[at_]) == std::string_view::npos) return {};
        return text_.substr(at_++, 1);
    }
    /// All the digits that follow, when they are `least` to `most` of them; nothing is taken otherwise.
    std::optional<std::string_view> Digits(size_t least, size_t most) {
        // The whole run is measured before it is judged: with at most 2 allowed, "2024" is refused
        // rather than read as "20", and the position stays put.
        size_t end = at_;
        while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
        const size_t count = end - at_;
        if (count < least || count > most) return std::nullopt;
        return text_.substr(std::exchange(at_, end), count);
    }
    /// Exactly `count` digits, whatever follows them.
    std::optional<std::string_view> ExactDigits(size_t count) {
        // Needed for zones such as "+0800", where the hour and minute stand together and Digits
        // would refuse the run of four.
        for (size_t index = at_; index < at_ + count; ++index) {
            if (index >= text_.size() || text_[index] < '0' || text_[index] > '9') return std::nullopt;
        }
        return text_.substr(std::exchange(at_, at_ + count), count);
    }
    size_t Spaces() {
        const size_t begin = at_;
        while (Take(' ')) {
        }
        return at_ - begin;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

/// A date in three numbers, then perhaps a time of day with its half and its zone: "2024-03-05",
/// "3/5/2024 10:00:00 PM", "2024-03-05T15:00:00.000-05:00". Each number takes all the digits that stand together.
std::optional<DateParts> ReadDateParts(std::string_view text) {
    DateReader reader(text);
    DateParts parts;
    const auto digits = [&](std::string_view& part, size_t least, size_t most) {
        const std::optional<std::string_view> read = reader.Digits(least, most);
        if (read) part = *read;
        return read.has_value();
    };
    constexpr std::string_view kDateSeparators = "-/.";
    if (!digits(parts.first, 1, 4) || reader.TakeOneOf(kDateSeparators).empty() || !digits(parts.second, 1, 2) ||
        reader.TakeOneOf(kDateSeparators).empty() || !digits(parts.third, 1, 4)) {
        return std::nullopt;
    }
    if (reader.AtEnd()) return parts;

    constexpr size_t kMostSpacesBeforeTime = 4;
    // Either a "T" or one to four spaces must part the date from the time.
    if (!reader.Take('T')) {
        const size_t spaces = reader.Spaces();
        if (spaces == 0 || spaces > kMostSpacesBeforeTime) return std::nullopt;
    }
    if (!digits(parts.hour, 1, 2) || !reader.Take(':') || !digits(parts.minute, 1, 2)) return std::nullopt;
    if (reader.Take(':')) {
        if (!digits(parts.seconds, 1, 2)) return std::nullopt;
        if (reader.Take('.') && !digits(parts.fraction, 1, 9)) return std::nullopt;
    }
    // A single space is optional here and again before the zone, so the result is ignored.
    reader.Take(' ');
    if (const std::string_view half = reader.TakeOneOf("AP"); !half.empty()) {
        if (!reader.Take('M')) return std::nullopt;
        parts.half = half == "A" ? "AM" : "PM";
    }
    reader.Take(' ');
    if (reader.Take('Z')) {
        parts.zone = "Z";
    } else if (parts.sign = reader.TakeOneOf("+-"); !parts.sign.empty()) {
        const std::optional<std::string_view> zoneHour = reader.ExactDigits(2);
        if (!zoneHour) return std::nullopt;
        reader.Take(':');
        const std::optional<std::string_view> zoneMinute = reader.ExactDigits(2);
        if (!zoneMinute) return std::nullopt;
        parts.zoneHour = *zoneHour;
        parts.zoneMinute = *zoneMinute;
        // A zone that is not empty tells TryParse to convert. For "Z" the sign and the numbers
        // stay empty, which reads as an offset of zero.
        parts.zone = parts.sign;
    }
    // Anything left over refuses the whole text instead of being ignored.
    if (!reader.AtEnd()) return std::nullopt;
    return parts;
}

// Returns nothing unless the day and time exist; a second of 60 is refused. The order of the
// checks matters: DaysInMonth is reached once the year and month are known to be in range.
std::optional<DateTime> TryCompose(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const bool isDay =
        within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month));
    if (!isDay || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::sys_days days = chrono::year(year) / month / day;
    return DateTime::UnixEpoch().AddDays(static_cast<double>(days.time_since_epoch().count())) +
           TimeSpan(hour, minute, second);
}

std::string PrintField(DateTime date, char letter, int length) {
    const auto padded = [length](int64_t number) { return PadLeft(std::to_string(number), length, '0'); };
    switch (letter) {
        // One or two letters print the year's last two digits, so 2024 gives "24"; longer runs
        // print the full year.
        case 'y': return padded(length <= 2 ? date.Year() % 100 : date.Year());
        case 'M': return padded(date.Month());
        case 'd': return padded(date.Day());
        case 'H': return padded(date.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return padded((date.Hour() + 11) % 12 + 1);
        case 'm': return padded(date.Minute());
        case 's': return padded(date.Second());
        // The fraction is cut, not rounded, and a run longer than seven letters still gives seven
        // digits.
        case 'f': return ToText(date.Ticks() % TimeSpan::kTicksPerSecond, "d7").substr(0, length);
        case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, length);
        default: return std::string(length, letter);
    }
}

}  // namespace

// Splits the count into whole units and a fraction: 1.5 seconds is 1 * 10000000 + 5000000 ticks.
// The clamp, just beyond the length of the whole calendar, keeps the conversion to integers from
// overflowing, even for an infinite count.
TimeSpan TimeSpan::From(double count, int64_t ticksEach) {
    if (std::isnan(count)) throw Error("a time span must be a number");
    // Whole units are scaled as integers, since a double cannot hold every tick of a long span.
    const auto longest = static_cast<double>(kMaxTicks / ticksEach + 1);
    double whole = 0;
    const double fraction = std::modf(Clamp(count, -longest, longest), &whole);
    return TimeSpan(static_cast<int64_t>(whole) * ticksEach + std::llround(fraction * static_cast<double>(ticksEach)));
}

// Adding and subtracting spans both end here, so this clamp is what stops them at the ends of the
// range.
DateTime::DateTime(int64_t ticks) : ticks_(Clamp(ticks, 0, kMaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = TryCompose(year, month, day, hour, minute, second);
    if (!date)
        throw Error(engine::Format("{0}-{1}-{2} {3}:{4}:{5} is not a date", year, month, day, hour, minute, second));
    *this = *date;
}

DateTime DateTime::Max() { return DateTime(kMaxTicks); }
DateTime DateTime::UnixEpoch() { return DateTime(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay); }
DateTime DateTime::FromUnixSeconds(int64_t seconds) { return UnixEpoch().AddSeconds(static_cast<double>(seconds)); }

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

// The month must be from 1 to 12. Leap years are covered: February 2024 gives 29.
int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // The parts are views into this string, so it needs a name and must live until they are used.
    // Upper case lets the reader look for just "T", "AM", "PM" and "Z".
    const std::string tidied = ToUpper(Trim(text));
    const std::optional<DateParts> parts = ReadDateParts(tidied);
    if (!parts) return std::nullopt;
    const auto number = [](std::string_view digits) { return digits.empty() ? 0 : ParseInt(digits); };

    int hour = number(parts->hour);
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 is already on the
    // 24-hour clock and is kept.
    if (!parts->half.empty() && hour <= 12) hour = hour % 12 + (parts->half == "PM" ? 12 : 0);
    const auto compose = [&](std::string_view year, std::string_view month, std::string_view day) {
        return TryCompose(number(year), number(month), number(day), hour, number(parts->minute),
                          number(parts->seconds));
    };
    // A first number of three or four digits is the year; otherwise the order is month, day, year.
    // The year is taken as written, so "3/5/24" lies in year 24.
    auto date = parts->first.size() > 2 ? compose(parts->first, parts->second, parts->third)
                                        : compose(parts->third, parts->first, parts->second);
    if (!date) return std::nullopt;

    *date += TimeSpan(ParseInt(PadRight(parts->fraction, kFractionDigits, '0').substr(0, kFractionDigits)));
    if (parts->zone.empty()) return date;
    const TimeSpan offset(number(parts->zoneHour), number(parts->zoneMinute), 0);
    // Taking the offset away gives UTC: 10:00+08:00 is 02:00 UTC, which then becomes local time.
    return (*date - (parts->sign == "-" ? -offset : offset)).ToLocal();
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto date = TryParse(text)) return *date;
    throw Error(engine::Format("\"{0}\" is not a date", text));
}

std::string DateTime::Format(std::string_view pattern) const {
    // Every saved date takes this form, so it skips the pattern's parsing and reads the calendar once.
    if (pattern == kSortablePattern) {
        const chrono::year_month_day calendar = CalendarOf(*this);
        const TimeSpan time = TimeOfDay();
        std::string text(kSortablePattern.size(), '\0');
        // Fills the digits from right to left, so a short number gets leading zeros: 5 in two
        // digits gives "05".
        const auto put = [&text](size_t at, int number, int digits) {
            for (size_t index = at + digits; index > at; number /= 10)
                text[--index] = static_cast<char>('0' + number % 10);
        };
        put(0, int{calendar.year()}, 4);
        text[4] = '-';
        put(5, static_cast<int>(unsigned{calendar.month()}), 2);
        text[7] = '-';
        put(8, static_cast<int>(unsigned{calendar.day()}), 2);
        text[10] = ' ';
        put(11, time.Hours(), 2);
        text[13] = ':';
        put(14, time.Minutes(), 2);
        text[16] = ':';
        put(17, time.Seconds(), 2);
        return text;
    }
    std::string text;
    while (!pattern.empty()) {
        // The last run has no different character after it, so the search gives npos and Min
        // brings that back to the length. The prefix engine:: is needed because DateTime::Min
        // hides the free function.
        const size_t run = engine::Min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += PrintField(*this, pattern[0], static_cast<int>(run));
        pattern.remove_prefix(run);
    }
    return text;
}

int DateTime::Year() const { return int{CalendarOf(*this).year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarOf(*this).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarOf(*this).day()}); }
// c_encoding counts from Sunday as 0, the same order as Weekday, so that enum must not be
// reordered.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding()); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::ToLocal() const { return *this + WallClock::UtcOffset(*this); }

DateTime DateTime::ToUtc() const {
    // The offset depends on the answer, which matters within hours of a change to or from summer time.
    const DateTime estimate = *this - WallClock::UtcOffset(*this);
    return *this - WallClock::UtcOffset(estimate);
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from zero so that years carry over: January 2024 less one month is 24287,
    // which is 2023 * 12 + 11, so December 2023.
    const int64_t monthIndex = int64_t{Year()} * 12 + Month() - 1 + months;
    const auto year = static_cast<int>(monthIndex / 12);
    // Leaving here also keeps a negative index away from the remainder below.
    if (year < 1) return Min();
    if (year > kLastYear) return Max();
    const int month = static_cast<int>(monthIndex % 12) + 1;
    // January 31 plus one month is February 29 in 2024. The time of day is added separately, since
    // the constructor takes whole seconds and would lose the fraction.
    return DateTime(year, month, engine::Min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

// The clamp keeps the product within an int and changes no result, as 9999 years either way
// already leaves the range.
DateTime DateTime::AddYears(int years) const { return AddMonths(Clamp(years, -kLastYear, kLastYear) * 12); }

void WallClock::Set(DateTime localNow, TimeSpan utcOffset) {
    // The offset is stored first, so a thread that sees the clock change from following the system
    // to being set also finds its offset.
    setOffsetTicks = utcOffset.Ticks();
    setUtcTicks = (localNow - utcOffset).Ticks();
}

void WallClock::Advance(TimeSpan span) {
    // Going through DateTime clamps the sum, so moving far back cannot produce the value of
    // kFollowsSystem.
    if (setUtcTicks != kFollowsSystem) setUtcTicks = (UtcNow() + span).Ticks();
}

// The old offset may stay, since UtcOffset ignores it while the system is followed.
void WallClock::FollowSystem() { setUtcTicks = kFollowsSystem; }

DateTime WallClock::UtcNow() {
    // A single load serves both the test and the result, so a change by another thread cannot come
    // between them.
    if (const int64_t ticks = setUtcTicks; ticks != kFollowsSystem) return DateTime(ticks);
    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

TimeSpan WallClock::UtcOffset(DateTime utc) {
    if (setUtcTicks != kFollowsSystem) return TimeSpan(setOffsetTicks);
    // The system is asked about the given moment, not the present one, so the offset includes
    // summer time where it applied then.
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

// The default pattern ends at seconds, so a fraction of a second is not saved.
Json Codec<DateTime>::Write(const DateTime& value) { return value.Format(); }

DateTime Codec<DateTime>::Read(const Json& json) {
    return json.IsNull() || json.AsString().empty() ? DateTime::Min() : DateTime::Parse(json.AsString());
}

}  // namespace engine
