#include <bit>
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

/// `ends` lists "h3@17 " for the heard twin of pair 3 ending in frame 17, "w3@17 " for the waiting one. What it should
/// be: each end of a waiting timer in the same frame as its twin's, right after it.
std::string EachHeardEndWithItsTwin(const std::string& ends) {
    std::string expected;
    for (size_t at = 0; at < ends.size();) {
        const size_t next = ends.find(' ', at) + 1;
        std::string end = ends.substr(at, next - at);
        if (end[0] == 'h') expected += end + "w" + end.substr(1);
        at = next;
    }
    return expected;
}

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

/// A timer that only waits for its end rests between the frames in which it cannot end. Beside a twin that is heard
/// every frame, and so counts every frame, it ends in the same frames and has the same time left to the bit, over
/// frames of every length, a changing time scale, a pause, a repeat, rests longer than the frames kept, and
/// questions from callbacks before and after it in a pass.
TEST_F(GameTime, AWaitingTimerEndsAndCountsAsOneHeardEveryFrame) {
    Init();
    int frame = 0;
    std::vector<std::string> mismatches;
    struct Twins {
        Ref<Timer> heard, waiting;
    };
    std::vector<Twins> twins;
    const auto compare = [&](const char* when) {
        for (size_t index = 0; index < twins.size(); ++index) {
            const float heard = twins[index].heard->RemainTime(), waiting = twins[index].waiting->RemainTime();
            if (std::bit_cast<uint32_t>(heard) != std::bit_cast<uint32_t>(waiting)) {
                mismatches.push_back(fmt::format("{} {} at {}: {} and {}", when, index, frame, heard, waiting));
            }
        }
    };
    // Made before the twins, so that it asks them before the pass reaches them.
    const Ref<Timer> before = New<Timer>(1e6f);
    before->OnUpdate += [&] {
        if (frame % 41 == 0) compare("before");
    };
    before->Start();
    std::string ends;
    const float lengths[] = {0.01f, 0.3f, 1.7f, 4.9f, 12.5f, 30};
    for (const bool scaled : {true, false}) {
        for (const float length : lengths) {
            const size_t index = twins.size();
            Twins pair{New<Timer>(length), New<Timer>(length)};
            pair.heard->OnUpdate += [] {};
            for (const Ref<Timer>& timer : {pair.heard, pair.waiting}) {
                timer->SetUpdate(scaled);
                const char side = timer == pair.heard ? 'h' : 'w';
                timer->OnComplete += [&, index, side] { ends += fmt::format("{}{}@{} ", side, index, frame); };
                if (length < 2) timer->OnComplete += {timer, &Timer::Restart};
                timer->Start();
            }
            twins.push_back(pair);
        }
    }
    const Ref<Timer> after = New<Timer>(1e6f);
    after->OnUpdate += [&] {
        if (frame % 53 == 0) compare("after");
    };
    after->Start();

    for (frame = 0; frame < 1500; ++frame) {
        if (frame == 200) engine::Time::SetScale(0.5f);
        if (frame == 400) engine::Time::SetScale(0);
        if (frame == 450) engine::Time::SetScale(1.5f);
        if (frame == 600) engine::Time::SetScale(1);
        if (frame == 700) {
            twins[3].heard->Pause();
            twins[3].waiting->Pause();
        }
        if (frame == 760) {
            twins[3].heard->Resume();
            twins[3].waiting->Resume();
        }
        engine::FrameLoop::Step(0.004f + 0.003f * static_cast<float>(frame * 7919 % 13));
        if (frame % 97 == 0) compare("between");
    }
    compare("at the end");
    EXPECT_EQ(mismatches, std::vector<std::string>{});
    EXPECT_EQ(ends, EachHeardEndWithItsTwin(ends));
    EXPECT_NE(ends.find("h11@"), std::string::npos);
    engine::Time::SetScale(1);
    TimerMgr::Instance().ClearTimer();
}

/// Resting timers that are asked, disposed and made anew in the middle of their rests, so that what marked the ends of
/// earlier rests lies beside later ones: each still ends in the frame of its twin that is heard every frame.
TEST_F(GameTime, RestsBrokenOffAndBegunAgainEndWithTheirTwins) {
    Init();
    int frame = 0;
    std::string ends;
    struct Twins {
        Ref<Timer> heard, waiting;
    };
    std::vector<Twins> twins;
    const auto make = [&](float length) {
        const size_t index = twins.size();
        Twins pair{New<Timer>(length), New<Timer>(length)};
        pair.heard->OnUpdate += [] {};
        for (const Ref<Timer>& timer : {pair.heard, pair.waiting}) {
            const char side = timer == pair.heard ? 'h' : 'w';
            timer->OnComplete += [&, index, side] { ends += fmt::format("{}{}@{} ", side, index, frame); };
            timer->OnComplete += {timer, &Timer::Restart};
            timer->Start();
        }
        twins.push_back(pair);
    };
    for (int index = 0; index < 12; ++index) make(0.2f + 0.37f * static_cast<float>(index % 5));
    std::vector<std::string> mismatches;
    for (frame = 0; frame < 600; ++frame) {
        for (size_t index = 0; index < twins.size(); ++index) {
            Twins& pair = twins[index];
            if (!pair.waiting || (frame + index * 7) % 23 != 0) continue;
            if ((frame + index) % 3 == 0) {
                // Broken off for good, and others made in its place.
                pair.heard->Dispose();
                pair.waiting->Dispose();
                pair = {};
                make(0.3f + 0.01f * static_cast<float>(frame % 17));
                continue;
            }
            const float heard = pair.heard->RemainTime(), waiting = pair.waiting->RemainTime();
            if (std::bit_cast<uint32_t>(heard) != std::bit_cast<uint32_t>(waiting)) {
                mismatches.push_back(fmt::format("{} at {}: {} and {}", index, frame, heard, waiting));
            }
        }
        engine::FrameLoop::Step(0.01f + 0.004f * static_cast<float>(frame * 31 % 11));
    }
    EXPECT_EQ(mismatches, std::vector<std::string>{});
    EXPECT_EQ(ends, EachHeardEndWithItsTwin(ends));
    EXPECT_GT(twins.size(), 30u);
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
