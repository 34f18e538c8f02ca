/*
 * Keeps one task's progress in a stored row and derives its state from the flags there. Listeners
 * call `UpdateParam` for each step, the controller calls `UnlockTask` when a day begins, and
 * `CollectTask` pays once. `Newbie_PassTask` tells the rest of the game that a task has become
 * collectable or was finished by an ad.
 */
#include "game/activities/newbie/NewbieTask.h"

#include "game/core/events/Events.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/PlayerCampaignTables.h"

namespace game {

NewbieTask::NewbieTask(const Ref<NewbieTaskData>& data) : taskData(data), kind(KindNamed(data->info)) {}

// Adds the row on the first request, so even a mere look at the state may insert one; the result
// is never null.
Ref<PlayerNewbieTaskData> NewbieTask::Row() const {
    auto& table = Table<PlayerNewbieTaskData>();
    Ref<PlayerNewbieTaskData> row = table.Where([this](const auto& each) { return each.taskID == taskData->ID; });
    if (!row) {
        row = New<PlayerNewbieTaskData>();
        row->taskID = taskData->ID;
        table.Insert(row);
    }
    return row;
}

void NewbieTask::Save() const { Table<PlayerNewbieTaskData>().Update(Row()); }

NewbieTaskState NewbieTask::State() const {
    const Ref<PlayerNewbieTaskData> row = Row();
    // The order matters: a task whose goal was met while it was locked has `completed` set, yet
    // reads as Locked until its day begins.
    if (row->receiveReward) return NewbieTaskState::Collected;
    if (!row->unlocked) return NewbieTaskState::Locked;
    return row->completed ? NewbieTaskState::Completed : NewbieTaskState::Unlocked;
}

int NewbieTask::Progress() const { return Row()->param1; }

std::optional<RewardLine> NewbieTask::Reward() const {
    constexpr std::pair<std::string_view, RewardType> kAmounts[] = {{"gold", RewardType::Coin},
                                                                    {"diamond", RewardType::Diamond},
                                                                    {"pvpGold", RewardType::PVPGold},
                                                                    {"cardPack", RewardType::skillCard}};
    if (taskData->reward == "weapon") return RewardLines::OfWeapon(taskData->rewardNum);
    for (const auto& [name, type] : kAmounts) {
        if (taskData->reward == name) return RewardLines::Amount(type, taskData->rewardNum);
    }
    return std::nullopt;
}

TimeSpan NewbieTask::GetRemainUnlockTime() const {
    // The table counts days from 1. For day 3, 23 hours after the start, this gives 48 - 23 = 25
    // hours.
    return Player::player->data->newbieTaskStartTime.AddDays(taskData->day - 1) - TimerMgr::GetNow();
}

void NewbieTask::GoToTask() const {
    if (kind.go) kind.go(*this);
}

void NewbieTask::UnlockTask() {
    Row()->unlocked = true;
    Save();
    // The goal may have been met behind the lock, when `UpdateParam` kept silent; the event is
    // made up for here.
    if (Row()->completed) Events::Newbie_PassTask.Dispatch();
    if (taskData->info == "LoginDay") UpdateParam();
}

void NewbieTask::UpdateParam() {
    const Ref<PlayerNewbieTaskData> row = Row();
    if (row->completed) return;
    // With an `infoNum` of 3, the third step completes the task, and the return above keeps later
    // steps from counting past it.
    row->completed = ++row->param1 >= taskData->infoNum;
    Save();
    if (State() == NewbieTaskState::Completed) Events::Newbie_PassTask.Dispatch();
}

void NewbieTask::AdCompleTask() {
    const DataMgr::SaveScope saving;
    Row()->completed = true;
    Row()->param1 = taskData->infoNum;
    CollectTask();
    Events::Newbie_PassTask.Dispatch();
}

void NewbieTask::CollectTask() {
    const DataMgr::SaveScope saving;
    if (State() != NewbieTaskState::Completed) return;
    // Marked and saved before paying, so that a second call finds the task Collected and returns.
    Row()->receiveReward = true;
    Save();
    if (const std::optional<RewardLine> reward = Reward()) RewardLines::GrantWithTip(*reward);
    RewardTipController::ShowRewardTip();
}

}  // namespace game
