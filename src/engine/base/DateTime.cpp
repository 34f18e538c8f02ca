#include "engine/base/DateTime.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <regex>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kFractionDigits = 7;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

constexpr int64_t kFollowsSystem = -1;
std::atomic<int64_t> setUtcTicks = kFollowsSystem;
std::atomic<int64_t> setOffsetTicks = 0;

chrono::sys_days DayOf(DateTime date) {
    return chrono::sys_days(chrono::days(date.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

chrono::year_month_day CalendarOf(DateTime date) { return DayOf(date); }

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
        case 'y': return padded(length <= 2 ? date.Year() % 100 : date.Year());
        case 'M': return padded(date.Month());
        case 'd': return padded(date.Day());
        case 'H': return padded(date.Hour());
        case 'h': return padded((date.Hour() + 11) % 12 + 1);
        case 'm': return padded(date.Minute());
        case 's': return padded(date.Second());
        case 'f': return ToText(date.Ticks() % TimeSpan::kTicksPerSecond, "d7").substr(0, length);
        case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, length);
        default: return std::string(length, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::From(double count, int64_t ticksEach) {
    if (std::isnan(count)) throw Error("a time span must be a number");
    // Whole units are scaled as integers, since a double cannot hold every tick of a long span.
    const auto longest = static_cast<double>(kMaxTicks / ticksEach + 1);
    double whole = 0;
    const double fraction = std::modf(Clamp(count, -longest, longest), &whole);
    return TimeSpan(static_cast<int64_t>(whole) * ticksEach + std::llround(fraction * static_cast<double>(ticksEach)));
}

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

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    enum Group { First = 1, Second, Third, Hour, Minute, Seconds, Fraction, Half, Zone, Sign, ZoneHour, ZoneMinute };
    static const std::regex form(R"((\d{1,4})[-/.](\d{1,2})[-/.](\d{1,4}))"
                                 R"((?:(?:T| {1,4})(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,9}))?)?)"
                                 R"( ?([AP]M)? ?(Z|([-+])(\d\d):?(\d\d))?)?)");
    const std::string tidied = ToUpper(Trim(text));
    std::smatch match;
    if (!std::regex_match(tidied, match, form)) return std::nullopt;
    const auto number = [&](Group group) { return match[group].matched ? std::stoi(match[group]) : 0; };

    int hour = number(Hour);
    if (match[Half].matched && hour <= 12) hour = hour % 12 + (match[Half] == "PM" ? 12 : 0);
    const auto compose = [&](Group year, Group month, Group day) {
        return TryCompose(number(year), number(month), number(day), hour, number(Minute), number(Seconds));
    };
    auto date = match.length(First) > 2 ? compose(First, Second, Third) : compose(Third, First, Second);
    if (!date) return std::nullopt;

    *date += TimeSpan(ParseInt(PadRight(match.str(Fraction), kFractionDigits, '0').substr(0, kFractionDigits)));
    if (!match[Zone].matched) return date;
    const TimeSpan offset(number(ZoneHour), number(ZoneMinute), 0);
    return (*date - (match[Sign] == "-" ? -offset : offset)).ToLocal();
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
        const size_t run = engine::Min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += PrintField(*this, pattern[0], static_cast<int>(run));
        pattern.remove_prefix(run);
    }
    return text;
}

int DateTime::Year() const { return int{CalendarOf(*this).year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarOf(*this).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarOf(*this).day()}); }
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding()); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::ToLocal() const { return *this + WallClock::UtcOffset(*this); }

DateTime DateTime::ToUtc() const {
    // The offset depends on the answer, which matters within hours of a change to or from summer time.
    const DateTime estimate = *this - WallClock::UtcOffset(*this);
    return *this - WallClock::UtcOffset(estimate);
}

DateTime DateTime::AddMonths(int months) const {
    const int64_t monthIndex = int64_t{Year()} * 12 + Month() - 1 + months;
    const auto year = static_cast<int>(monthIndex / 12);
    if (year < 1) return Min();
    if (year > kLastYear) return Max();
    const int month = static_cast<int>(monthIndex % 12) + 1;
    return DateTime(year, month, engine::Min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const { return AddMonths(Clamp(years, -kLastYear, kLastYear) * 12); }

void WallClock::Set(DateTime localNow, TimeSpan utcOffset) {
    setOffsetTicks = utcOffset.Ticks();
    setUtcTicks = (localNow - utcOffset).Ticks();
}

void WallClock::Advance(TimeSpan span) {
    if (setUtcTicks != kFollowsSystem) setUtcTicks = (UtcNow() + span).Ticks();
}

void WallClock::FollowSystem() { setUtcTicks = kFollowsSystem; }

DateTime WallClock::UtcNow() {
    if (const int64_t ticks = setUtcTicks; ticks != kFollowsSystem) return DateTime(ticks);
    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

TimeSpan WallClock::UtcOffset(DateTime utc) {
    if (setUtcTicks != kFollowsSystem) return TimeSpan(setOffsetTicks);
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

Json Codec<DateTime>::Write(const DateTime& value) { return value.Format(); }

DateTime Codec<DateTime>::Read(const Json& json) {
    return json.IsNull() || json.AsString().empty() ? DateTime::Min() : DateTime::Parse(json.AsString());
}

}  // namespace engine
