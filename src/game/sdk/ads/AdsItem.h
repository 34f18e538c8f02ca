#pragma once

#include <limits>

#include "game/sdk/ads/AdsEnums.h"

namespace game {

class Clock;
class IAdsCondition;

/// When a placement may show an ad, and what it pays.
struct AdsRules {
    static constexpr int kUnlimited = std::numeric_limits<int>::max();

    RewardAdsType type{};
    AdsType adsType = AdsType::Reward;
    /// Plays a day.
    int limitTime = kUnlimited;
    /// Seconds of cool-down after a play.
    int totalTimer = 0;
    /// The mission that must be complete; 0 for none.
    int limitMissionId = 0;
    /// A player who has spent more US dollars than this is left alone.
    int64_t money = kUnlimited;
    float rewardRate = 1;
    int needPlayMissionCount = 0;
};

/// One placement: its rules, and its plays and cool-down, which outlast the run.
class AdsItem : public Object, public AdsRules {
public:
    int battlePassCount;
    /// Plays today.
    int currentPlayTime;
    /// Empty until there has been a cool-down.
    Ref<Clock> clock;
    List<Ref<IAdsCondition>> adsConditions;

    explicit AdsItem(const AdsRules& rules);

    /// Whether the rules allow an ad; one may still not be ready.
    bool CanPlay() const;
    /// Counts a play.
    void AddPlayTime();
    /// Starts the cool-down and uses up the conditions, as a play does, without counting one.
    void ResetTimer();
    /// Uses up the conditions that a won mission passes.
    void SetPassedCondition();
    /// Restarts a cool-down that has ever run, at its full length.
    void RestartStoredCoolDown();
    /// Forgets the plays and ends the cool-down.
    void Reset();
    void ResetPlayTime();
    /// Lets go of the clock and the listeners.
    void ResetItem();

    /// The callback runs whenever `CanPlay` may have changed. Registering it twice keeps one.
    void RegistRefresh(const Callback<>& callback);
    void UnRegistRefresh(const Callback<>& callback) { onRefresh -= callback; }
    void Refresh() { onRefresh(); }

private:
    void StartCoolDown();
    void StorePlayTime(int plays);

    Chain<> onRefresh;
};

}  // namespace game
