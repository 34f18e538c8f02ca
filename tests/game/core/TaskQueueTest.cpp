/*
 * Steps coroutines, waits and action sequences through frames and checks when each starts, ends
 * and gives way to the next. A task goes from Enqueue into the queue, notes its number in started
 * and, if it runs to its end, in completed. The tests enqueue, break and pause between runs of
 * frames, so the place of each RunFrames decides what has started by then.
 */
#include <gtest/gtest.h>

#include "game/core/tasks/Async.h"
#include "game/core/tasks/CoroutineMgr.h"
#include "game/core/tasks/RunTimeSequence.h"
#include "support/Hooks.h"

namespace game {
namespace {

using support::RunFrames;

// The gate is taken by value so that the coroutine's frame holds its own Ref across the wait; a
// reference could dangle by then.
Routine WaitFor(Ref<AsyncProcess> gate) { co_await gate; }

Routine Fail() {
    // Puts the throw after the start, when the task already holds a slot.
    co_await NextFrame();
    throw Error("lost");
}

struct TaskQueue : testing::Test {
    const Ref<CoroutineMgr> queue = New<CoroutineMgr>();
    List<int> started;
    List<int> completed;

    TaskQueue() { support::RelayFrameHooks(); }

    Ref<CoroutineModel> Enqueue(int number, Routine routine, CoroutinePriority priority = CoroutinePriority::Queue) {
        return queue->CreatCoroutine(std::move(routine), priority, {number})
            ->SetOnStartCallBack([=, this] { started.Add(number); })
            ->SetOnCompleteCallBack(
                [this](const Ref<CoroutineModel>&, const Args& args) { completed.Add(args[0].As<int>()); });
    }
};

TEST_F(TaskQueue, RunsTwentyAtOnceAndFreesTheSlotOfATaskThatBreaksOrThrows) {
    const Ref<AsyncProcess> gate = New<AsyncProcess>();
    const Ref<CoroutineModel> broken = Enqueue(0, WaitFor(gate));
    Enqueue(1, Fail());
    for (int number = 2; number < 23; ++number) Enqueue(number, WaitFor(gate));
    RunFrames();
    ASSERT_EQ(started.Count(), 20);
    // Of tasks 0 to 22 the first twenty get slots, but they start from the newest back to the
    // oldest: 19 leads and 0 comes last.
    EXPECT_EQ(started.First(), 19);
    EXPECT_EQ(started.Last(), 0);

    started.Clear();
    // Two slots come free, that of 0 by the break and that of 1 by its throw. The High task passes
    // the waiting 20, while 21 and 22 wait on.
    Enqueue(99, WaitFor(gate), CoroutinePriority::High);
    broken->Break();
    RunFrames(5);
    EXPECT_EQ(started, (List<int>{99, 20}));
    EXPECT_TRUE(support::TookError("lost"));

    gate->SetCompelete();
    RunFrames(5);
    // Of 24 tasks queued, the broken and the failed one report no completion, which leaves 22.
    EXPECT_EQ(completed.Count(), 22);
    EXPECT_FALSE(completed.Contains(0) || completed.Contains(1));
    EXPECT_TRUE(GM::OnGameUpdate.IsEmpty());
}

TEST_F(TaskQueue, APausedTaskIsNotAdvanced) {
    const Ref<CoroutineModel> task = Enqueue(7, Routine());
    RunFrames();
    // Even an empty routine is not complete after its first frame, so there is still something to
    // pause.
    task->Pause();
    RunFrames(3);
    EXPECT_TRUE(completed.IsEmpty());
    task->UnPause();
    RunFrames();
    EXPECT_EQ(completed, List<int>{7});
}

TEST(Async, WaitsEndBeforeTheUpdatesOfALaterFrame) {
    const RoutineHandle met = StartRoutine(Async::WaitUntil([] { return true; }));
    const RoutineHandle scaled = StartRoutine(Async::WaitforSeconds(0.5f));
    const RoutineHandle real = StartRoutine(Async::WaitforSecondsRealTime(0.5f));
    EXPECT_TRUE(met.IsRunning());
    FrameLoop::On(Phase::Update) += [met] { EXPECT_FALSE(met.IsRunning()); };
    Time::SetScale(0);
    support::RunSeconds(0.6f);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(real.IsRunning());
}

TEST(RunTimeSequence, MovesOnOnlyWhenTold) {
    std::string log;
    const Ref<RunTimeSequence> sequence = RunTimeSequence::GetRunTime();
    for (const int place : {2, 1}) {
        const Ref<RunTimeAction> action = New<RunTimeAction>([&, place] { log += std::to_string(place); });
        action->sort = place;
        action->onComplete += [&](const Ref<RunTimeAction>&) { log += "."; };
        sequence->Add(action);
        sequence->Add(action);
    }
    sequence->OnComplete([&] { log += "done"; });
    sequence->Sort();
    sequence->BeginAction();
    EXPECT_EQ(log, "1");
    // Completes the running action, which logs the dot, and then starts the next; after the last
    // one it calls the sequence's own callback.
    sequence->NextAction();
    sequence->NextAction();
    EXPECT_EQ(log, "1.2.done");
}

}  // namespace
}  // namespace game
