#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace engine {
class HttpRequest;
}

namespace game {

/// Asks the time server at start-up and after every return from the background, and corrects `TimeUtil` by the answer.
class NetTimeService : public Singleton<NetTimeService> {
public:
    /// Gets the time, or what went wrong, as text.
    using Answer = Completion<std::string>;

    /// True from a successful fetch until the next one starts.
    bool IsServerTime = false;
    Chain<> GetTimeSuccessCallBack;
    Chain<> GetTimeFailedCallBack;

    /// Completes when the first fetch has ended, however it ended.
    void Init(const Ref<AsyncLoadProcess>& step);
    /// Starts a fetch, in place of any that has not yet sent its request.
    void GetServerTime();
    /// Answers at once if a fetch ever succeeded or there is no network; else with the next fetch, which it does not
    /// start.
    void GetNetTime(Answer SucceTime, Answer FailTime = {});
    /// Called after the next successful fetch, and also at once if there was one already.
    void RegSuccessNotify(Answer success);

private:
    struct TimeWaiter {
        Answer Action_Suc;
        Answer Action_Fail;
    };

    Routine Fetch();
    void OnReply(const Ref<HttpRequest>& request);
    void OnGetTimeSuc(const std::string& currentTime);
    void OnGetTimeFail(const std::string& failMsg);
    void CompleteStep();

    List<TimeWaiter> mTimeWaiters;
    List<Answer> mActionWaitSuc;
    Ref<AsyncLoadProcess> process;
    RoutineHandle coroutine;
    bool _isSuc = false;
};

}  // namespace game
