/*
 * Builds its timed and conditional waits on `WaitUntil`, which tests a condition once at the start
 * of each following frame.
 */
#include "game/core/tasks/Async.h"

namespace game::Async {

Routine WaitforSeconds(float time) {
    // The lambda carries its own countdown: 0.05 s at 0.02 s a frame ends at the third test.
    return WaitUntil([remainTime = time]() mutable { return (remainTime -= Time::Delta()) <= 0; });
}

Routine WaitforSecondsRealTime(float time) {
    return WaitUntil([remainTime = time]() mutable { return (remainTime -= Time::UnscaledDelta()) <= 0; });
}

Routine WaitUntil(std::function<bool()> predicate) {
    do {
        co_await StartOfNextFrame();
    } while (!predicate());
}

Routine WaitForEndOfFrame() {
    co_await StartOfNextFrame();
    co_await StartOfNextFrame();
}

Routine WaitForAsyncOption(Ref<Operation> option) {
    return WaitUntil([option] { return option->IsDone(); });
}

}  // namespace game::Async
