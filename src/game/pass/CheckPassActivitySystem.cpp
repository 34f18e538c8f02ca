/*
 * Builds the day's tasks from the mission table and the profile's counters, and keeps what has
 * been claimed in one stored row, which must exist. `Init` finds the day of the cycle, builds the
 * tasks, opens the day and then loads the levels of the track. Progress is copied into a task when
 * it is built, so newer counts show only after `RefTaskInfo`. Claims are marked here but paid by
 * the caller.
 */
#include "game/pass/CheckPassActivitySystem.h"

#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/RankTables.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/pass/CheckPassSystem.h"

namespace game {
namespace {

using Row = PlayerCheckPassActivity;
using Kind = RewardTipController::RewardType;

/// Of the sets of tasks and levels in the tables, the one in use.
constexpr int kPassType = 1;
constexpr int kTasksBeforeTheLast = 3;
// Indexed by a task's place in the day's list, so the order matters. An index beyond the fourth
// throws, through `at`.
constexpr std::array kTakenFlags{&Row::task1, &Row::task2, &Row::task3, &Row::task4};

// Links a kind of task to the profile counter that measures it. A kind that is neither here nor
// `kCompleteAllTask` builds an empty task.
const OrderedMap<std::string, int PlayerData::*> kCounters{{"AnyChapterTask", &PlayerData::passChapterTaskCount},
                                                           {"FreeAds", &PlayerData::shopPlayAdCount},
                                                           {"UpEquipment", &PlayerData::weaponUpCount}};

/// Gold doubles with every chapter.
RewardTipController::RewardTipInfo RewardNamed(const std::string& name, int64_t count) {
    static const OrderedMap<std::string, Kind> kKinds{{"pvpGold", Kind::PVPGold},
                                                      {"diamond", Kind::Diamond},
                                                      {"CheckPassScore", Kind::CheckPassScore},
                                                      {"Pumpkin", Kind::Pumpkin}};
    if (name == "gold") return {Kind::Coin, CheckPassSystem::ChapterGold(count)};
    // An unknown name becomes zero coins, which adds nothing to any total.
    return {kKinds.GetOr(name, Kind::Coin), kKinds.Contains(name) ? count : 0};
}

// Score and pumpkins have no field in the totals, so a level that names them adds nothing here.
void AddTo(CkeckReward& totals, const std::string& name, int count) {
    const auto reward = RewardNamed(name, count);
    if (reward.type == Kind::Coin) totals.gold += reward.count;
    if (reward.type == Kind::Diamond) totals.diamond += reward.count;
    if (reward.type == Kind::PVPGold) totals.pvpGold += reward.count;
}

void SetEndClock() {
    const DateTime now = TimeUtil::GetServerTimeNow();
    // Measured wholly in server time: at 22:30:00 it gives 5400. The start handed over with it is
    // the device's own present time.
    const auto untilMidnight = static_cast<int64_t>((now.Date().AddDays(1) - now).TotalSeconds());
    Clock::AddOrUpdate(std::string("checkPassName") + ConstKey::EndTimeName, DateTime::Now(), untilMidnight);
}

}  // namespace

void CheckPassActivitySystem::Init(const Ref<AsyncLoadProcess>& process) {
    Player& player = *Player::player;
    if (DateTime::Now() > player.data->SpecialFlashTime) player.SetPassChapterTask(true);

    const int daysPlayed = (TimeUtil::GetServerTimeNow().Date() - player.data->taskStartTime.Date()).Days();
    // Whole dates are compared, so the day turns at midnight and not 24 hours after the start. Day
    // 0 gives 1, day 14 gives 15, and day 15 gives 1 again. A start date in the future makes the
    // remainder negative, which `max` lifts to 1.
    taskIndex = std::max(daysPlayed % kCycleDays + 1, 1);
    score = New<CheckPassScore>(Pass().CheckPassScore);
    // Must come before `OpenDay`, which stores the kinds of the tasks built here.
    RefTaskInfo();
    OpenDay();

    checkPassRewardList = Table<CheckPassRewardData>().WhereList(
        [](const CheckPassRewardData& level) { return level.rewardType == kPassType; });
    checkPassSpecialRewardList = checkPassRewardList.Where([](const auto& level) { return level->SpecialReward == 1; });
    SetEndClock();
    Events::Event_RefCheckPassRedPoint.Dispatch();
    IsInit = true;
    process->SetComplete();
}

void CheckPassActivitySystem::OpenDay() {
    const Ref<Row> row = Table<Row>().Where();
    const DateTime now = TimeUtil::GetServerTimeNow();
    const bool isNewDay = row->currentDataTime.Date() != now.Date();
    // On the same day an empty stored list is still filled in, but the taken flags are then left
    // alone.
    if (!isNewDay && !row->taskListStr.empty()) return;
    if (isNewDay) {
        isShowRedOpint = true;
        row->currentDataTime = now;
        // Only the tasks start afresh. The score and the levels taken run on across days.
        for (const auto taken : kTakenFlags) (*row).*taken = false;
    }
    List<std::string> kinds;
    for (const CheckPassTaskData& task : checkPassTaskList) kinds.Add(task.taskType);
    row->taskListStr = Join(kinds, "|");
    Table<Row>().Update(row);
}

void CheckPassActivitySystem::RefTaskInfo() {
    checkPassTaskList.Clear();
    for (const Ref<CheckPassMissionData>& row : Table<CheckPassMissionData>().WhereList()) {
        // `BuildTask` reads the list while it grows: the count so far becomes the new task's
        // index, and the tasks so far are what the all-tasks one counts.
        if (row->missionMode == kPassType && row->day == taskIndex) checkPassTaskList.Add(BuildTask(row));
    }
}

CheckPassTaskData CheckPassActivitySystem::BuildTask(const Ref<CheckPassMissionData>& row) const {
    CheckPassTaskData task{.data = row, .index = checkPassTaskList.Count()};
    if (row->info == kCompleteAllTask) {
        task.targetNum = kTasksBeforeTheLast;
        // Counts only the tasks built before this one, so its row has to follow the others of its
        // day in the table.
        task.completeNum = checkPassTaskList.CountIf(
            [](const CheckPassTaskData& other) { return other.taskType != kCompleteAllTask && other.IsComplete(); });
    } else if (kCounters.Contains(row->info)) {
        task.targetNum = Util::ToInt(row->infoNum);
        task.completeNum = (*Player::player->data).*kCounters[row->info];
    } else {
        return task;
    }
    task.taskType = row->info;
    task.taskDescribe = Tr(row->describe, task.targetNum);

    // Names and counts are matched by place: "gold_diamond" with "100_5" gives 100 gold, before
    // the chapter's doubling, and 5 diamonds. The growing reward list serves as the index, so
    // there must be at least as many counts as names.
    const List<std::string> counts = Split(row->rewardNum, '_');
    for (const std::string& name : Split(row->reward, '_'))
        task.rewardList.Add(RewardNamed(name, Util::ToInt(counts[task.rewardList.Count()])));
    // Added after the loop, since an extra entry within it would shift the index into the counts.
    // The holiday is looked up at build time.
    if (row->info == kCompleteAllTask && HolidaySystem::Instance().IsRunning(HolidayType::Halloween_2022))
        task.rewardList.Add({Kind::Pumpkin, 1});
    return task;
}

const Row& CheckPassActivitySystem::Pass() { return *Table<Row>().Where(); }

bool CheckPassActivitySystem::IsTaskTaken(int index) { return Pass().*kTakenFlags.at(static_cast<size_t>(index)); }

bool CheckPassActivitySystem::IsCanGetCheckPassTaskReward() const {
    return checkPassTaskList.Any(
        [](const CheckPassTaskData& task) { return task.IsComplete() && !IsTaskTaken(task.index); });
}

bool CheckPassActivitySystem::IsCanGetCheckPassReward() const {
    return checkPassRewardList.Any(
        [this](const auto& level) { return IsFreeRewardDue(*level) || IsPremiumRewardDue(*level); });
}

bool CheckPassActivitySystem::IsFreeRewardDue(const CheckPassRewardData& level) const {
    // The stored mark is the score of the highest level taken, not a level number. With a score of
    // 250 and a mark of 100, the level at 200 is due, while those at 100 and 300 are not.
    return score->count >= level.CheckPassScore && Pass().ordinaryReward < level.CheckPassScore;
}

bool CheckPassActivitySystem::IsPremiumRewardDue(const CheckPassRewardData& level) const {
    // The premium track has a mark of its own, so buying the pass late makes levels already passed
    // due on it.
    return Pass().IsBuyCheckPassVIP && score->count >= level.CheckPassScore && Pass().highReward < level.CheckPassScore;
}

CkeckReward CheckPassActivitySystem::GetRewards() const {
    CkeckReward totals;
    // Each level taken raises the mark at once, so the levels must come in ascending order of
    // score. If 200 came before 100, the one at 100 would no longer be due.
    for (const Ref<CheckPassRewardData>& level : checkPassRewardList) {
        if (IsFreeRewardDue(*level)) {
            AddTo(totals, level->basalReward, level->basalNum);
            Table<Row>().Update(&Row::ordinaryReward, level->CheckPassScore);
        }
        if (IsPremiumRewardDue(*level)) {
            AddTo(totals, level->extraReward, level->extraNum);
            AddTo(totals, level->extra2Reward, level->extra2Num);
            Table<Row>().Update(&Row::highReward, level->CheckPassScore);
        }
    }
    return totals;
}

// Sets the flag without checking that the task is complete or paying its reward, which are left to
// the caller.
void CheckPassActivitySystem::SetCheckPassTaskState(int index) {
    Table<Row>().Update(kTakenFlags.at(static_cast<size_t>(index)), true);
}

void CheckPassActivitySystem::SetCheckPassVip(bool isVip) { Table<Row>().Update(&Row::IsBuyCheckPassVIP, isVip); }

}  // namespace game
