#include "game/core/time/TimerMgr.h"

#include "game/app/GameHooks.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"

namespace game {
namespace {

constexpr float kNormalPhysicsStep = 0.02f;

/// The list is swept once it has grown to this many, or twice its length after the last sweep.
constexpr int kFirstSweep = 64;

void ApplyTimeScale(float scale) {
    Time::SetScale(scale);
    Time::SetPhysicsStep(Time::Scale() * kNormalPhysicsStep);
}

/// Timers count in the order in which they were made.
uint64_t nextOrder = 0;

/// How far a resting timer's own count, which rounds at each frame it takes off, may lie from the clock's sum: far
/// more than the rounding of the frames of one rest can come to, with a little more for the sum's own rounding.
constexpr double kRelativeSlack = 1.0 / 4096;
constexpr double kAbsoluteSlack = 1e-5;

}  // namespace

void TimerMgr::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    // Hooked before the clocks are, so that they see this frame's time.
    GameHooks::OnGameUpdate += {this, &TimerMgr::Update};
    m_startTime = DateTime::Now();
    m_startRealtime = m_realTimeSinceStartUp = Time::UnscaledNow();
    Clock::Init();
    // Before the systems that read a restored save again, so that they find its clocks.
    DataMgr::Instance().onSaveReplaced -= {this, &TimerMgr::OnSaveReplaced};
    DataMgr::Instance().onSaveReplaced += {this, &TimerMgr::OnSaveReplaced};
    CheckNewDay();
    process->SetComplete();
}

void TimerMgr::OnSaveReplaced() { Clock::ReadRestoredSave(); }

void TimerMgr::LetGo() {
    for (const Weak<Timer>& timer : List<Weak<Timer>>(timerList)) {
        if (timer) timer->Dispose();
    }
    timerList.Clear();
    sweptCount = 0;
    for (const std::vector<Counting>* list : {&counting, &resting}) {
        for (const Counting& each : *list) {
            if (each.timer) each.timer->isListed = each.timer->isResting = false;
        }
    }
    counting.clear();
    resting.clear();
    freeSlots.clear();
    for (std::vector<RestEnd>& ends : restEnds) ends.clear();
    restFrames.clear();
    countingChanged = true;
}

void TimerMgr::Register(Timer& timer) {
    timer.order = nextOrder++;
    timer.manager = this;
    // Only gone and unregistered timers are swept out, which no search of the list finds.
    if (timerList.Count() >= std::max(kFirstSweep, 2 * sweptCount)) {
        timerList.RemoveIf([](const Weak<Timer>& each) { return !each || !each->isRegistered; });
        sweptCount = timerList.Count();
    }
    timerList.Add(&timer);
}

void TimerMgr::Enlist(Timer& timer) {
    if (timer.isListed || !timer.isRegistered) return;
    counting.insert(counting.begin() + static_cast<std::ptrdiff_t>(CountingAfter(timer.order)), {timer.order, &timer});
    timer.isListed = true;
    countingChanged = true;
}

void TimerMgr::Unlist(const Timer& timer) {
    std::erase_if(counting, [&](const Counting& each) { return each.timer == &timer; });
    if (timer.isResting) {
        for (uint32_t slot = 0; slot < resting.size(); ++slot) {
            if (resting[slot].timer != &timer) continue;
            resting[slot].timer = nullptr;
            freeSlots.push_back(slot);
        }
    }
    countingChanged = true;
}

size_t TimerMgr::CountingAfter(uint64_t order) const {
    return std::ranges::upper_bound(counting, order, std::less<>(), &Counting::order) - counting.begin();
}

void TimerMgr::CheckNewDay() const {
    const DateTime now = GetNow();
    DateTime last = now;
    if (LocalFileMgr::ContainKey(ConstKey::LastLoginDay)) {
        last = LocalFileMgr::GetDateTime(ConstKey::LastLoginDay);
        if (last.Date() >= now.Date()) return;
    }
    LocalFileMgr::SetDateTime(ConstKey::LastLoginDay, now);
    Events::LastLoginDay.WaitDispatch(last);
}

void TimerMgr::Update() {
    m_realTimeSinceStartUp = Time::UnscaledNow();
    // A timer that had stopped or gone was left empty as the last pass came to it.
    if (std::exchange(anyGone, false)) std::erase_if(counting, [](const Counting& each) { return !each.timer; });
    const int64_t frame = frames++;
    const std::array<float, 2> times = {Time::Delta(), Time::UnscaledDelta()};
    frameTimes[frame % kKeptFrames] = times;
    clocks[0] += times[0];
    clocks[1] += times[1];
    EndRests(frame);
    struct Passing {
        std::optional<uint64_t>& order;
        ~Passing() { order.reset(); }
    } passing{passedOrder};
    // Timers made during the pass wait for the next; one that a callback starts counts in this pass if it was made
    // after the timer whose callback started it.
    const uint64_t firstNew = nextOrder;
    for (size_t index = 0; index < counting.size() && counting[index].order < firstNew;) {
        Counting& each = counting[index];
        const uint64_t order = each.order;
        Timer* const timer = each.timer;
        if (!timer || !engine::detail::Lifetime::IsAlive(timer)) {
            ++index;
            continue;
        }
        // Only a timer that counts calls anybody back, who may ask the others.
        passedOrder = order;
        if (each.restingUntil != kAwake) WakeUp(each, frame - 1);
        if (!timer->isActive || !timer->isRegistered) {
            timer->isListed = false;
            each.timer = nullptr;
            anyGone = true;
            ++index;
            continue;
        }
        const Ref<Timer> held = timer;
        countingChanged = false;
        timer->Tick();
        if (countingChanged) {
            index = CountingAfter(order);
            continue;
        }
        if (!MayRest(index)) ++index;
    }
}

bool TimerMgr::MayRest(size_t index) {
    Counting& each = counting[index];
    Timer& timer = *each.timer;
    if (!timer.isActive || !timer.isRegistered || timer.IsHeard()) return false;
    const float left = timer.remainTime;
    if (left != Timer::kEndless && !(left > 0)) return false;
    each.unscaled = !timer.isTimeScale;
    each.restingUntil = frames + kKeptFrames - 1;
    each.wakeAt = left == Timer::kEndless
                      ? std::numeric_limits<double>::infinity()
                      : clocks[each.unscaled] + double{left} * (1 - kRelativeSlack) - kAbsoluteSlack;
    each.rest = ++rests;
    timer.isResting = true;

    uint32_t slot = static_cast<uint32_t>(resting.size());
    if (freeSlots.empty()) {
        resting.push_back(each);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
        resting[slot] = each;
    }
    if (each.wakeAt != std::numeric_limits<double>::infinity()) {
        std::vector<RestEnd>& ends = restEnds[each.unscaled];
        ends.push_back({each.wakeAt, slot, each.rest});
        std::push_heap(ends.begin(), ends.end());
    }
    // Rests begin in the order of their last frames.
    restFrames.push_back({static_cast<double>(each.restingUntil), slot, each.rest});
    counting.erase(counting.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void TimerMgr::EndRests(int64_t frame) {
    for (size_t clock = 0; clock < restEnds.size(); ++clock) {
        std::vector<RestEnd>& ends = restEnds[clock];
        while (!ends.empty() && !(clocks[clock] < ends.front().at)) {
            std::pop_heap(ends.begin(), ends.end());
            const RestEnd end = ends.back();
            ends.pop_back();
            if (IsRestOf(end)) Rise(end.slot);
        }
    }
    while (!restFrames.empty() && !(static_cast<double>(frame) < restFrames.front().at)) {
        const RestEnd end = restFrames.front();
        restFrames.pop_front();
        if (IsRestOf(end)) Rise(end.slot);
    }
}

void TimerMgr::Rise(uint32_t slot) {
    Counting& each = resting[slot];
    counting.insert(counting.begin() + static_cast<std::ptrdiff_t>(CountingAfter(each.order)), each);
    each.timer = nullptr;
    freeSlots.push_back(slot);
    countingChanged = true;
}

void TimerMgr::WakeUp(Counting& each, int64_t lastFrame) {
    Timer& timer = *each.timer;
    if (timer.remainTime != Timer::kEndless) {
        for (int64_t frame = each.restingUntil - (kKeptFrames - 1); frame <= lastFrame; ++frame) {
            timer.remainTime -= frameTimes[frame % kKeptFrames][each.unscaled];
        }
    }
    each.restingUntil = kAwake;
    timer.isResting = false;
}

void TimerMgr::WakeUp(Timer& timer) {
    const auto first = std::ranges::lower_bound(counting, timer.order, std::less<>(), &Counting::order);
    const auto found = std::find_if(
        first, counting.end(), [&](const Counting& each) { return each.timer == &timer || each.order != timer.order; });
    // During a pass, a timer that it has not reached yet counts this frame when it is reached.
    const bool reached = !passedOrder || timer.order < *passedOrder;
    if (found != counting.end() && found->timer == &timer) return WakeUp(*found, frames - (reached ? 1 : 2));
    for (uint32_t slot = 0; slot < resting.size(); ++slot) {
        if (resting[slot].timer != &timer) continue;
        WakeUp(resting[slot], frames - (reached ? 1 : 2));
        return Rise(slot);
    }
    timer.isResting = false;
}

DateTime TimerMgr::GetNow() {
    const TimerMgr& manager = Instance();
    return manager.m_startTime.AddSeconds(manager.m_realTimeSinceStartUp - manager.m_startRealtime);
}

Ref<Timer> TimerMgr::GetTimer(std::string_view key) const {
    if (key.empty()) return nullptr;
    return timerList.Find([&](const Weak<Timer>& timer) { return timer && timer->isRegistered && timer->key == key; });
}

void TimerMgr::RemoveTimer(std::string_view key) {
    while (const Ref<Timer> timer = GetTimer(key)) timer->Unregister();
}

void TimerMgr::ClearTimer() {
    for (const Weak<Timer>& timer : timerList) {
        if (timer) timer->Unregister();
    }
}

bool TimerMgr::TakeTimeScale(float order) {
    order = std::max(order, 0.0f);
    if (timeScaleOrder > order) return false;
    m_timeScaleAnimator.Kill();
    timeScaleOrder = order;
    return true;
}

void TimerMgr::SetTimeScale(float target, float order) {
    if (TakeTimeScale(order)) ApplyTimeScale(target);
}

void TimerMgr::SetTimeScale(float target, const Curve& curve, float duation, float order) {
    if (!TakeTimeScale(order)) return;
    m_timeScaleAnimator = Tween::To(this, Time::Scale, ApplyTimeScale, target, duation)
                              .SetUnscaled()
                              .SetEase(curve)
                              .OnComplete({this, [this, order] { SetTimeScale(1, order); }});
}

}  // namespace game
