/*
 * Runs the soul milestone period from setup to rollover. Setup picks the definition, adds missing
 * claim rows, derives the bounds from the current time, resets the player if the stored time lies
 * outside them, and starts a watcher that repeats the setup once the period has ended. The order
 * matters, since the reset check reads the bounds just computed. The milestone queries all go
 * through `Ladder`, so they see only the reward set of the chosen definition.
 */
#include "game/gve/activity/GVEActivitySystem.h"

#include "game/core/GameDebug.h"
#include "game/core/time/NetTimeService.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/data/tables/PlayerActivityTables.h"

namespace game {
namespace {

DateTime Now() { return TimeUtil::GetServerTimeNow(true, true); }

}  // namespace

void GVEActivitySystem::StartRun() {
    if (std::exchange(InitGVEAcitveSystemComplete, true)) return;
    InitGVEAcitveSystemData();
}

void GVEActivitySystem::InitGVEAcitveSystemData() {
    const DateTime now = Now();
    // The last definition in force wins; with none, the one before stays.
    for (const Ref<MagickaMilepostTimeData>& row : Table<MagickaMilepostTimeData>().WhereList()) {
        // The start is inclusive and the end exclusive, so back-to-back definitions never overlap.
        if (row->starTime <= now && row->endTime > now) m_timedata = row;
    }
    SetPlayerList();
    if (!IsActive()) {
        // With the bounds cleared, `GetLeftTime` falls back to its fixed positive span instead of
        // measuring an old period.
        currentStartTime.reset();
        currentEndTime.reset();
        return;
    }
    GetCurrentStartTimeAndEndTime(now);
    CheckPlayerSetTime(now);
    // Setup can run again, so the earlier watcher is stopped first to keep just one polling.
    watcher.Stop();
    watcher = StartRoutine(Run(this));
}

bool GVEActivitySystem::IsActive() const { return m_timedata && m_timedata->cycle > 0; }

// Adds a claim row for each gift that has none, across every reward set. Existing rows are left
// alone, so claims already made survive a new setup.
void GVEActivitySystem::SetPlayerList() const {
    const List<Ref<PlayerGVEActivitydata>> rows = Table<PlayerGVEActivitydata>().WhereList();
    List<Ref<PlayerGVEActivitydata>> missing;
    for (const Ref<MagickaMilepostRewardData>& gift : Table<MagickaMilepostRewardData>().WhereList()) {
        if (rows.Any([&](const Ref<PlayerGVEActivitydata>& row) { return row->giftID == gift->ID; })) continue;
        const auto row = New<PlayerGVEActivitydata>();
        row->giftID = gift->ID;
        missing.Add(row);
    }
    if (!missing.IsEmpty()) Table<PlayerGVEActivitydata>().InsertAll(missing);
}

// Needs a positive cycle, which `IsActive` has checked, because the remainder by zero is
// undefined. With a cycle of 7 and 17 whole days since the start, passday is 3: the period began
// on the date three days ago and ends seven days after that.
void GVEActivitySystem::GetCurrentStartTimeAndEndTime(DateTime now) {
    const int days = (now - m_timedata->starTime).Days();
    const int passday = days % m_timedata->cycle;
    currentStartTime = now.AddDays(-passday).Date();
    currentEndTime = currentStartTime->AddDays(m_timedata->cycle);
    GameDebug::Log("{}|passday", passday);
    GameDebug::Log("{} {}", currentStartTime->Format("yyyy-MM-dd HH:mm:ss"),
                   currentEndTime->Format("yyyy-MM-dd HH:mm:ss"));
}

void GVEActivitySystem::CheckPlayerSetTime(DateTime now) const {
    const DateTime stored = Player::player->GVE_ActivityTime();
    // The end belongs to the next period, so a time stored exactly on it also causes a reset.
    if (stored < *currentStartTime || stored >= *currentEndTime) Reset(now);
}

void GVEActivitySystem::Reset(DateTime now) const {
    // Souls, time stamp and claims change in one transaction. The new stamp lies inside the
    // current period, which keeps the next check from clearing everything again.
    DataMgr::Instance().Transaction([now] {
        Player& player = *Player::player;
        player.GetSoul(-player.GVE_Soul());
        player.SetGVEActivityTime(now);
        for (const Ref<PlayerGVEActivitydata>& row : Table<PlayerGVEActivitydata>().WhereList()) {
            row->cell_one = false;
            row->cell_two = false;
            Table<PlayerGVEActivitydata>().Update(row);
        }
    });
}

TimeSpan GVEActivitySystem::GetLeftTime() const {
    // Positive while unset, so that the watcher keeps waiting.
    return currentEndTime ? *currentEndTime - Now() : TimeSpan(100);
}

Routine GVEActivitySystem::Run(GVEActivitySystem* self) {
    while (true) {
        // The rollover waits until `NetTimeService` reports server time, so the end is not judged
        // before then.
        if (NetTimeService::Instance().IsServerTime && self->GetLeftTime().TotalSeconds() <= 0) {
            GameDebug::Log("runrunrun");
            self->InitGVEAcitveSystemData();
            co_return;
        }
        co_await Seconds(kWatchSeconds);
    }
}

List<Ref<MagickaMilepostRewardData>> GVEActivitySystem::Ladder() const {
    if (!IsActive()) return {};
    const int set = m_timedata->reward;
    return Table<MagickaMilepostRewardData>().WhereList(
        [set](const MagickaMilepostRewardData& row) { return row.type == set; });
}

// Counts the conditions met and subtracts one: with conditions 10, 20 and 30, 25 souls meet two
// and give index 1. The count matches a ladder position only while conditions rise in ladder
// order.
int GVEActivitySystem::GetActivityInfoIndex() const {
    const int souls = Player::player->GVE_Soul();
    int reached = 0;
    for (const Ref<MagickaMilepostRewardData>& row : Ladder()) reached += row->condition <= souls;
    return reached - 1;
}

Ref<MagickaMilepostRewardData> GVEActivitySystem::GetMaxRewardData() const {
    Ref<MagickaMilepostRewardData> last;
    for (const Ref<MagickaMilepostRewardData>& row : Ladder()) {
        if (!last || row->ID > last->ID) last = row;
    }
    return last;
}

// Each milestone covers its condition up to, but not including, `nextCondition`; from the last
// condition upwards the last row is returned. `last` is not null inside the loop, since a ladder
// with a row to visit also has a last one. An empty ladder, or a count no row covers, gives null.
Ref<MagickaMilepostRewardData> GVEActivitySystem::GetCurrentReward(int soul) const {
    const Ref<MagickaMilepostRewardData> last = GetMaxRewardData();
    for (const Ref<MagickaMilepostRewardData>& row : Ladder()) {
        if (row->condition <= soul && soul < row->nextCondition) return row;
        if (soul >= last->condition) return last;
    }
    return nullptr;
}

Ref<MagickaMilepostRewardData> GVEActivitySystem::GetMagickaMilepostRewardData(int id) const {
    return Ladder().Find([id](const Ref<MagickaMilepostRewardData>& row) { return row->ID == id; });
}

}  // namespace game
