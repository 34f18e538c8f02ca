#pragma once

#include "game/core/Singleton.h"
#include "game/sdk/ads/AdsEnums.h"

namespace game {

class AdsItem;
class AdsTuning;
struct AdsRules;
enum class E_AdState : int;

/// The one place where the game asks for an ad. It keeps the placements, and starts their counts anew at midnight.
class UIAdsController : public Singleton<UIAdsController> {
public:
    /// After an ad has ended, or failed to start.
    Chain<> OnCloseAds;

    void Init();

    /// Empty for a placement that has no rules; such a one can never play.
    Ref<AdsItem> GetAdsItem(RewardAdsType type) const { return dic.GetOr(type); }
    /// The placement's rules allow an ad, and one is ready.
    bool CanPlay(RewardAdsType type) const;
    /// An ad of that kind is ready for this player.
    bool CanPlay(AdsType type = AdsType::Reward) const;
    /// What the placement's reward is multiplied by.
    float GetRewardResult(RewardAdsType type) const;

    /// Counts and plays an ad without testing the placement's rules. `position` names the spot for analytics,
    /// `callBack` gives the reward, and `failCallBack` runs when no ad can start.
    void ShowAds(RewardAdsType type, const std::string& position, Completion<> callBack = {},
                 const Callback<>& failCallBack = {});
    /// Plays an ad without counting it for the placement.
    void ShowAdsNotSave(RewardAdsType type, const std::string& position, Completion<> callBack = {});
    /// `ShowAds` if the placement can play, else the tip that no ad is ready.
    void OfferAds(RewardAdsType type, const std::string& position, Completion<> callBack);

    /// Call after the preference "PlayMissionCount" has grown.
    void OnBattlePass();
    void ClarDicPassCount(RewardAdsType type);

private:
    void Play(RewardAdsType type, const std::string& position, Completion<> callBack);
    void Retune(const AdsRules& rules, bool reset);
    void OnAdStateChanged(E_AdState state);
    void OnAdEnded(RewardAdsType type);
    void BeginDailyReset();
    void SwitchDay();

    OrderedMap<RewardAdsType, Ref<AdsItem>> dic;
    Ref<AdsTuning> tuning;
};

}  // namespace game
