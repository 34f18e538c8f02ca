#pragma once

#include "game/Prelude.h"

/// The time as the server sees it. "Corrected" times have the device clock's error taken out, so that setting the
/// device forward earns nothing; until a server time arrives they are the device's own.
namespace game::TimeUtil {

/// Whether a server time was ever received.
inline bool IsSync = false;

/// Forgets the server's time, as a process that has heard none: the corrected times are the device's own again.
void ForgetServerTime();
/// Takes the server's UTC time as text; throws when it is no date.
void SetServerTs(std::string_view strTime);
void SetServerTS(int64_t sts);

/// The device's local or UTC time, corrected if `realtime`.
DateTime GetServerTimeNow(bool realtime = true, bool isUseUtc = false);
inline DateTime GetLocalTimeNow(bool realtime = false, bool isUseUtc = false) {
    return GetServerTimeNow(realtime, isUseUtc);
}
inline DateTime GetUtcTimeNow() { return GetServerTimeNow(true, true); }
inline DateTime GetDateTimeWithTimeZoneOffset(int offsetSec) { return GetUtcTimeNow().AddSeconds(offsetSec); }
inline int GetDayOfYear() { return GetUtcTimeNow().DayOfYear(); }
inline int GetDayOfMonth() { return GetUtcTimeNow().Day(); }
inline int GetMonth() { return GetUtcTimeNow().Month(); }

// Unix seconds

inline DateTime GetServerTS(int64_t sts) { return DateTime::FromUnixSeconds(sts); }
inline double GetTotalSecound(DateTime time) { return (time - DateTime::UnixEpoch()).TotalSeconds(); }
/// Corrected.
inline double GetLocalTS() { return GetTotalSecound(GetUtcTimeNow()); }
/// 1 when `sts` is past, -1 when it is still to come, else 0.
int CompareLocalTimeTs(int64_t sts);
inline TimeSpan GetTimeSpanUtcNow(int64_t since1970SecUtc) { return GetUtcTimeNow() - GetServerTS(since1970SecUtc); }
/// The seconds left of a period, between 0 and its length.
double GetRemainTimeWithSince1970SecUtc(int64_t since1970SecUtc, double expireSec);
/// Whether the device's calendar date is later than that moment's.
bool IsOverDayFromTime(int64_t time);

// Ranges, ends included, in local time: corrected if `useUtc`. With `isCheckServer` they are false until `IsSync`.

bool GetIsTimeIn(DateTime timeStart, DateTime timeEnd, bool useUtc, bool isCheckServer);
bool GetIsTimeAfter(DateTime timeStart, bool useUtc, bool isCheckServer);
/// Answers once; with `isStrongNet` only after the server's time is known or has failed.
void GetIsTimeIn(DateTime timeStart, DateTime timeEnd, const Completion<bool>& act_result, bool isStrongNet);

// Text

/// Reads year, month, day, hour, minute and second between `splitChar`s.
DateTime Format(std::string_view strTime, char splitChar);
/// "1:05"
std::string ToDateTime(float time);
/// "01:02:05"
std::string GetRefreshTime(double time);

}  // namespace game::TimeUtil
