/*
 * Keeps two seasons side by side: the one the calendar gives for the present moment, and the one
 * in the player's stored row. `Init` fills the first once the server's time is known, and
 * `StartRun` loads the second and starts `RunLoop`, which waits out an open season and raises
 * NewSeasonStart. `OnNewSeasonStart` then moves the player to the calendar's season and starts the
 * loop again. A player without a row takes the calendar's season, so that one must be set before
 * `StartRun`.
 */
#include "game/net/season/SeasonSystem.h"

#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/time/NetTimeService.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/RankTables.h"
#include "game/net/PVPServer.h"

namespace game {
namespace {

bool IsServerTime() { return NetTimeService::Instance().IsServerTime; }

DateTime ToWholeSecond(DateTime time) { return DateTime(time.Ticks() - time.Ticks() % TimeSpan::kTicksPerSecond); }

// Callers dereference the result unchecked, so the season table must have at least one row.
Ref<SeasonData> OrLast(const Ref<SeasonData>& season) {
    return season ? season : Table<SeasonData>().WhereList().Last();
}

}  // namespace

// The table's end is the last second that still belongs to the season. An end of 23:59:59 becomes
// 00:00:00 here, so the remaining time reaches zero just as the lookup by date stops matching the
// row.
SeasonInfo::SeasonInfo(const SeasonData& data)
    : id(data.ID),
      name(data.seasonName),
      startTime(ToWholeSecond(data.seasonStart)),
      endTime(ToWholeSecond(data.seasonEnd).AddSeconds(1)) {}

// The lookup may have fallen back on the last season. The player's own id is put back afterwards,
// so that it can still be compared with the calendar's.
SeasonInfo::SeasonInfo(const PlayerSeasonData& data) : SeasonInfo(*SeasonSystem::GetSeasonData(data.currentID)) {
    id = data.currentID;
}

void SeasonSystem::Init() {
    if (IsServerTime()) return UpdateRealCurrentSeasonInfo();
    NetTimeService::Instance().GetTimeSuccessCallBack += {this, &SeasonSystem::OnGetTimeSuccessCallBack};
}

void SeasonSystem::OnGetTimeSuccessCallBack() {
    // Leaves the callback first, so that a later success cannot start a second `WatchCalendar`.
    NetTimeService::Instance().GetTimeSuccessCallBack -= {this, &SeasonSystem::OnGetTimeSuccessCallBack};
    UpdateRealCurrentSeasonInfo();
    StartRoutine(WatchCalendar());
}

Routine SeasonSystem::WatchCalendar() {
    while (true) {
        co_await RealSeconds(1);
        // The season is already set here, because the callback fills it before it starts this
        // routine. Once the calendar has run out, the last season stays current and the lookup
        // repeats every second.
        if (IsServerTime() && GetRealSeasonRemainTime() <= 0) UpdateRealCurrentSeasonInfo();
    }
}

void SeasonSystem::UpdateRealCurrentSeasonInfo() {
    realCurrentSeasonInfo = New<SeasonInfo>(*GetSeasonData(TimeUtil::GetUtcTimeNow()));
}

Ref<SeasonData> SeasonSystem::GetSeasonData(int id) { return OrLast(Table<SeasonData>().WithID(id)); }

Ref<SeasonData> SeasonSystem::GetSeasonData(DateTime utc) {
    // By whole seconds, or a moment within a season's last second would belong to none.
    const DateTime time = ToWholeSecond(utc);
    return OrLast(Table<SeasonData>().Where(
        [&](const SeasonData& row) { return row.seasonStart <= time && time <= row.seasonEnd; }));
}

double SeasonSystem::GetRealSeasonRemainTime() const {
    return (realCurrentSeasonInfo->endTime - TimeUtil::GetUtcTimeNow()).TotalSeconds();
}

TimeSpan SeasonSystem::GetLeftTime() const {
    // Without a season the span is hugely negative, which reads as long over.
    return (currentSeasonInfo ? currentSeasonInfo->endTime : DateTime::Min()) - TimeUtil::GetUtcTimeNow();
}

bool SeasonSystem::HaveNewSeason() const {
    // A missing row counts as closed, so past this line the row exists and its id can be read.
    if (!IsCurrentSeasonOpen()) return true;
    return realCurrentSeasonInfo && Table<PlayerSeasonData>().Where()->currentID < realCurrentSeasonInfo->id;
}

bool SeasonSystem::IsCurrentSeasonOpen() {
    const Ref<PlayerSeasonData> row = Table<PlayerSeasonData>().Where();
    return row && row->isOpen;
}

void SeasonSystem::SetCurrentSeasonOpen(bool open) {
    Table<PlayerSeasonData>().Update(&PlayerSeasonData::isOpen, open);
}

void SeasonSystem::StartRun() {
    // The data comes before the loop, which reads the stored row and `currentSeasonInfo`.
    if (!InitPlayerSeasonComplete) InitPlayerSeasonData();
    // The flag is not cleared when the loop ends, so later refreshes of the lobby do not raise the
    // event again. `UpdateSeasonData` restarts the loop by itself.
    if (!std::exchange(isRun, true)) runLoop = StartRoutine(RunLoop());
}

void SeasonSystem::InitPlayerSeasonData() {
    const Ref<PlayerSeasonData> row = Table<PlayerSeasonData>().Where();
    // A new player shares the very object, by which start-up knows that there is no old season to reward.
    currentSeasonInfo = row ? New<SeasonInfo>(*row) : realCurrentSeasonInfo;
    // Stored as closed, so that `RunLoop` skips its wait and raises NewSeasonStart at once.
    if (!row) StoreSeason(false);
    InitPlayerSeasonComplete = true;
}

void SeasonSystem::StoreSeason(bool isOpen) const {
    // The predicate accepts whatever row there is, so the table keeps a single row that is
    // overwritten.
    Table<PlayerSeasonData>().Upsert([](const PlayerSeasonData&) { return true; },
                                     [&](PlayerSeasonData& row) {
                                         row.currentID = currentSeasonInfo->id;
                                         row.seasonName = currentSeasonInfo->name;
                                         row.isOpen = isOpen;
                                         row.lastStartGameTime = TimeUtil::GetServerTimeNow();
                                         row.currentSeasonStartTime = currentSeasonInfo->startTime;
                                         row.nextSeasonStartTime = currentSeasonInfo->endTime;
                                     });
}

// Despite its name it runs through once: it waits for the end of an open season, raises the event
// and finishes.
Routine SeasonSystem::RunLoop() {
    if (IsCurrentSeasonOpen()) {
        while (!IsServerTime() || GetLeftTime() > TimeSpan()) co_await Seconds(1);
        // Stored before the event goes out. If the game quits before the new season is opened, the
        // next `StartRun` finds a closed season and raises the event again.
        SetCurrentSeasonOpen(false);
        // `WatchCalendar` looks once a second and may not have noticed the change yet, while
        // `UpdateSeasonData` opens whichever season is held here.
        UpdateRealCurrentSeasonInfo();
    }
    LocalFileMgr::SetInt(ConstKey::NewSeasonPVPItemRedPoint, 1);
    Events::NewSeasonStart.Dispatch();
}

void SeasonSystem::SeasonEnd(Completion<> success, Completion<> failure) {
    PVPServer::Instance().RequestNewSeasonEnter(std::move(success), std::move(failure));
}

// The listeners come first, so during their calls `currentSeasonInfo` and the stored row still
// describe the old season.
void SeasonSystem::OnNewSeasonStart() {
    for (const Weak<ISeason>& season : seasons.Snapshot()) {
        if (season) season->OnNewSeasonStart();
    }
    UpdateSeasonData();
}

void SeasonSystem::UpdateSeasonData() {
    currentSeasonInfo = New<SeasonInfo>(*GetSeasonData(realCurrentSeasonInfo->id));
    StoreSeason(true);
    Events::Event_CheckPass.Dispatch();
    // Stops the earlier loop, so that two never wait for the same end.
    runLoop.Stop();
    runLoop = StartRoutine(RunLoop());
}

}  // namespace game
