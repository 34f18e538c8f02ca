#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/shop/RewardTipController.h"

namespace game {

class CheckPassScore;
struct CheckPassMissionData;
struct CheckPassRewardData;
struct PlayerCheckPassActivity;

/// One of the day's tasks of the battle pass.
struct CheckPassTaskData {
    Ref<CheckPassMissionData> data;
    /// Its place in the day's list, from 0.
    int index = 0;
    /// Empty for an unknown kind, which counts as complete and pays nothing.
    std::string taskType;
    int targetNum = 0;
    int completeNum = 0;
    std::string taskDescribe;
    List<RewardTipController::RewardTipInfo> rewardList;

    bool IsComplete() const { return completeNum >= targetNum; }
};

/// The totals of one claim of the score track.
struct CkeckReward {
    int64_t gold = 0;
    int64_t diamond = 0;
    int64_t pvpGold = 0;
};

/// The battle pass: four tasks a day from a fifteen-day cycle earn score, and the score climbs a track with a free and
/// a premium reward at each level. The day changes only at start-up.
class CheckPassActivitySystem : public Singleton<CheckPassActivitySystem> {
public:
    /// The offer of the premium pass, which grants the pass itself, however it reaches the player.
    static constexpr int kPremiumOffer = 1000002;
    /// The days of the cycle of tasks, and the task that asks for all the others of its day.
    static constexpr int kCycleDays = 15;
    static constexpr std::string_view kCompleteAllTask = "CompleteAllTask";

    Ref<CheckPassScore> score;
    /// The day of the cycle, from 1.
    int taskIndex = 1;
    List<CheckPassTaskData> checkPassTaskList;
    /// The levels of the track, and the highlighted ones among them.
    List<Ref<CheckPassRewardData>> checkPassRewardList;
    List<Ref<CheckPassRewardData>> checkPassSpecialRewardList;
    /// Set for the first run of a new day.
    bool isShowRedOpint = false;
    bool IsInit = false;

    void Init(const Ref<AsyncLoadProcess>& process);
    /// Rebuilds the day's tasks with their present progress.
    void RefTaskInfo();

    /// The stored pass: whether it is premium, and the highest levels taken.
    static const PlayerCheckPassActivity& Pass();
    static bool IsTaskTaken(int index);
    bool IsCanGetCheckPassTaskReward() const;
    bool IsCanGetCheckPassReward() const;
    /// Whether the hub shows its red dot.
    bool IsCanGetReward() const { return IsCanGetCheckPassTaskReward() || IsCanGetCheckPassReward() || isShowRedOpint; }

    /// Takes every level that is due; the caller pays the totals.
    CkeckReward GetRewards() const;
    static void SetCheckPassTaskState(int index);
    static void SetCheckPassVip(bool isVip);

private:
    void OpenDay();
    CheckPassTaskData BuildTask(const Ref<CheckPassMissionData>& row) const;
    bool IsFreeRewardDue(const CheckPassRewardData& level) const;
    bool IsPremiumRewardDue(const CheckPassRewardData& level) const;
};

}  // namespace game
