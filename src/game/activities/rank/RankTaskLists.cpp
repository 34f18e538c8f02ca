/*
 * Turns the entries of the server's replies into running rank tasks, held by one system for the
 * day and one for the week. Each Init compares the new period with a stored row and with
 * createdTime, and clears what is over before it builds. Both lists make their tasks through Build
 * and add up their scores on demand.
 */
#include "game/activities/rank/RankTaskLists.h"

#include "game/core/GameDebug.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/TaskTables.h"

namespace game {
namespace {

using TaskMap = OrderedMap<Ref<TaskBase>, PVPRankListTaskEnum>;

/// A member of a reply that must be text.
std::optional<std::string> TextOf(const Json& entry, std::string_view key) {
    // A number is refused as well: missionNum must come as "5", not 5, or Build drops the entry.
    if (!entry.IsObject() || !entry.Has(key) || !entry[key].IsString()) return std::nullopt;
    return entry[key].AsString();
}

void CloseAll(TaskMap& tasks) {
    for (const auto& [task, kind] : tasks) task->CloseTask();
    tasks.Clear();
}

// Added in 64 bits and capped, so two tasks of 2,000,000,000 give 2,147,483,647 rather than a
// wrapped total.
int SumOf(const TaskMap& tasks) {
    int64_t sum = 0;
    for (const auto& [task, kind] : tasks) sum += task->GetScore();
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

void DeleteStored(RankListEnum list) {
    auto& table = Table<PVPRankListTaskData>();
    table.DeleteList(table.WhereList([list](const PVPRankListTaskData& row) { return row.rankListEnum == list; }));
}

Ref<PVPRankListTaskData> FirstStored(RankListEnum list) {
    return Table<PVPRankListTaskData>().Where(
        [list](const PVPRankListTaskData& row) { return row.rankListEnum == list; });
}

}  // namespace

// Whatever can rule an entry out is tested before the task is made, so a refused entry leaves
// nothing started. Setdata precedes StartTask so that the task starts with its list and window in
// place.
Ref<TaskBase> RankTaskLists::Build(const Json& entry, RankListEnum list, DateTime start, DateTime end) {
    const auto id = TextOf(entry, "missionID");
    const auto property = TextOf(entry, "missionProperty");
    const auto most = TextOf(entry, "missionNum");
    const auto power = TextOf(entry, "rewardProperty");
    const auto text = TextOf(entry, "text");
    const auto textProperty = TextOf(entry, "textProperty");
    if (!id || !property || !most || !power || !text || !textProperty) {
        GameDebug::LogError("rank task: an entry lacks a member: {}", entry.Dump());
        return nullptr;
    }
    const int missionId = Util::ToInt(*id);
    const Ref<ChampionShipsMissionData> row =
        Table<ChampionShipsMissionData>().Where([&](const ChampionShipsMissionData& r) { return r.ID == missionId; });
    if (!row || !TaskBase::IsKind(row->element)) {
        GameDebug::LogError("rank task: mission {} names no known kind", missionId);
        return nullptr;
    }
    const auto task = New<TaskBase>(row->element);
    task->Setdata(Split(*property, "_"), Util::ToInt(*power), Util::ToInt(*most), list, start, end, *textProperty,
                  *text);
    task->StartTask();
    return task;
}

// The day

void DayRankListTaskSystem::Init(int64_t periodStart, const Json& tasks) {
    const DateTime start = Util::ConvertUnixTimeToDateTime(periodStart);
    const DateTime end = start.AddDays(1);
    if (const Ref<PVPRankListTaskData> first = FirstStored(RankListEnum::DayRankList)) {
        GameDebug::Log("daily tasks: stored from {}, now from {}", first->startTime.Format(DateTime::kGeneralPattern),
                       start.Format(DateTime::kGeneralPattern));
        // Rows of the same day stay, and with them their progress; rows from day 5 go when day 6
        // is asked for.
        if (first->startTime < start) Clear();
    }
    if (createdTime != 0) {
        if (createdTime == periodStart) return;
        Clear();
    }
    createdTime = periodStart;
    if (!tasks.IsArray()) return;
    for (const Json& entry : tasks.Items()) {
        if (const Ref<TaskBase> task = RankTaskLists::Build(entry, RankListEnum::DayRankList, start, end))
            taskDir.Set(task, task->selfEnum);
    }
}

// Tasks are closed before their rows are deleted, so none still runs without its stored progress.
void DayRankListTaskSystem::Clear() {
    CloseAll(taskDir);
    DeleteStored(RankListEnum::DayRankList);
}

int DayRankListTaskSystem::GetAllScore() const { return SumOf(taskDir); }

// The week

bool WeekRankTaskGroup::Unlock() const { return TimeUtil::GetServerTimeNow(true, false) > unlockTime; }

std::string WeekRankTaskGroup::leftTime() const {
    return Util::formatDateTimeToDay((unlockTime - TimeUtil::GetServerTimeNow(true, false)).TotalSeconds());
}

void WeekRankTaskGroup::SetGroupData(const Json& entry) {
    group = Util::ToInt(TextOf(entry, "group").value_or(""));
    unlock = Util::ToInt(TextOf(entry, "unlock").value_or(""));
    text = TextOf(entry, "text").value_or("");
}

void WeekRankTaskGroup::Init(int64_t weekStart, const Json& tasks) {
    const DateTime start = Util::ConvertUnixTimeToDateTime(weekStart);
    const DateTime end = start.AddDays(RankTaskLists::kWeekDays);
    // The tasks' window starts at this opening, not at the week's start: with unlock 2 they run
    // for the last five of the seven days.
    unlockTime = start.AddDays(unlock);
    if (!tasks.IsArray()) return;
    const std::string mine = std::to_string(group);
    for (const Json& entry : tasks.Items()) {
        // Compared as text: group 3 takes "3" but not "03", and an entry without a group belongs
        // to none.
        if (TextOf(entry, "group") != mine) continue;
        if (const Ref<TaskBase> task = RankTaskLists::Build(entry, RankListEnum::WeekRankList, unlockTime, end))
            taskDir.Set(task, task->selfEnum);
    }
}

// Leaves the stored rows, which are selected by list and not by group;
// WeekRankListTaskSystem::Clear deletes them once for the whole week.
void WeekRankTaskGroup::Clear() { CloseAll(taskDir); }

int WeekRankTaskGroup::GetAllScore() const { return SumOf(taskDir); }

void WeekRankListTaskSystem::Init(int64_t weekStart, const Json& data) {
    const DateTime start = Util::ConvertUnixTimeToDateTime(weekStart);
    // Weeks abut: a week that ended as this one began is over too, or its rows would lend their ended window to the
    // new week's tasks of the same kind.
    if (const Ref<PVPRankListTaskData> first = FirstStored(RankListEnum::WeekRankList)) {
        // The end is compared, not the start as for the day: groups open on different days but
        // their tasks share one end, so it does not matter which row is found.
        if (first->endTime <= start) Clear();
    }
    if (createdTime != 0) {
        if (createdTime == weekStart) return;
        Clear();
    }
    createdTime = weekStart;
    if (!data.IsObject() || !data.Has("group")) return;
    for (const Json& entry : data["group"].Items()) {
        const auto group = New<WeekRankTaskGroup>();
        group->SetGroupData(entry);
        // Each group is given the whole array and picks out its own tasks; without an array it is
        // still listed, with no tasks.
        group->Init(weekStart, data.Has("task") ? data["task"] : Json::Array());
        lists.Add(group);
    }
}

void WeekRankListTaskSystem::Clear() {
    for (const Ref<WeekRankTaskGroup>& group : lists) group->Clear();
    lists.Clear();
    DeleteStored(RankListEnum::WeekRankList);
}

int WeekRankListTaskSystem::GetAllScore() const {
    int64_t sum = 0;
    for (const Ref<WeekRankTaskGroup>& group : lists) sum += group->GetAllScore();
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

}  // namespace game
