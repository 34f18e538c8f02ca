/*
 * Turns the server's clock into a running activity and a coming one, and does so again when the
 * period ends. StartRun builds the records once; Check then waits for the server's time, resets
 * the shared times, works out the period and starts Run, which looks at ActivityEndTime every
 * second and asks for a new check once it has passed. The running activity keeps its points, while
 * the coming one has its points and claims cleared. The reward queries compare the points in the
 * records with the milestones and the stored claims.
 */
#include "game/pvp/activity/PVPActivitySystem.h"

#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/time/NetTimeService.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerActivityTables.h"

namespace game {

namespace {

constexpr int kRotation = 4;
/// What an unset time leaves: a moment, so that nothing counts as ended.
constexpr TimeSpan kUnsetLeft{100};
/// How far ahead an activity's own window counts it as coming.
constexpr double kWaitingDays = 7;

bool IsServerTime() { return NetTimeService::Instance().IsServerTime; }

/// The rotation's activity types; an entry that is no number is left out.
List<PVPActivityEnum> RotationOf(const PVPActivityTimeData& time) {
    List<PVPActivityEnum> types;
    for (const std::string& part : Split(time.reward, '_')) {
        if (const std::optional<int> type = TryParseInt(part)) types.Add(static_cast<PVPActivityEnum>(*type));
    }
    return types;
}

}  // namespace

DateTime PVPActivitySystem::Now() { return TimeUtil::GetServerTimeNow(true, true); }

TimeSpan PVPActivitySystem::Until(DateTime time) { return time == DateTime::Min() ? kUnsetLeft : time - Now(); }

void PVPActivitySystem::StartRun() {
    // The calendar row is read again at each call, while the records are built only once.
    m_timedata = Table<PVPActivityTimeData>().Where();
    if (InitPVPAcitveSystemComplete) return;
    InitPVPAcitveSystemData();
    InitPVPAcitveSystemComplete = true;
}

void PVPActivitySystem::InitPVPAcitveSystemData() {
    m_timedata = Table<PVPActivityTimeData>().Where();
    AllActivity.Clear();
    auto& stored = Table<PlayerActivityInfoData>();
    for (const Ref<PVPActivityData>& row : Table<PVPActivityData>().WhereList()) {
        // Two rows of one type: the first is the activity.
        if (AllActivity.Contains(row->GetEnumType())) continue;
        const PVPActivityEnum type = row->GetEnumType();
        const Ref<PlayerActivityInfoData> points =
            stored.Where([type](const PlayerActivityInfoData& data) { return data.ActivityType == type; });
        if (points) {
            AllActivity.Set(type, New<PVPActivityInfo>(row, points->Integral));
        } else {
            // No stored row means that the player has not met this activity yet. The flag is lit,
            // and the constructor used below writes a row of 0, so the next build takes the other
            // branch.
            LocalFileMgr::SetInt(PVPActivityRed, 1);
            AllActivity.Set(type, New<PVPActivityInfo>(row));
        }
    }
    CheckRuningActivity();
}

void PVPActivitySystem::CheckRuningActivity() {
    // The earlier check is stopped first, so that two of them do not wait for the server's time
    // side by side.
    check.Stop();
    check = StartRoutine(Check());
}

Routine PVPActivitySystem::Check() {
    while (!IsServerTime()) co_await Seconds(1);
    // The order matters: the old times have to go first, because the calculation keeps the
    // earliest end it finds, and Run needs the new ActivityEndTime to watch.
    Reset();
    GetCurrentStartTimeAndEndTime();
    run.Stop();
    run = StartRoutine(Run());
}

void PVPActivitySystem::Reset() {
    RuningActivity.Clear();
    WaitingRunActivity.Clear();
    ActivityEndTime = ActivityWaitStartTime = ActivityStartTime = DateTime::Min();
}

void PVPActivitySystem::GetCurrentStartTimeAndEndTime() {
    // Cleared ahead of the early returns, so that a calendar without a period leaves no activity
    // marked as running. After Reset the end time is then still unset, and Run just idles.
    for (const Ref<PVPActivityInfo>& info : AllActivity.Values()) info->IsRuning = false;
    if (!m_timedata) return;
    const DateTime now = Now();
    const int cycle = m_timedata->cycle;
    const List<PVPActivityEnum> rotation = RotationOf(*m_timedata);
    // A calendar that cannot turn, or has not begun, runs nothing.
    if (cycle < 1 || now < m_timedata->starTime || rotation.IsEmpty()) {
        GameDebug::Log("PVP activities: no period holds {}", now.Format());
        return;
    }
    // With a cycle of 3 and 10 whole days gone, passday is 1, so the period began at yesterday's
    // midnight and ends three days after that. 10 / 3 gives index 3: in a rotation of four the
    // last entry runs and the first one comes next.
    const int days = (now - m_timedata->starTime).Days();
    const int passday = days % cycle;
    const DateTime start = now.AddDays(-passday).Date();
    const DateTime end = start.AddDays(cycle);
    const int index = (days / cycle) % kRotation;
    // The index goes round in fours whatever the rotation's length, and the second remainder keeps
    // it inside the list: with three entries, the fourth turn goes to the first entry.
    const PVPActivityEnum running = rotation[index % rotation.Count()];
    const PVPActivityEnum waiting = rotation[(index + 1) % kRotation % rotation.Count()];
    AddRunActivity(running, end);
    AddWaitingActivity(waiting, end);
    GameDebug::Log("PVP activities: day {}, {} to {}, {} runs", days, start.Format(), end.Format(), ToString(running));

    for (const Ref<PVPActivityInfo>& info : AllActivity.Values()) {
        const PVPActivityEnum type = info->Type();
        // Running is tested before waiting, so a type that is both at once keeps its points.
        if (const DateTime* runEnd = RuningActivity.Find(type)) {
            info->IsRuning = true;
            info->EndTime = *runEnd;
            if (ActivityEndTime == DateTime::Min() || ActivityEndTime > *runEnd) ActivityEndTime = *runEnd;
        } else if (type == waiting) {
            info->WaitStartTime = end;
            ResetAsWaiting(*info);
        }
    }
}

// This happens at every check while the activity is next in line, not only at the first. Points
// and claims therefore outlast the activity's own period and go when its next turn is the coming
// one.
void PVPActivitySystem::ResetAsWaiting(PVPActivityInfo& info) {
    info.IsRuning = false;
    const PVPActivityEnum type = info.Type();
    // The zeroed points and the cleared claims belong to one save, so that neither is kept without
    // the other.
    DataMgr::SaveScope save;
    info.SetIntegral(0);
    LocalFileMgr::SetInt(PVPActivityRed, 1);
    Table<PlayerActivityRewardData>().UpdateAll(
        [type](const PlayerActivityRewardData& row) { return row.type == type; },
        {{"Reward_1", false}, {"Reward_2", false}});
}

void PVPActivitySystem::AddWaitingActivity(PVPActivityEnum type, DateTime start) {
    // The first start given for a type stays; a later call does not move it.
    if (!WaitingRunActivity.Contains(type)) WaitingRunActivity.Set(type, start);
}

Routine PVPActivitySystem::Run() {
    while (true) {
        if (IsServerTime() && ActivityEndTime != DateTime::Min() && GetLeftTime().TotalSeconds() <= 0) {
            GameDebug::Log("PVP activities: the period has ended");
            // This loop ends after asking for the check, since the check starts a new Run for the
            // next period.
            CheckRuningActivity();
            Events::Event_Activity.Dispatch();
            co_return;
        }
        co_await Seconds(1);
    }
}

std::optional<PVPActivitySystem::Infos> PVPActivitySystem::GetRuningActivity() const {
    if (!Player::player || !Player::player->data->NewPVPActivityUnlock) {
        GameDebug::LogError("PVP activities: asked for the running one while they are locked");
        return std::nullopt;
    }
    Infos running;
    for (const auto& [type, end] : RuningActivity) {
        if (const Ref<PVPActivityInfo> info = AllActivity.GetOr(type)) running.Add(info);
    }
    return running;
}

bool PVPActivitySystem::ActivityRed() const {
    // The flag alone is enough to light the dot. Without it, one unclaimed reward in any activity
    // does so, whether that activity runs or not.
    if (LocalFileMgr::GetInt(PVPActivityRed, 0) == 1) return true;
    for (const Ref<PVPActivityInfo>& info : AllActivity.Values()) {
        if (!CheckGetAllCanRecieveReward(*info)) return true;
    }
    return false;
}

bool PVPActivitySystem::CheckGetAllCanRecieveReward(const PVPActivityInfo& info) const {
    for (const Ref<PVPRewardData>& reward : info.Rewards) {
        if (reward->condition > info.playerIntegral) continue;
        // Only a reward above 0 can be claimed, so only those keep the dot lit.
        const Ref<PlayerActivityRewardData> claim = info.ClaimOf(*reward);
        const bool first = reward->num1 <= 0 || (claim && claim->Reward_1);
        const bool second = reward->num2 <= 0 || (claim && claim->Reward_2);
        if (!first || !second) return false;
    }
    return true;
}

int PVPActivitySystem::GetActivityInfoIndex(const PVPActivityInfo& info) const {
    int reached = 0;
    // The count gives a place only while the milestones stand in rising order: with conditions of
    // 10, 20 and 30, a total of 25 reaches two, so the place is 1.
    for (const Ref<PVPRewardData>& reward : info.Rewards) reached += reward->condition <= info.playerIntegral ? 1 : 0;
    return reached - 1;
}

void PVPActivitySystem::ClearAllInteral() { Table<PlayerActivityInfoData>().UpdateAll({{"Integral", 0}}); }

void PVPActivitySystem::RecordClaim(const PVPRewardData& reward, int index) {
    const int id = reward.ID;
    const PVPActivityEnum type = reward.type;
    // One row serves both rewards of a milestone. Only the flag asked for is set, so an earlier
    // claim of the other one stays; an index other than 1 counts as the second.
    Table<PlayerActivityRewardData>().Upsert([id](const PlayerActivityRewardData& row) { return row.RewardID == id; },
                                             [&](PlayerActivityRewardData& row) {
                                                 // ResetAsWaiting finds the claims to clear by this
                                                 // type.
                                                 row.type = type;
                                                 row.RewardID = id;
                                                 (index == 1 ? row.Reward_1 : row.Reward_2) = true;
                                             });
}

void PVPActivitySystem::CheckRuning(PVPActivityInfo& info) {
    const DateTime now = Now();
    const PVPActivityData& row = *info.data;
    const std::pair<DateTime, DateTime> windows[] = {{row.time1Start, row.time1End},
                                                     {row.time2Start, row.time2End},
                                                     {row.time3Start, row.time3End},
                                                     {row.time4Start, row.time4End}};
    for (const auto& [start, end] : windows) {
        // The end lies outside the window, so where one window ends as another starts, that moment
        // belongs to the later one.
        if (start <= now && now < end) {
            AddRunActivity(info.Type(), end);
            info.IsRuning = true;
            info.EndTime = end;
            // The system watches a single end time, so the earliest one is kept.
            if (ActivityEndTime == DateTime::Min() || ActivityEndTime > end) ActivityEndTime = end;
            return;
        }
    }
    info.IsRuning = false;
    info.EndTime = DateTime::Min();
}

void PVPActivitySystem::CheckWaitRuning(PVPActivityInfo& info) {
    // This relies on the mark that CheckRuning sets, so that check has to come first for the same
    // activity.
    if (info.IsRuning) return;
    const DateTime now = Now();
    const PVPActivityData& row = *info.data;
    std::optional<DateTime> next;
    for (const DateTime& start : {row.time1Start, row.time2Start, row.time3Start, row.time4Start}) {
        // Takes the first listed start that is still ahead, which is the nearest one only if the
        // row lists its windows in order of time.
        if (start > now) {
            next = start;
            break;
        }
    }
    if (!next) {
        ActivityWaitStartTime = DateTime::Min();
        return;
    }
    // A start 5 days ahead makes the activity a coming one now. A start 10 days ahead only offers
    // a moment 3 days from now, when it will be 7 days away, as ActivityWaitStartTime.
    if (*next - now <= TimeSpan::FromDays(kWaitingDays)) {
        AddWaitingActivity(info.Type(), *next);
        info.WaitStartTime = *next;
        if (ActivityStartTime == DateTime::Min() || ActivityStartTime > *next) ActivityStartTime = *next;
        ResetAsWaiting(info);
    } else {
        const DateTime opens = next->AddDays(-kWaitingDays);
        if (ActivityWaitStartTime == DateTime::Min() || ActivityWaitStartTime > opens) ActivityWaitStartTime = opens;
    }
}

}  // namespace game
