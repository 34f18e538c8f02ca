/*
 * Fetches the time over HTTP, hands it to `TimeUtil` and then answers whoever waited for it. When
 * online, `Init` and every return from the background go through `GetServerTime` and `Fetch` to
 * `OnReply`, which branches into success or failure. `_isSuc` stays true once a fetch has worked,
 * so later askers are answered from the corrected clock, while `IsServerTime` drops to false as
 * each new fetch starts.
 */
#include "game/core/time/NetTimeService.h"

#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "game/app/GameHooks.h"
#include "game/core/GameDebug.h"
#include "game/core/time/TimeUtil.h"

namespace game {
namespace {

constexpr float kTimeoutSeconds = 5;

std::string CorrectedNowText() { return TimeUtil::GetLocalTimeNow(true).Format(DateTime::kGeneralPattern); }

/// The reply's time as text; empty when it holds no date.
std::string CurrentTimeOf(const std::string& reply) {
    // The date is checked here because `TimeUtil::SetServerTs` throws on text that holds none.
    const Json json = Json::TryParse(reply);
    const Json* data = json.Find("data");
    const Json* time = data ? data->Find("currentTime") : nullptr;
    return time && DateTime::TryParse(time->ToText()) ? time->ToText() : "";
}

}  // namespace

void NetTimeService::Init(const Ref<AsyncLoadProcess>& step) {
    process = step;
    process->Reset();
    if (HttpRequest::IsOffline()) {
        CompleteStep();
    } else {
        GetServerTime();
    }
    // Removed before it is added, so that a repeated `Init` still leads to one fetch per return.
    GameHooks::OnBackApplication -= {this, &NetTimeService::GetServerTime};
    GameHooks::OnBackApplication += {this, &NetTimeService::GetServerTime};
}

void NetTimeService::GetServerTime() {
    IsServerTime = false;
    coroutine.Stop();
    coroutine = StartRoutine(Fetch());
}

Routine NetTimeService::Fetch() {
    co_await NextFrame();
    if (HttpRequest::IsOffline()) co_return CompleteStep();

    const Ref<HttpRequest> request = New<HttpRequest>(Settings::GetString("server.timeUrl"));
    request->timeoutSeconds = kTimeoutSeconds;
    request->Send({this, &NetTimeService::OnReply});
}

void NetTimeService::OnReply(const Ref<HttpRequest>& request) {
    // First, so that no listener's error can hold up start-up.
    CompleteStep();
    if (!request->Succeeded()) return OnGetTimeFail(request->ErrorText());
    const std::string currentTime = CurrentTimeOf(request->Body());
    if (currentTime.empty()) return OnGetTimeFail("the reply holds no time");
    OnGetTimeSuc(currentTime);
}

// Start-up hands the same flag to every step, so a later fetch must not touch it.
void NetTimeService::CompleteStep() {
    // Emptied before the call, so that one `Init` completes its step at most once.
    if (process) std::exchange(process, nullptr)->SetComplete();
}

void NetTimeService::OnGetTimeSuc(const std::string& currentTime) {
    GameDebug::Log("获取网络时间成功:{}", currentTime);
    _isSuc = true;
    // Comes before the waiters are called, since they may read the corrected clock or `IsSync`.
    TimeUtil::SetServerTs(currentTime);
    // Both lists are swapped for empty ones first: a listener that registers again from its
    // callback lands in the new list and waits for the next fetch, without disturbing this loop.
    for (const TimeWaiter& waiter : std::exchange(mTimeWaiters, {})) waiter.Action_Suc(currentTime);
    for (const Answer& listener : std::exchange(mActionWaitSuc, {})) listener(currentTime);
    IsServerTime = true;
    GetTimeSuccessCallBack();
}

void NetTimeService::OnGetTimeFail(const std::string& failMsg) {
    GameDebug::Log("获取网络时间失败:{}", failMsg);
    for (const TimeWaiter& waiter : std::exchange(mTimeWaiters, {})) {
        // Whoever only cares about success waits on for the next fetch.
        if (!waiter.Action_Fail) mTimeWaiters.Add(waiter);
        waiter.Action_Fail(failMsg);
    }
    GetTimeFailedCallBack();
}

void NetTimeService::GetNetTime(Answer SucceTime, Answer FailTime) {
    // An earlier success outranks a missing network, as the stored offset still corrects the
    // device's clock.
    if (_isSuc) return SucceTime(CorrectedNowText());
    if (HttpRequest::IsOffline()) return FailTime("no net");
    if (SucceTime || FailTime) mTimeWaiters.Add({std::move(SucceTime), std::move(FailTime)});
}

void NetTimeService::RegSuccessNotify(Answer success) {
    if (_isSuc) success(CorrectedNowText());
    mActionWaitSuc.Add(std::move(success));
}

}  // namespace game
