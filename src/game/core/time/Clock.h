#pragma once

#include "game/Prelude.h"

namespace game {

struct PlayerTimeData;
enum class SkillName : int;

/// A cool-down or period that survives a restart: a start and a length, stored as a `PlayerTimeData` row and measured
/// by the game clock. One that ran out while the game was closed ends in the first frame.
class Clock : public Object {
public:
    const std::string ID;
    /// The minimum date once the clock has run out or been reset.
    DateTime recordTime;
    float totalSeconds;
    /// Keeps `recordTime` when the time is up.
    bool dontResetTime;

    Chain<> OnClockStart;
    /// Every frame while time remains, with the seconds left.
    Chain<double> OnClockRunning;
    Chain<> OnClockEnd;
    Chain<> OnUpdateClock;

    /// The clock runs at once, but is neither registered nor stored.
    explicit Clock(const Ref<PlayerTimeData>& date, bool dontResetTime = false);

    /// Registers a running clock for every stored row.
    static void Init();
    /// The save has been replaced: a registered clock takes its period from the restored save's row of its id, and
    /// goes with the replaced save when the restored one has none; a restored row without a clock gets a running one.
    /// Whoever holds a clock that stays keeps hearing it.
    static void ReadRestoredSave();
    /// Empty when no such clock is registered.
    static Ref<Clock> Get(const std::string& id);
    static Ref<Clock> Get(SkillName name);
    static bool CotentClock(const std::string& id) { return static_cast<bool>(Get(id)); }
    /// The registered clock of a row that is already stored, made if need be.
    static Ref<Clock> Add(const Ref<PlayerTimeData>& pd, bool dontResetTime);
    /// Sets, stores and starts the clock of that id, made if need be.
    static Ref<Clock> AddOrUpdate(const std::string& id, DateTime recordTime, int64_t totalSeconds);
    static Ref<Clock> AddOrUpdate(const Ref<PlayerTimeData>& pd);

    /// Stores an empty period starting now, unless a clock of this id is registered.
    void Add() const;
    void Start();
    /// Seconds left; negative once the time is up.
    double GetCDTime() const { return totalSeconds - GetDuation().TotalSeconds(); }
    /// The time since `recordTime`.
    TimeSpan GetDuation() const;
    bool IsTimeOut() const { return GetCDTime() <= 0; }

    /// Empties the start, here and in the row.
    void Reset();
    /// Empties the row's start and unregisters the clock.
    void Clear();
    /// Unregisters the clock. It still runs to its end, unless a new one takes its id.
    void Stop();
    void Write() const;
    void WriteTime(DateTime dt);
    void WriteToNow();
    void RefreshTotalSeconds(float time) { totalSeconds = time; }
    void OnUpdateClockData() const { OnUpdateClock(); }

private:
    void Construct() override { Hook(); }
    /// Takes the period of that row, running while it lasts or if it ran already.
    void Read(const PlayerTimeData& row);
    void Hook();
    void Unhook();
    void OnUpdate();
    void EmptyStoredTime() const;
};

}  // namespace game
