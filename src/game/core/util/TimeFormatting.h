#pragma once

#include "game/Prelude.h"

/// Countdown texts in the current language, and conversions of dates. Fractions of a second are dropped, and no time
/// left reads "0". A text that ends before its seconds ends with a space.
namespace game::Util {

/// "26h 02m 05s", "02m 05s" or "05s".
std::string formatDateTime(double seconds);
/// "26h 02m ". The minutes never read less than 01.
std::string formatDateTimeWithoutSec(double seconds);
/// "0d 02h 05m ". The minutes never read less than 01.
std::string formatDateTimeWithOutSecond(double seconds);
/// "00h 02m 05s".
std::string formatDateTimeWithOutDay(double seconds);
/// "1d 02h 05m ", "02h 05m " or "05m ", under a caption if asked.
std::string formatDateTimeToDay(double seconds, bool needTimeText = false);
/// "1d 02h 05m 09s", "02h 05m 09s" or "05m 09s", under a caption if asked.
std::string formatDateTimeDayToSec(double seconds, bool needTimeText = false);
/// "1d 02h 05m 09s", "02h 05m " or "05m 09s", and never less than a minute.
std::string formatDateTimeNew(double seconds);
/// "1d 02h ", "02h 05m " or "05m 09s"; empty when no time is left.
std::string formatDateTimeDayToSecNew(double seconds);

/// Milliseconds from the epoch to a local time.
int64_t ConvertDateTimeToUnixTime(DateTime time);
/// Seconds from the epoch to now. Both clocks take out the device's error once the server's time is known.
int64_t ConvertDateTimeToUnixTime(bool isServerTime);
/// The local time that is so many seconds after the epoch.
DateTime ConvertUnixTimeToDateTime(int64_t seconds);

}  // namespace game::Util
