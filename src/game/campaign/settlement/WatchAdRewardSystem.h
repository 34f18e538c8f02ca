#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class Timer;
struct PlayerWatchAdRewardData;
struct WatchAdRewardData;

/// One tier of the week's rewards for watching ads.
struct WatchAdReward {
    Ref<WatchAdRewardData> data;
    /// Enough ads have been watched.
    bool isReach = false;
    /// The reward has been taken.
    bool isReward = false;

    bool CanClaim() const { return isReach && !isReward; }
};

/// Counts the ads of a week, from Monday at five, towards tiers that pay by the player's chapter. The week only turns
/// at start-up.
class WatchAdRewardSystem : public Singleton<WatchAdRewardSystem> {
public:
    /// Runs to the end of the week; empty when the chapter has no tiers.
    Ref<Timer> remainTimer;

    void Init(const Ref<AsyncLoadProcess>& process);

    /// The tiers as they stand now, in order.
    List<WatchAdReward> watchAdRewardList() const;
    /// Empty when there is no such row.
    static Ref<WatchAdRewardData> GetWatchAdRewardData(int chapterId, int index);

    /// The count of ads has grown.
    void OnWatchAdEnd();
    /// Pays a tier that is reached and not yet taken.
    void GetReward(int index);
    /// The tiers keep their state, and pay the new chapter's rewards.
    void OnChapterChange();

private:
    void CheckData();
    void SetTimer();
};

}  // namespace game
