/*
 * Builds countdown texts by splitting a number of seconds into units once, in Duration, and
 * joining translated pieces. Each formatter first handles the case where no time is left and then
 * chooses which units to show. The formatters differ in whether days are folded into hours,
 * whether zero units appear and whether seconds are shown. The date conversions at the end are
 * independent of them.
 */
#include "game/core/util/TimeFormatting.h"

#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"

namespace game::Util {
namespace {

constexpr const char* kNoTimeLeft = "0";

/// A number of seconds, split into units.
struct Duration {
    // Anything under 1, negatives and NaN included, becomes 0 and so counts as over. The upper cap
    // keeps the cast in range, since converting a double too large for int64_t is undefined.
    explicit Duration(double total) : Duration(static_cast<int64_t>(total >= 1 ? Min(total, 1e15) : 0)) {}
    // 93909 seconds give 1 day, 26 total hours, 2 hours, 5 minutes and 9 seconds.
    explicit Duration(int64_t total)
        : isOver(total == 0),
          days(total / 86400),
          totalHours(total / 3600),
          hours(totalHours % 24),
          minutes(total / 60 % 60),
          seconds(total % 60) {}

    bool isOver;
    // totalHours must stay declared before hours: members are initialised in declaration order,
    // and hours is computed from it.
    int64_t days, totalHours, hours, minutes, seconds;
};

std::string Days(int64_t count) { return ToText(count) + Tr("Member10") + " "; }
std::string Hours(int64_t count) { return ToText(count, "d2") + Tr("mp28") + " "; }
std::string Minutes(int64_t count) { return ToText(count, "d2") + Tr("mp29") + " "; }
std::string Seconds(int64_t count) { return ToText(count, "d2") + Tr("mp30"); }

/// From the largest unit that is not zero down to the minutes.
std::string DownToMinutes(const Duration& time) {
    std::string text;
    if (time.days > 0) text += Days(time.days);
    // Tests the total, not the hours within the day, so that a day and five minutes reads "1d 00h
    // 05m " and not "1d 05m ".
    if (time.totalHours > 0) text += Hours(time.hours);
    return text + Minutes(time.minutes);
}

std::string Caption(bool wanted, std::string_view key) { return wanted ? Tr(key) + ":\n" : ""; }

}  // namespace

std::string formatDateTime(double seconds) {
    const Duration time(seconds);
    if (time.isOver) return kNoTimeLeft;
    if (time.totalHours > 0) return formatDateTimeWithOutDay(seconds);
    return (time.minutes > 0 ? Minutes(time.minutes) : "") + Seconds(time.seconds);
}

std::string formatDateTimeWithoutSec(double seconds) {
    const Duration time(seconds);
    if (time.isOver) return kNoTimeLeft;
    // Hours are not wrapped at 24. The minimum applies to the minutes alone, so 30 seconds read
    // "00h 01m " and exactly one hour reads "01h 01m ".
    return Hours(time.totalHours) + Minutes(Max(time.minutes, 1));
}

std::string formatDateTimeWithOutSecond(double seconds) {
    const Duration time(seconds);
    if (time.isOver) return kNoTimeLeft;
    return Days(time.days) + Hours(time.hours) + Minutes(Max(time.minutes, 1));
}

std::string formatDateTimeWithOutDay(double seconds) {
    const Duration time(seconds);
    if (time.isOver) return kNoTimeLeft;
    return Hours(time.totalHours) + Minutes(time.minutes) + Seconds(time.seconds);
}

std::string formatDateTimeToDay(double seconds, bool needTimeText) {
    const Duration time(seconds);
    if (time.isOver) return kNoTimeLeft;
    return Caption(needTimeText, "mp41") + DownToMinutes(time);
}

std::string formatDateTimeDayToSec(double seconds, bool needTimeText) {
    const Duration time(seconds);
    if (time.isOver) return kNoTimeLeft;
    return Caption(needTimeText, "bank14") + DownToMinutes(time) + Seconds(time.seconds);
}

std::string formatDateTimeNew(double seconds) {
    const Duration time(seconds);
    if (time.isOver) return kNoTimeLeft;
    // Between an hour and a day the seconds are left out; longer and shorter times go on to the
    // form with seconds.
    if (time.days == 0 && time.hours > 0) return DownToMinutes(time);
    // 30 seconds read "01m 00s". The check for no time left has to come before this, or a finished
    // countdown would show a minute.
    return formatDateTimeDayToSec(Max(seconds, 60));
}

std::string formatDateTimeDayToSecNew(double seconds) {
    const Duration time(seconds);
    if (time.isOver) return "";
    if (time.days > 0) return Days(time.days) + Hours(time.hours);
    // No full day is left at this point, so zero hours means less than an hour, and only then are
    // seconds added.
    return DownToMinutes(time) + (time.hours > 0 ? "" : Seconds(time.seconds));
}

int64_t ConvertDateTimeToUnixTime(DateTime time) { return time.ToUtc().UnixMilliseconds(); }

int64_t ConvertDateTimeToUnixTime(bool isServerTime) {
    return (isServerTime ? TimeUtil::GetServerTimeNow(true, true) : TimeUtil::GetUtcTimeNow()).UnixSeconds();
}

// Takes seconds, as the bool overload above returns them. The DateTime overload returns
// milliseconds, which must be divided by 1000 first.
DateTime ConvertUnixTimeToDateTime(int64_t seconds) { return DateTime::FromUnixSeconds(seconds).ToLocal(); }

}  // namespace game::Util
