/*
 * Builds the tasks from their table, unlocks them day by day and times the run. `Init` resumes a
 * run that has a stored start time; otherwise nothing unlocks until `StartNewbieTask`. The timer's
 * ticks call `RefreshAllDayTask`, which works out the days from the stored start time and so also
 * catches up on those that began while the game was closed.
 */
#include "game/activities/newbie/NewbieTaskController.h"

#include "game/campaign/ChapterController.h"
#include "game/core/time/Timer.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/CampaignTables.h"

namespace game {
namespace {

constexpr int kOpeningMission = 100104;
// The last day unlocks 6 days after the start, which leaves 4 more to finish its tasks.
constexpr int kRunDays = 10;
constexpr int kDayTask = 2;
constexpr char kNewUnlockKey[] = "NewUnlockTask";

DateTime StartTime() { return Player::player->data->newbieTaskStartTime; }
bool HasStarted() { return StartTime() != DateTime::Min(); }
TimeSpan TimeLeft() { return StartTime().AddDays(kRunDays) - TimerMgr::GetNow(); }

}  // namespace

void NewbieTaskController::Init() {
    for (const Ref<NewbieTaskData>& row : Table<NewbieTaskData>().WhereList()) newbieTasks.Add(New<NewbieTask>(row));
    // A second loop, because listening may test a goal at once, and the test of the final task
    // looks at the whole list.
    for (const Ref<NewbieTask>& task : newbieTasks) task->Listen();
    if (!HasStarted()) return;
    RefreshAllDayTask();
    SetTimer();
}

void NewbieTaskController::StartNewbieTask() {
    if (HaveStartTask()) return;
    newbieTasks.First()->UnlockTask();
    StartDay(0);
    Player::player->Write(&PlayerData::newbieTaskStartTime, TimerMgr::GetNow());
    // Has to follow the write above, since the timer's length comes from the stored start time.
    SetTimer();
}

void NewbieTaskController::RefreshAllDayTask() {
    // 50 hours after the start this is 2, so days 0, 1 and 2 are open; after 9 days it stays at 6.
    const int lastDay = std::min((TimerMgr::GetNow() - StartTime()).Days(), kDays - 1);
    for (int day = 0; day <= lastDay; ++day) {
        if (IsDayUnlocked(day)) continue;
        StartDay(day);
        SetHaveNewUnlockTask(true);
    }
}

List<Ref<NewbieTask>> NewbieTaskController::TasksOf(int day) const {
    return newbieTasks.Where([day](const Ref<NewbieTask>& task) {
        return task->taskData->type == kDayTask && task->taskData->day == day + 1;
    });
}

bool NewbieTaskController::CanEnterNewbieTask() {
    return ChapterController::Instance().IsMissionComplete(kOpeningMission) &&
           (!HasStarted() || TimeLeft() >= TimeSpan());
}

bool NewbieTaskController::HaveCompleteTask(const List<Ref<NewbieTask>>& tasks) {
    return tasks.Any([](const Ref<NewbieTask>& task) { return task->State() == NewbieTaskState::Completed; });
}

bool NewbieTaskController::HaveNewUnlockTask() {
    return LocalFileMgr::ContainKey(kNewUnlockKey) && LocalFileMgr::GetBool(kNewUnlockKey);
}

void NewbieTaskController::SetHaveNewUnlockTask(bool isNew) { LocalFileMgr::SetBool(kNewUnlockKey, isNew); }

void NewbieTaskController::StartDay(int day) {
    for (const Ref<NewbieTask>& task : TasksOf(day)) task->UnlockTask();
}

void NewbieTaskController::SetTimer() {
    if (TimeLeft() < TimeSpan()) return;
    remainTimer = New<Timer>(static_cast<float>(TimeLeft().TotalSeconds()));
    remainTimer->SetUpdate(false);
    remainTimer->OnUpdate += {this, &NewbieTaskController::OnTick};
    remainTimer->Start();
}

void NewbieTaskController::OnTick() {
    const int days = TimeLeft().Days();
    // The run ends a whole number of days after its start, so the days left drop just as a new day
    // begins: past 48 hours they go from 8 to 7. The initial -1 makes the first tick refresh too.
    if (std::exchange(lastRemainDay, days) != days) RefreshAllDayTask();
}

}  // namespace game
