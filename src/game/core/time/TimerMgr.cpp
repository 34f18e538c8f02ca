#include "game/core/time/TimerMgr.h"

#include "game/app/GameHooks.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/data/store/LocalFileMgr.h"

namespace game {
namespace {

constexpr float kNormalPhysicsStep = 0.02f;

void ApplyTimeScale(float scale) {
    Time::SetScale(scale);
    Time::SetPhysicsStep(Time::Scale() * kNormalPhysicsStep);
}

}  // namespace

void TimerMgr::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    // Hooked before the clocks are, so that they see this frame's time.
    GameHooks::OnGameUpdate += {this, &TimerMgr::Update};
    m_startTime = DateTime::Now();
    m_startRealtime = m_realTimeSinceStartUp = Time::UnscaledNow();
    Clock::Init();
    CheckNewDay();
    process->SetComplete();
}

void TimerMgr::LetGo() {
    for (const Weak<Timer>& timer : List<Weak<Timer>>(timerList)) {
        if (timer) timer->Dispose();
    }
    timerList.Clear();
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
    timerList.RemoveIf([](const Weak<Timer>& timer) { return !timer || !timer->isRegistered; });
    // Callbacks only ever append, and what they append waits for the next pass.
    for (int index = 0, count = timerList.Count(); index < count; ++index) {
        const Ref<Timer> timer = timerList[index];
        if (timer && timer->isRegistered) timer->Tick();
    }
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
