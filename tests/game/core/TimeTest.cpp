#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/core/time/SecondClock.h"
#include "game/core/time/SystemTimer.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerDeviceTables.h"
#include "support/Hooks.h"
#include "support/Store.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

const DateTime kNow(2025, 1, 1, 8, 0, 0);

struct GameTime : testing::Test {
    std::string log;

    GameTime() {
        WallClock::Set(kNow);
        support::OpenStore();
        support::RelayFrameHooks();
    }

    static void Init() { TimerMgr::Instance().Init(New<AsyncLoadProcess>()); }
    Callback<> Note(std::string text) {
        return [=, this] { log += text; };
    }
};

TEST_F(GameTime, TimersCompleteRepeatAndStop) {
    struct Case {
        float seconds;
        std::function<void(Timer&)> arrange;
        const char* expected;
    };
    const Case cases[] = {
        {0, [](Timer&) {}, "uC"},
        {Timer::kEndless, [](Timer&) {}, ""},
        {0.05f, [](Timer& timer) { timer.OnComplete += {&timer, &Timer::Restart}; }, "uuCuuC"},
        {0.05f, [](Timer& timer) { timer.AutoKill = true; }, "uuS"},
        {1, [](Timer& timer) { timer.OnUpdate += {&timer, &Timer::Stop}; }, "uS"},
    };
    Init();
    for (const Case& each : cases) {
        log.clear();
        const Ref<Timer> timer = New<Timer>(each.seconds);
        timer->OnUpdate += Note("u");
        timer->OnComplete += Note("C");
        timer->OnStop += Note("S");
        each.arrange(*timer);
        timer->Start();
        RunFrames(4);
        EXPECT_EQ(log, each.expected);
        timer->Dispose();
    }
}

/// Only the timers that count are visited in a pass, yet in the order in which they were made: one that a callback
/// starts counts in the same pass only if it was made after the timer whose callback started it, one made in a
/// callback waits for the next pass, and one ended while the others count is passed over.
TEST_F(GameTime, TimersCountInTheOrderTheyWereMadeWhoeverStartsThem) {
    Init();
    std::map<std::string, Ref<Timer>> timers;
    const auto make = [&](const std::string& name, float seconds) {
        const Ref<Timer> timer = timers[name] = New<Timer>(seconds);
        timer->OnUpdate += Note(name);
        return timer;
    };
    // Made first, so it counts first in every pass: it marks where each begins, and acts at its start.
    int pass = 0;
    std::function<void()> atStart = [] {};
    const Ref<Timer> passes = New<Timer>(1000);
    passes->OnUpdate += [&] {
        ++pass;
        log += "|";
        atStart();
    };
    const Ref<Timer> a = make("a", 1);
    const Ref<Timer> b = make("b", 0);
    const Ref<Timer> c = make("c", 1);
    make("d", 1)->Start();
    // Finished, and kept by their owner: they count no more.
    std::vector<Ref<Timer>> idle;
    for (int index = 0; index < 100; ++index) {
        idle.push_back(New<Timer>(0));
        idle.back()->Start();
    }
    RunFrames(1);

    b->OnComplete += [&] {
        a->Start();
        c->Start();
        make("e", 1)->Start();
    };
    atStart = [&] {
        if (pass == 1) b->Start();
        if (pass == 4) {
            a->Pause();
            b->Restart();
        }
    };
    c->OnUpdate += [&] {
        if (pass == 3) std::exchange(timers["d"], nullptr)->Dispose();
    };
    pass = 0;
    log.clear();
    passes->Start();
    RunUntil([&] { return pass >= 6; });
    EXPECT_EQ(log.substr(0, log.rfind('|')), "|bcd|acde|ace|bce|acee");
    // Their callbacks hold this test's locals.
    TimerMgr::Instance().ClearTimer();
}

TEST_F(GameTime, ACountingTimerKeepsItsListenerAndAnIdleOneIsFreed) {
    Init();
    Weak<Timer> timer;
    Weak<Object> listener;
    {
        const Ref<Timer> owned = New<Timer>(0.1f);
        const Ref<Object> owner = New<Object>();
        owned->Start();
        owned->OnComplete += {owner, [this] { log += "done"; }};
        timer = owned;
        listener = owner;
    }
    RunSeconds(1);
    EXPECT_EQ(log, "done");
    EXPECT_FALSE(timer || listener);
}

TEST_F(GameTime, TheTimeScaleOrderNeverFalls) {
    TimerMgr& manager = TimerMgr::Instance();
    manager.SetTimeScale(0.5f, 2);
    manager.SetTimeScale(1, 1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Time::PhysicsStep(), 0.01f);

    manager.SetTimeScale(0, Curve(), 0.5f, 2);
    RunSeconds(0.3f);
    EXPECT_LT(Time::Scale(), 0.25f);
    RunSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameTime, ANewDayIsAnnouncedOnlyForALaterDate) {
    List<DateTime> announced;
    Events::LastLoginDay.Register([&](DateTime last) { announced.Add(last); });
    Init();
    const DateTime lastYear(2024, 12, 31, 23, 59, 0);
    for (const DateTime stored : {lastYear, kNow.AddHours(-1), kNow.AddDays(1)}) {
        LocalFileMgr::SetDateTime(ConstKey::LastLoginDay, stored);
        Init();
    }
    EXPECT_EQ(announced, (List<DateTime>{kNow, lastYear}));
    EXPECT_EQ(LocalFileMgr::GetDateTime(ConstKey::LastLoginDay), kNow.AddDays(1));
}

TEST_F(GameTime, AStoredClockRunsOnAndEndsOnce) {
    const Ref<PlayerTimeData> row = New<PlayerTimeData>();
    row->timeID = "rest";
    row->time = kNow.AddSeconds(-8);
    row->totalSeconds = 10;
    Table<PlayerTimeData>().Insert(row);
    Init();
    Clock::Get("rest")->OnClockEnd += Note("end");
    Clock::Get("rest")->Start();
    WallClock::Advance(TimeSpan::FromDays(1));
    RunSeconds(1.5f);
    EXPECT_EQ(log, "");
    RunSeconds(1.5f);
    EXPECT_EQ(log, "end");
    EXPECT_EQ(row->time, DateTime::Min());
}

TEST_F(GameTime, AClockSetAgainAfterClearingReusesItsRowAndOutlivesTheOldOne) {
    Init();
    const int rowsBefore = Table<PlayerTimeData>().GetTableLength();
    Clock::AddOrUpdate("gift", kNow, 1)->Clear();
    Clock::AddOrUpdate("gift", kNow, 60);
    RunSeconds(2);
    EXPECT_EQ(Table<PlayerTimeData>().GetTableLength(), rowsBefore + 1);
    EXPECT_EQ(Table<PlayerTimeData>().WhereList().Last()->time, kNow);
    EXPECT_EQ(Table<PlayerTimeData>().WhereList().Last()->totalSeconds, 60);
}

TEST_F(GameTime, RepeatingClocksStopWhenTold) {
    const Ref<Object> owner = New<Object>();
    int calls = 0;
    SecondClock::AddClock("countdown", 0.1f, false, owner, [&] { return ++calls < 3; });
    const Ref<systems::Timer> timer = New<systems::Timer>(0.1f, 3, false);
    timer->OnComplete = Note("C");
    timer->OnRestart = Note("r");
    timer->Start();
    RunFrames();
    EXPECT_EQ(calls, 1);
    RunSeconds(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log, "CrCrC");
}

TEST(TimeUtil, CorrectsTheDeviceClockByWholeSeconds) {
    WallClock::Set(kNow.AddSeconds(100.9));
    EXPECT_FALSE(TimeUtil::GetIsTimeIn(DateTime::Min(), DateTime::Max(), false, true));
    TimeUtil::SetServerTs("2025-01-01 08:00:00");
    EXPECT_EQ(TimeUtil::GetServerTimeNow(), kNow.AddSeconds(0.9));
    EXPECT_TRUE(TimeUtil::GetIsTimeIn(kNow, kNow.AddSeconds(1), true, true));
    EXPECT_FALSE(TimeUtil::GetIsTimeIn(kNow, kNow.AddSeconds(1), false, true));
    EXPECT_NEAR(TimeUtil::GetRemainTimeWithSince1970SecUtc(kNow.UnixSeconds() - 20, 60), 39.1, 1e-6);
    EXPECT_EQ(TimeUtil::GetRemainTimeWithSince1970SecUtc(kNow.UnixSeconds() + 20, 60), 60);
    EXPECT_EQ(TimeUtil::ToDateTime(65), "1:05");
    EXPECT_EQ(TimeUtil::GetRefreshTime(3725), "01:02:05");
}

}  // namespace
}  // namespace game
