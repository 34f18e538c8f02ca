/*
 * Corrects the device's clock by a single offset, taken when a server time arrives, and builds the
 * comparisons, ranges and texts on it. The offset applies to local and UTC time alike, as it
 * measures the clock's error and not the time zone.
 */
#include "game/core/time/TimeUtil.h"

#include "game/core/time/NetTimeService.h"

namespace game::TimeUtil {
namespace {

/// Whole seconds by which the device is ahead of the server.
int64_t _serverOffset = 0;

void SetServerTime(DateTime serverUtc) {
    IsSync = true;
    // With the device at 12:00:10 and the server at 12:00:00 this is 10, which `GetServerTimeNow`
    // takes off again. Fractions are cut towards zero.
    _serverOffset = static_cast<int64_t>((DateTime::UtcNow() - serverUtc).TotalSeconds());
}

}  // namespace

void ForgetServerTime() {
    IsSync = false;
    _serverOffset = 0;
}

void SetServerTs(std::string_view strTime) { SetServerTime(DateTime::Parse(strTime)); }

void SetServerTS(int64_t sts) { SetServerTime(GetServerTS(sts)); }

DateTime GetServerTimeNow(bool realtime, bool isUseUtc) {
    const DateTime device = isUseUtc ? DateTime::UtcNow() : DateTime::Now();
    return realtime ? device.AddSeconds(static_cast<double>(-_serverOffset)) : device;
}

int CompareLocalTimeTs(int64_t sts) {
    const int64_t now = GetUtcTimeNow().UnixSeconds();
    return (sts < now) - (sts > now);
}

double GetRemainTimeWithSince1970SecUtc(int64_t since1970SecUtc, double expireSec) {
    const double elapsed = GetTimeSpanUtcNow(since1970SecUtc).TotalSeconds();
    // For a length of 60 begun at 1000, the time 1045 leaves 15 and 1100 leaves 0. A start still
    // to come leaves the full 60.
    return elapsed <= 0 ? expireSec : std::max(expireSec - elapsed, 0.0);
}

bool IsOverDayFromTime(int64_t time) { return DateTime::Today() > GetServerTS(time).Date(); }

bool GetIsTimeIn(DateTime timeStart, DateTime timeEnd, bool useUtc, bool isCheckServer) {
    return GetIsTimeAfter(timeStart, useUtc, isCheckServer) && GetLocalTimeNow(useUtc) <= timeEnd;
}

bool GetIsTimeAfter(DateTime timeStart, bool useUtc, bool isCheckServer) {
    return (IsSync || !isCheckServer) && GetLocalTimeNow(useUtc) >= timeStart;
}

void GetIsTimeIn(DateTime timeStart, DateTime timeEnd, const Completion<bool>& act_result, bool isStrongNet) {
    // Captured by value, because the answer may come after this call has returned. The text is
    // ignored: the range is checked against the clock at that moment, and `IsSync` is set before
    // `NetTimeService` calls its waiters.
    const auto answer = [=](const std::string&) { act_result(GetIsTimeIn(timeStart, timeEnd, false, true)); };
    if (!isStrongNet) return answer({});
    NetTimeService::Instance().GetNetTime(answer, [=](const std::string&) { act_result(false); });
}

DateTime Format(std::string_view strTime, char splitChar) {
    if (strTime.empty()) throw Error("strTime is not time string is null");
    List<int> parts;
    for (const std::string& part : Split(strTime, splitChar)) parts.Add(ParseInt(part));
    // The text must have at least six parts; further ones are ignored.
    return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

std::string ToDateTime(float time) {
    const int seconds = static_cast<int>(time);
    // Minutes are not carried into hours: 3725 gives "62:05".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string GetRefreshTime(double time) {
    // A time already past shows as "00:00:00". Hours run on beyond a day, so 90000 gives
    // "25:00:00".
    const auto seconds = static_cast<int64_t>(std::max(time, 0.0));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace game::TimeUtil
