#include <gtest/gtest.h>

#include "support/Frames.h"

namespace engine {
namespace {

using support::RunFrames;

struct Worker : Component {
    std::string done;
    RoutineHandle handle;

    Routine After(Wait wait, std::string mark) {
        co_await wait;
        done += mark;
    }
    Routine Nested() {
        done += "a";
        co_await After(NextFrame(), "b");
        co_await After(Until([] { return true; }), "c");
        co_await After(NextFrame(), "d");
    }
    Routine Interrupted(Callback<> interrupt) {
        co_await NextFrame();
        interrupt();
        done += "same step";
        co_await Nested();
    }
    Routine Every(Wait wait, std::string mark) {
        for (;;) {
            co_await Wait(wait);
            done += mark;
        }
    }
    Routine Failing() {
        co_await Interrupted([] { throw Error("snapped"); });
        done += "unreachable";
    }
};

Ref<Worker> Hire() { return Entity::Create("worker")->AddComponent<Worker>(); }

TEST(Routine, StartsAtOnceAndNestsWithoutLosingFrames) {
    const Ref<Worker> worker = Hire();
    const RoutineHandle handle = worker->StartRoutine(worker->Nested());
    EXPECT_EQ(worker->done, "a");
    RunFrames();
    EXPECT_EQ(worker->done, "abc");
    RunFrames();
    EXPECT_EQ(worker->done, "abcd");
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST(Routine, WaitsFollowTheirClocks) {
    const Ref<Worker> worker = Hire();
    Time::SetScale(0.5f);
    StartRoutine(worker->After(Seconds(0.5f), "scaled "));
    StartRoutine(worker->After(RealSeconds(0.5f), "real "));
    StartRoutine(worker->After(EndOfFrame(), "end "));
    StartRoutine(worker->After(Seconds(0), "zero "));
    EXPECT_EQ(worker->done, "");
    RunFrames(14);
    EXPECT_EQ(worker->done, "zero end ");
    RunFrames(15);
    EXPECT_EQ(worker->done, "zero end real ");
    RunFrames();
    EXPECT_EQ(worker->done, "zero end real scaled ");
}

// Late in a long run, where a time has less precision than a wait's tolerance as a float, a wait of whole frames still
// ends in the frame that its clock reaches, among the routines that wait for every frame in the order they started.
TEST(Routine, WaitsOfSecondsEndInTheirFrameAmongTheOthersLateInALongRun) {
    const Ref<Worker> worker = Hire();
    Time::SetScale(64);
    RunFrames(2000);
    const float frame = support::kFrameSeconds * 64;
    StartRoutine(worker->Every(NextFrame(), "a"));
    const RoutineHandle stopped = StartRoutine(worker->After(Seconds(2 * frame), "x"));
    for (int frames = 1; frames <= 3; ++frames) {
        StartRoutine(worker->After(Seconds(static_cast<float>(frames) * frame), std::to_string(frames)));
    }
    StartRoutine(worker->Every(EndOfFrame(), "."));
    StartRoutine(worker->Every(NextFrame(), "b"));
    stopped.Stop();
    for (const char* expected : {"a1b.", "a2b.", "a3b.", "ab."}) {
        worker->done.clear();
        RunFrames();
        EXPECT_EQ(worker->done, expected);
    }
}

// Once the ended runs make up half of those started, they are cleared from the walks; the others keep their order and
// their waits, and can still be stopped by their handles.
TEST(Routine, RunsLeftWhenTheEndedOnesAreClearedKeepTheirOrder) {
    const Ref<Worker> worker = Hire();
    std::vector<RoutineHandle> handles;
    for (int index = 0; index < 8; ++index) {
        handles.push_back(StartRoutine(worker->Every(NextFrame(), std::to_string(index))));
    }
    const RoutineHandle timed = StartRoutine(worker->After(Seconds(3 * support::kFrameSeconds), "t"));
    RunFrames();
    EXPECT_EQ(std::exchange(worker->done, ""), "01234567");
    for (int index = 1; index < 8; index += 2) handles[index].Stop();
    for (const char* expected : {"0246", "0246t"}) {
        RunFrames();
        EXPECT_EQ(std::exchange(worker->done, ""), expected);
    }
    handles.push_back(StartRoutine(worker->Every(NextFrame(), "8")));
    handles[2].Stop();
    worker->done.clear();
    RunFrames();
    EXPECT_EQ(worker->done, "0468");
    EXPECT_FALSE(timed.IsRunning());
    for (const int index : {0, 4, 6, 8}) EXPECT_TRUE(handles[index].IsRunning());
    for (const RoutineHandle& handle : handles) handle.Stop();
}

/// A condition that counts its asks, and gives its wake to sleep on while `sleeps`.
struct Bell {
    bool rung = false;
    bool sleeps = true;
    /// Rings it from a routine's step, once.
    bool ringInWalk = false;
    int asks = 0;
    std::unique_ptr<Wake> wake = std::make_unique<Wake>();

    static Wake* SleepOn(const Bell& bell) { return bell.sleeps ? bell.wake.get() : nullptr; }
    Wait Await() {
        return UntilRung<&Bell::SleepOn>([this] { return ++asks, rung; }, *this);
    }
};

Routine RingWhenTold(Bell* bell) {
    for (;;) {
        co_await NextFrame();
        if (std::exchange(bell->ringInWalk, false)) bell->wake->Ring();
    }
}

// A run asleep on a wake is not asked until the wake rings, and then asks at its own place in the walk: in the frame
// it was rung if the walk has not passed it yet, as it would have when asking every frame.
TEST(Routine, AWaitAsleepOnAWakeAsksOnlyOnceRungAndInItsTurn) {
    const Ref<Worker> worker = Hire();
    Bell first, second, gone;
    const RoutineHandle ringer = StartRoutine(RingWhenTold(&first));
    const RoutineHandle everyFrame = StartRoutine(worker->Every(NextFrame(), "a"));
    StartRoutine(worker->After(first.Await(), "1"));
    StartRoutine(worker->After(second.Await(), "2"));
    StartRoutine(worker->After(gone.Await(), "g"));
    StartRoutine(worker->Every(NextFrame(), "b"));
    RunFrames(3);
    EXPECT_EQ(std::exchange(worker->done, ""), "ababab");
    EXPECT_EQ(first.asks + second.asks + gone.asks, 3);

    // Rung while still false, one is asked once more and sleeps again; the other then asks every frame.
    first.wake->Ring();
    second.sleeps = false;
    second.wake->Ring();
    RunFrames(2);
    EXPECT_EQ(first.asks, 2);
    EXPECT_EQ(second.asks, 3);

    // Rung by a routine earlier in the walk, it is over in that walk, beside one that asks.
    first.rung = second.rung = first.ringInWalk = true;
    worker->done.clear();
    RunFrames();
    EXPECT_EQ(std::exchange(worker->done, ""), "a12b");

    // A wake that goes wakes what sleeps on it.
    gone.rung = true;
    gone.wake.reset();
    RunFrames();
    EXPECT_EQ(worker->done, "agb");
    ringer.Stop();
    everyFrame.Stop();
}

TEST(Routine, MayBeStoppedFromInsideItself) {
    const std::function<void(Worker&)> ways[] = {[](Worker& worker) { worker.handle.Stop(); },
                                                 [](Worker& worker) { worker.entity->SetActive(false); },
                                                 [](Worker& worker) { worker.entity->DestroyNow(); }};
    for (const auto& stop : ways) {
        const Ref<Worker> worker = Hire();
        worker->handle = worker->StartRoutine(worker->Interrupted([&] { stop(*worker); }));
        RunFrames(5);
        EXPECT_EQ(worker->done, "same step");
        EXPECT_FALSE(worker->handle.IsRunning());
    }
}

// Hiding stops everything that a component runs, however often it is shown and hidden again.
TEST(Routine, HidingStopsThemAndShowingLetsNewOnesRun) {
    const Ref<Worker> worker = Hire();
    for (int round = 0; round < 3; ++round) {
        const RoutineHandle first = worker->StartRoutine(worker->After(NextFrame(), "x"));
        const RoutineHandle second = worker->StartRoutine(worker->After(NextFrame(), "y"));
        worker->entity->SetActive(false);
        EXPECT_FALSE(first.IsRunning());
        EXPECT_FALSE(second.IsRunning());
        worker->entity->SetActive(true);
        worker->handle = worker->StartRoutine(worker->After(NextFrame(), "z"));
        RunFrames(2);
        EXPECT_FALSE(worker->handle.IsRunning());
    }
    EXPECT_EQ(worker->done, "zzz");
}

TEST(Routine, KeepsItsObjectAliveUntilStopped) {
    Weak<Worker> worker;
    RoutineHandle handle;
    {
        const Ref<Worker> unowned = New<Worker>();
        worker = unowned;
        handle = StartRoutine(unowned->Nested());
    }
    RunFrames();
    EXPECT_EQ(worker->done, "abc");
    handle.Stop();
    EXPECT_FALSE(worker);
}

TEST(Routine, AnErrorEndsTheCallersTooAndIsReported) {
    const Ref<Worker> worker = Hire();
    const RoutineHandle handle = StartRoutine(worker->Failing());
    RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(worker->done, "");
    EXPECT_TRUE(support::TookError("snapped"));
}

TEST(Delay, RepeatsUntilCancelledOrTheOwnerIsDestroyed) {
    const Ref<Worker> worker = Hire();
    const RoutineHandle cancelled = Delay::Frames(2, {worker, [&] { worker->done += "!"; }});
    const RoutineHandle beat = Delay::RepeatSeconds(0.1f, 0.25f, {worker, [&] { worker->done += "."; }});
    cancelled.Stop();
    support::RunSeconds(1.1f);
    EXPECT_EQ(worker->done, ".....");
    worker->entity->DestroyNow();
    support::RunSeconds(1);
    EXPECT_EQ(worker->done, ".....");
    EXPECT_FALSE(beat.IsRunning());
}

}  // namespace
}  // namespace engine
