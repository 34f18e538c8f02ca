#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Type.h"

namespace engine {

/// A length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    static TimeSpan FromDays(double days) { return From(days, kTicksPerDay); }
    static TimeSpan FromHours(double hours) { return From(hours, kTicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return From(minutes, kTicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return From(seconds, kTicksPerSecond); }
    static TimeSpan FromMilliseconds(double milliseconds) { return From(milliseconds, kTicksPerMillisecond); }

    constexpr int64_t Ticks() const { return ticks_; }
    /// The parts as a clock shows them; all are negative in a negative span.
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static TimeSpan From(double count, int64_t ticksEach);

    int64_t ticks_ = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time from year 1 to 9999, in ticks of 100 ns. It does not know whether it is local or UTC. The default
/// is the minimum date, which stands for "unset". Arithmetic stops at the ends of the range.
class DateTime {
public:
    static constexpr std::string_view kSortablePattern = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view kGeneralPattern = "M/d/yyyy h:mm:ss tt";

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    /// Throws when there is no such day or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch();
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static int DaysInMonth(int year, int month);

    /// These read the WallClock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    /// Reads "2024-03-05", "2024/3/5" or "3/5/2024", then an optional time such as " 10:00", "T10:00:00.5" or
    /// " 10:00:00 PM". A time that names its zone ("Z", "+08:00") is converted to local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    /// Runs of y, M, d, H, h, m, s, f (fractions) and t (AM or PM) are replaced; anything else is copied.
    std::string Format(std::string_view pattern = kSortablePattern) const;

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Weekday DayOfWeek() const;
    int DayOfYear() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    /// These take this to be UTC.
    int64_t UnixSeconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond; }
    int64_t UnixMilliseconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond; }
    DateTime ToLocal() const;
    /// Takes this to be local.
    DateTime ToUtc() const;

    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

    constexpr auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    int64_t ticks_ = 0;
};

/// The device's calendar clock. It follows the system until it is set. Any thread may read it.
class WallClock {
public:
    /// Stops the clock at a local time in the given zone; from then on only Advance moves it.
    static void Set(DateTime localNow, TimeSpan utcOffset = {});
    /// Moves a clock that was set, and leaves the system's alone.
    static void Advance(TimeSpan span);
    static void FollowSystem();

    static DateTime UtcNow();
    /// How far local time is ahead of UTC at that moment.
    static TimeSpan UtcOffset(DateTime utc = UtcNow());
};

/// Written as "yyyy-MM-dd HH:mm:ss"; null and an empty text read as the minimum date.
DECLARE_CODEC(DateTime);

}  // namespace engine
