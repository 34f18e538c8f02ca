#pragma once

#include <deque>

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/core/time/Timer.h"

namespace game {

/// Advances the timers, keeps the game clock, announces a new day at start-up and guards the time scale.
///
/// A timer that only waits for its end, with nobody to hear its updates, rests between the frames in which it cannot
/// end: the manager keeps each frame's times, and a frame passes over a resting timer with a look at the clock alone.
/// Once the clock comes near its end, or anything asks the timer, it takes off the times that it let pass, one frame
/// after another as it would have counted them, and counts every frame until its next rest. A resting timer lies apart
/// from those that count, found again by the clock's mark and the frame that it wakes up in, so that a frame's pass
/// visits only the timers that count and those whose rest ends.
class TimerMgr : public Singleton<TimerMgr> {
public:
    void Init(const Ref<AsyncLoadProcess>& process);
    /// Ends the timers of the run, which a counting timer's hold on itself and its listeners would otherwise keep.
    void LetGo() override;

    /// The local time at start-up plus the real time since: constant within a frame, and deaf to changes of the device
    /// clock.
    static DateTime GetNow();
    static DateTime GetNowSystemTime() { return DateTime::Now(); }
    /// How far the game clock is ahead of the device's.
    static TimeSpan OffsetTime() { return GetNow() - DateTime::Now(); }

    Ref<Timer> GetTimer(std::string_view key) const;
    /// These two unregister timers without telling them.
    void RemoveTimer(std::string_view key);
    void ClearTimer();

    /// Sets the time scale and the physics step with it, unless a change of a higher order was ever accepted.
    void SetTimeScale(float target, float order = 0);
    /// The same along a curve over `duation` real seconds, after which the speed returns to normal.
    void SetTimeScale(float target, const Curve& curve, float duation, float order = 0);

private:
    friend class Timer;

    void Update();
    void CheckNewDay() const;
    /// The clocks follow a restored save.
    void OnSaveReplaced();
    bool TakeTimeScale(float order);

    /// A timer that may count, with the order in which the timers were made, in which they count.
    struct Counting {
        uint64_t order;
        /// Empty once it has left the list during a frame; the next frame sweeps it out.
        Timer* timer;
        /// While it rests: the clock that it cannot end before, and the frame in which it wakes up all the same, before
        /// the first frame that it let pass is forgotten.
        double wakeAt = 0;
        int64_t restingUntil = kAwake;
        /// Which clock it counts.
        bool unscaled = false;
        /// Which of the rests this is, so that what marks the end of one that ended sooner is passed over.
        uint64_t rest = 0;
    };
    static constexpr int64_t kAwake = -1;
    /// Where a resting timer lies among `resting`, and when its rest ends: at a clock's mark, or at a frame.
    struct RestEnd {
        double at;
        uint32_t slot;
        uint64_t rest;
        /// The earliest first, as a heap keeps them.
        bool operator<(const RestEnd& other) const { return at > other.at; }
    };
    /// How many frames' times are kept; a timer rests for fewer frames than that at a time.
    static constexpr int kKeptFrames = 256;

    void Register(Timer& timer);
    /// Puts an active timer on the list of those that count, if it is not there yet.
    void Enlist(Timer& timer);
    void Unlist(const Timer& timer);
    size_t CountingAfter(uint64_t order) const;
    /// Lets the timer at `index` rest, if it waits only for its end, moving it among the resting ones.
    bool MayRest(size_t index);
    /// Brings back among those that count each resting timer whose rest ends in this frame.
    void EndRests(int64_t frame);
    /// Puts a resting timer back among those that count, at its place in the order.
    void Rise(uint32_t slot);
    bool IsRestOf(const RestEnd& end) const { return resting[end.slot].timer && resting[end.slot].rest == end.rest; }
    /// Takes off what a resting timer has let pass, up to the frame that it was last due to count in.
    void WakeUp(Timer& timer);
    void WakeUp(Counting& each, int64_t lastFrame);

    /// Every registered timer, and some that have gone or been unregistered since the list was last swept.
    List<Weak<Timer>> timerList;
    /// The list's length after its last sweep.
    int sweptCount = 0;
    /// Every active registered timer that does not rest (or whose rest ends in this frame), and some that have stopped
    /// since the last frame: a frame visits only these, where many of a battle's timers wait idle, finished but kept by
    /// their owners, and most of the rest wait for their ends. A timer leaves the list when it is swept out or
    /// destroyed, so the pointers are always to live memory.
    std::vector<Counting> counting;
    /// The resting timers, each in a slot of its own that it keeps for its rest; free slots hold no timer.
    std::vector<Counting> resting;
    std::vector<uint32_t> freeSlots;
    /// The ends of the rests by each clock's mark (not of those that wait for ever), and by frame, in the order the
    /// rests began; some are of rests that ended sooner.
    std::array<std::vector<RestEnd>, 2> restEnds;
    std::deque<RestEnd> restFrames;
    uint64_t rests = 0;
    /// Set whenever the list changes, so that a pass over it finds its place again.
    bool countingChanged = false;
    /// Some timer on the list has been left empty since the last sweep.
    bool anyGone = false;
    /// The frames counted so far, and the times of the last `kKeptFrames`, scaled and not.
    int64_t frames = 0;
    std::array<std::array<float, 2>, kKeptFrames> frameTimes{};
    /// The sums of those times since the start, scaled and not, which tell when a resting timer may end.
    std::array<double, 2> clocks{};
    /// During a frame's pass: the order of the timer that it has reached.
    std::optional<uint64_t> passedOrder;
    DateTime m_startTime = DateTime::Now();
    double m_startRealtime = 0;
    double m_realTimeSinceStartUp = 0;
    Tween m_timeScaleAnimator;
    float timeScaleOrder = 0;
};

}  // namespace game
