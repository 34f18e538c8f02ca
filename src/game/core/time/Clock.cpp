/*
 * Keeps named countdowns whose start and length are stored in `PlayerTimeData` rows. `AddOrUpdate`
 * stores both, registers the clock and starts it, and `OnUpdate` then checks it each game update
 * until its time is up. `clockList` finds a clock by id while `running` holds the hooked ones, so
 * a clock can leave the first and still run out. `Init` builds the clocks from the table, and
 * `ReadRestoredSave` brings them into line with a table that was replaced.
 */
#include "game/core/time/Clock.h"

#include "game/app/GameHooks.h"
#include "game/core/GameDebug.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerDeviceTables.h"

namespace game {
namespace {

OrderedMap<std::string, Ref<Clock>> clockList;
/// The clocks that are checked every frame, registered or not.
List<Ref<Clock>> running;

Ref<PlayerTimeData> StoredRow(const std::string& id) {
    return Table<PlayerTimeData>().Where([&](const PlayerTimeData& row) { return row.timeID == id; });
}

Ref<PlayerTimeData> NewRow(const std::string& id, DateTime time, double totalSeconds) {
    const Ref<PlayerTimeData> row = New<PlayerTimeData>();
    row->timeID = id;
    row->time = time;
    row->totalSeconds = totalSeconds;
    return row;
}

}  // namespace

Clock::Clock(const Ref<PlayerTimeData>& date, bool dontResetTime)
    : ID(date->timeID),
      recordTime(date->time),
      totalSeconds(static_cast<float>(date->totalSeconds)),
      dontResetTime(dontResetTime) {}

void Clock::Init() {
    // A start knows the clocks of its own save alone: an earlier run's in the same process went with it.
    for (const Ref<Clock>& clock : running.Snapshot()) clock->Unhook();
    clockList.Clear();
    for (const Ref<PlayerTimeData>& row : Table<PlayerTimeData>().WhereList()) {
        if (!CotentClock(row->timeID)) Add(row, false);
    }
}

void Clock::ReadRestoredSave() {
    // A stopped clock would still run out, and empty a row of the restored save under its id.
    for (const Ref<Clock>& clock : running.Snapshot()) {
        if (Get(clock->ID) != clock) clock->Unhook();
    }
    for (const std::string& id : clockList.Keys()) {
        const Ref<Clock> clock = clockList[id];
        if (const Ref<PlayerTimeData> row = StoredRow(id)) {
            clock->Read(*row);
        } else {
            clock->Unhook();
            clockList.Remove(id);
        }
    }
    for (const Ref<PlayerTimeData>& row : Table<PlayerTimeData>().WhereList()) {
        if (!CotentClock(row->timeID)) Add(row, false);
    }
}

void Clock::Read(const PlayerTimeData& row) {
    const bool wasRunning = running.Contains(this);
    recordTime = row.time;
    totalSeconds = static_cast<float>(row.totalSeconds);
    // A clock that was running stays hooked even if the restored time is already up, so that it
    // still ends through `OnUpdate`. An idle one is hooked only if its row has time left.
    if (wasRunning || !IsTimeOut()) Hook();
    OnUpdateClock();
}

Ref<Clock> Clock::Get(const std::string& id) { return clockList.GetOr(id); }

Ref<Clock> Clock::Get(SkillName name) {
    const Ref<Clock> clock = Get(ToString(name));
    if (!clock) GameDebug::Log("获取clock失败：{}", ToString(name));
    return clock;
}

Ref<Clock> Clock::Add(const Ref<PlayerTimeData>& pd, bool dontResetTime) {
    if (!CotentClock(pd->timeID)) {
        // A stopped clock of this id would still run out, and empty the row under its successor.
        for (const Ref<Clock>& stale : running.Snapshot()) {
            if (stale->ID == pd->timeID) stale->Unhook();
        }
        clockList.Set(pd->timeID, New<Clock>(pd));
    }
    const Ref<Clock> clock = Get(pd->timeID);
    // Applies to a clock that was already registered too, so the latest caller decides.
    clock->dontResetTime = dontResetTime;
    return clock;
}

Ref<Clock> Clock::AddOrUpdate(const std::string& id, DateTime recordTime, int64_t totalSeconds) {
    return AddOrUpdate(NewRow(id, recordTime, static_cast<double>(totalSeconds)));
}

Ref<Clock> Clock::AddOrUpdate(const Ref<PlayerTimeData>& pd) {
    // The row has to exist before `WriteTime`, which looks it up and fills it in.
    if (!StoredRow(pd->timeID)) Table<PlayerTimeData>().Insert(pd);
    const Ref<Clock> clock = CotentClock(pd->timeID) ? Get(pd->timeID) : Add(pd, false);
    // Set before `WriteTime`, because that stores the length along with the time.
    clock->totalSeconds = static_cast<float>(pd->totalSeconds);
    clock->WriteTime(pd->time);
    clock->OnUpdateClock();
    clock->Start();
    return clock;
}

void Clock::Add() const {
    // Only the table gets an entry, with a length of 0; no clock is registered or started.
    if (!CotentClock(ID) && !StoredRow(ID)) Table<PlayerTimeData>().Insert(NewRow(ID, TimerMgr::GetNow(), 0));
}

void Clock::Start() {
    GameDebug::Log("技能CD时长:{}", totalSeconds);
    OnClockStart();
    Hook();
}

void Clock::Hook() {
    // Unhooking first keeps the clock in `running`, and its update hooked, at most once however
    // often it is started.
    Unhook();
    running.Add(this);
    GameHooks::OnGameUpdate += {this, &Clock::OnUpdate};
}

void Clock::Unhook() {
    GameHooks::OnGameUpdate -= {this, &Clock::OnUpdate};
    running.Remove(this);
}

void Clock::OnUpdate() {
    // Ignores a call that still arrives after the clock was unhooked, which would otherwise empty
    // its row and report an end.
    if (!running.Contains(this)) return;
    if (const double secondsLeft = GetCDTime(); secondsLeft > 0) return OnClockRunning(secondsLeft);
    if (!dontResetTime) Reset();
    GameDebug::Log("技能冷却时间结束");
    // Comes before `OnClockEnd`, so that a handler which starts the clock again does not have it
    // unhooked straight afterwards.
    Unhook();
    OnClockEnd();
}

TimeSpan Clock::GetDuation() const { return TimerMgr::GetNow() - recordTime; }

void Clock::Reset() {
    EmptyStoredTime();
    // `DateTime::Min()` stands for no recorded time, in the clock as in its row.
    recordTime = DateTime::Min();
}

void Clock::Clear() {
    EmptyStoredTime();
    Stop();
}

void Clock::Stop() {
    // A successor registered under the same id is left alone. The clock itself stays hooked if it
    // was running.
    if (Get(ID) == this) clockList.Remove(ID);
}

void Clock::EmptyStoredTime() const {
    const Ref<PlayerTimeData> row = StoredRow(ID);
    // A row that is already empty is not written again.
    if (!row || row->time == DateTime::Min()) return;
    row->time = DateTime::Min();
    Table<PlayerTimeData>().Update(row);
}

void Clock::Write() const {
    const Ref<PlayerTimeData> row = StoredRow(ID);
    row->time = recordTime;
    row->totalSeconds = totalSeconds;
    Table<PlayerTimeData>().Update(row);
}

void Clock::WriteTime(DateTime dt) {
    recordTime = dt;
    Write();
}

void Clock::WriteToNow() { WriteTime(TimerMgr::GetNow()); }

}  // namespace game
