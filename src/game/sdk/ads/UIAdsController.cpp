/*
 * Runs the game's ads: checks a placement, counts the ad, plays it through the network and tells
 * listeners when it has ended. Init fills `dic` with an AdsItem per placement, and later calls
 * look their item up there. A request goes from ShowAds or ShowAdsNotSave through CountWatched to
 * Play. The answer comes back by two ways: as a state to OnAdStateChanged, which handles cover and
 * sound, and as the completion that leads to OnAdEnded. Init must come first, once the SDKs exist.
 */
#include "game/sdk/ads/UIAdsController.h"

#include "engine/io/Preferences.h"
#include "game/campaign/settlement/WatchAdRewardSystem.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/fx/audio/AudioController.h"
#include "game/sdk/GA.h"
#include "game/sdk/PayStatistics.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/ads/AdsConditions.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/AdsTuning.h"
#include "game/sdk/facades/AdSDKBase.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {
namespace {

/// Lifts the cover over an ad that never reports its end.
constexpr float kLongestAdSeconds = 30;

// Only the types listed here get an item, and Retune cannot add others. A field that a row leaves
// out keeps its default from AdsRules. Designated initializers must follow the order in which
// AdsRules declares its fields, so a new row has to name them in the same order as these.
List<AdsRules> DefaultRules() {
    using enum RewardAdsType;
    constexpr AdsType kInterstitial = AdsType::Interstitial;
    return {
        {.type = DoubleMainReward, .limitMissionId = 100105, .rewardRate = 2},
        {.type = DoubleSideReward, .limitMissionId = 100105, .rewardRate = 2},
        {.type = Energy, .totalTimer = 60, .limitMissionId = 100101},
        {.type = DiamondWindow, .totalTimer = 180, .limitMissionId = 100109},
        {.type = UIButton, .totalTimer = 60, .limitMissionId = 100101},
        {.type = SkipLevel, .limitMissionId = 100108},
        {.type = Shop, .limitMissionId = 100101},
        {.type = CompleteInterstitial, .adsType = kInterstitial, .totalTimer = 10, .limitMissionId = 100105},
        {.type = PVPWinInterstitial, .adsType = kInterstitial, .limitMissionId = 100101},
        {.type = PVPEnergy, .limitTime = 20, .totalTimer = 10, .limitMissionId = 100101},
        {.type = PVPMainAds, .limitTime = 10, .totalTimer = 30, .limitMissionId = 100101},
        {.type = PVPResultAds, .limitTime = 5, .totalTimer = 30, .limitMissionId = 100101},
        {.type = PVPMainWindow, .limitTime = 10, .totalTimer = 300, .limitMissionId = 100101},
        {.type = PVPAdsmilepost, .limitTime = 5, .totalTimer = 30, .limitMissionId = 100101},
        {.type = GambleFree, .limitTime = 1, .limitMissionId = 100101},
        {.type = NewbieTaskAds, .limitMissionId = 100106},
        {.type = WeaponLevelUpCdAds, .limitMissionId = 100101},
        {.type = EndSkipLevel, .limitMissionId = 100108},
        {.type = SignAds, .limitMissionId = 100101, .rewardRate = 2},
        {.type = PlayerLevelUpAds, .limitMissionId = 100101, .rewardRate = 2},
        {.type = EagleEyeResetCdAds, .limitMissionId = 100101},
        {.type = AdRebirth, .limitMissionId = 100101},
        {.type = AdRefreshSkill, .limitTime = 3, .limitMissionId = 100101},
        {.type = AdGetAllSkill, .limitTime = 2, .limitMissionId = 100101},
        {.type = AdRefreshDailyModifier, .limitTime = 2, .limitMissionId = 100101},
        {.type = SealChest, .limitTime = 10, .limitMissionId = 100101},
        {.type = Holiday, .limitMissionId = 100101},
        // The magicka ad chest counts its own openings per day; without a record its button could never play.
        {.type = MagickaChest, .limitMissionId = 100101},
    };
}

AdSDKBase& Network() { return *SDKMgr::Instance().MyAdSDK; }

void ShowNoAdTip() { BlackFlyTipSpawner::SpawnBlackTip({}, Tr("New003")); }

void ReportImpression(const std::string& position, std::string_view format) {
    SDKMgr::Instance().MyAnalytics->OnEvent(
        "custom_ad_impression", Json::Object({{"ad_name", position}, {"ad_format", format}}), AnalyticsType::FireBase);
}

// Compares for equality, so a milestone is sent only by the ad that reaches it: at a count of 5
// both RewardVideo and RewardVideo5 go out, at 6 only RewardVideo. CountWatched has to run before
// this, as both callers of Play see to.
void ReportRewardVideo() {
    static constexpr std::pair<int, GA::AdjustToken> kMilestones[] = {
        {1, GA::RewardVideoUser}, {5, GA::RewardVideo5},   {10, GA::RewardVideo10},
        {15, GA::RewardVideo15},  {20, GA::RewardVideo20},
    };
    AnalyticsBase& analytics = *SDKMgr::Instance().MyAnalytics;
    analytics.OnEvent(GA::RewardVideo, AnalyticsType::Adjust);
    for (const auto& [count, token] : kMilestones) {
        if (count == Player::player->data->watchAdLoopCount) analytics.OnEvent(token, AnalyticsType::Adjust);
    }
}

/// What an ad counts, saved in one step before it plays.
void CountWatched() {
    const DataMgr::SaveScope saving;
    PayStatistics::UpdateADSCount();
    PayStatistics::UpdateWatchAdLoopCount();
    WatchAdRewardSystem::Instance().OnWatchAdEnd();
    // Dispatched last, so that listeners find the counts already updated.
    Events::Event_PlayAds.Dispatch();
}

// Starts the day's clock with the seconds left until the next midnight: 5400 at 22:30:00, and 1 at
// 23:59:59.4, where cutting off the fraction would give 0. At midnight sharp it is a whole day, so
// the length is never zero.
Ref<Clock> RunUntilMidnight() {
    const DateTime now = TimerMgr::GetNow();
    const TimeSpan untilMidnight = now.Date().AddDays(1) - now;
    // Rounded up: a clock that ended just short of midnight would start the same day anew, frame after frame.
    return Clock::AddOrUpdate(ConstKey::SwitchDay, now, static_cast<int64_t>(std::ceil(untilMidnight.TotalSeconds())));
}

}  // namespace

void UIAdsController::Init() {
    for (const AdsRules& rules : DefaultRules()) {
        const Ref<AdsItem> item = New<AdsItem>(rules);
        item->RestartStoredCoolDown();
        dic.Set(rules.type, item);
    }
    // Relies on DefaultRules having a row for PVPMainWindow.
    dic[RewardAdsType::PVPMainWindow]->adsConditions.Add(New<PassedPVPCondition>());
    OnBattlePass();

    // Started after `dic` is filled, because Retune ignores a type that has no item yet. The
    // member keeps the tuning alive once Init has returned.
    tuning = New<AdsTuning>(Callback<const AdsRules&, bool>(this, &UIAdsController::Retune));
    tuning->Start();
    Network().AdStateChanged += {this, &UIAdsController::OnAdStateChanged};
    // May reset the items' counts at once, so they must all be in place by now.
    BeginDailyReset();
}

bool UIAdsController::CanPlay(RewardAdsType type) const {
    const Ref<AdsItem> item = GetAdsItem(type);
    // The test for an item comes first because the rest dereferences it.
    return item && item->CanPlay() && CanPlay(item->adsType);
}

// A player with UnAdVertising set gets no interstitials but can still watch rewarded ads. A kind
// other than these two is never ready.
bool UIAdsController::CanPlay(AdsType type) const {
    if (type == AdsType::Reward) return Network().HaveVideoAd();
    return type == AdsType::Interstitial && Network().HaveInterstitialAd() && !Player::player->data->UnAdVertising;
}

float UIAdsController::GetRewardResult(RewardAdsType type) const {
    const Ref<AdsItem> item = GetAdsItem(type);
    return item ? item->rewardRate : AdsRules().rewardRate;
}

void UIAdsController::ShowAds(RewardAdsType type, const std::string& position, Completion<> callBack,
                              const Callback<>& failCallBack) {
    // Tests only that the placement exists and that the network has an ad. Callers that want the
    // limits and cool-downs respected ask CanPlay first, or use OfferAds.
    const Ref<AdsItem> item = GetAdsItem(type);
    if (!item || !CanPlay(item->adsType)) {
        ShowNoAdTip();
        // A refusal also counts as an end: OnCloseAds listeners hear of it before `failCallBack`
        // runs, so a screen waiting for either one goes on.
        OnAdEnded(type);
        failCallBack();
        return;
    }
    {
        // Encloses the scope inside CountWatched, so that the placement's own count belongs to the
        // same save as the general ones.
        const DataMgr::SaveScope saving;
        item->AddPlayTime();
        CountWatched();
    }
    Play(type, position, std::move(callBack));
    ClarDicPassCount(type);
}

void UIAdsController::ShowAdsNotSave(RewardAdsType type, const std::string& position, Completion<> callBack) {
    CountWatched();
    Play(type, position, std::move(callBack));
}

// Expects the ad to be counted already. A type without an item is played as a rewarded video,
// which ShowAdsNotSave can bring about since it does not look the item up. `callBack` is passed on
// only for a rewarded video; an interstitial reports nothing but its end.
void UIAdsController::Play(RewardAdsType type, const std::string& position, Completion<> callBack) {
    // The network may run this twice for one ad, so OnAdEnded and the listeners of OnCloseAds must
    // bear being repeated.
    const Completion<> complete{this, [this, type] { OnAdEnded(type); }};
    const Ref<AdsItem> item = GetAdsItem(type);
    if (item && item->adsType == AdsType::Interstitial) {
        ReportImpression(position, "int_video");
        Network().PlayInterstitialAd(complete, position);
    } else {
        ReportRewardVideo();
        ReportImpression(position, "rewarded_video");
        Network().PlayVideoAd(std::move(callBack), complete, position);
    }
}

void UIAdsController::OfferAds(RewardAdsType type, const std::string& position, Completion<> callBack) {
    if (CanPlay(type)) {
        ShowAds(type, position, std::move(callBack));
    } else {
        ShowNoAdTip();
    }
}

void UIAdsController::OnBattlePass() {
    const int missionsPlayed = Preferences::GetInt("PlayMissionCount");
    // Assigns the stored total instead of adding to it, so a repeated call does no harm.
    for (const auto& [type, item] : dic) item->battlePassCount = missionsPlayed;
}

void UIAdsController::ClarDicPassCount(RewardAdsType type) {
    if (const Ref<AdsItem> item = GetAdsItem(type)) item->battlePassCount = 0;
}

// Swaps in a new item built from the changed rules. Code that still holds a Ref from GetAdsItem
// keeps the old item, so look the item up anew rather than storing it.
void UIAdsController::Retune(const AdsRules& rules, bool reset) {
    const Ref<AdsItem> old = GetAdsItem(rules.type);
    if (!old) return;
    const Ref<AdsItem> item = New<AdsItem>(rules);
    if (reset) {
        item->RestartStoredCoolDown();
        // The old item lets go of its clock before ResetItem, which therefore cannot reach that
        // clock through it.
        old->clock = nullptr;
    }
    old->ResetItem();
    dic.Set(rules.type, item);
}

void UIAdsController::OnAdStateChanged(E_AdState state) {
    using enum E_AdState;
    // The network raises each state here before it runs the request's own completion, so the cover
    // is gone and the sound is back by the time OnCloseAds is heard.
    if (state == Display) {
        WaitLoadingTools::SetActive(true);
        AudioController::Instance().MuteAudio();
        Delay::RealSeconds(kLongestAdSeconds, [] { WaitLoadingTools::SetActive(false); });
    } else if (state == LoadFailed || state == Completed || state == Close || state == PlayNoAd) {
        WaitLoadingTools::SetActive(false);
        AudioController::Instance().RevertAudio();
        // Refreshes all items, not just the one that played, because they share the network's
        // stock of ads.
        for (const Ref<AdsItem>& item : dic.Values()) item->Refresh();
    }
    if (state == PlayNoAd) ShowNoAdTip();
}

void UIAdsController::OnAdEnded(RewardAdsType type) {
    // The item is refreshed first, so that listeners of OnCloseAds read its new state.
    if (const Ref<AdsItem> item = GetAdsItem(type)) item->Refresh();
    OnCloseAds();
}

void UIAdsController::BeginDailyReset() {
    Ref<Clock> day = Clock::Get(ConstKey::SwitchDay);
    if (!day) day = RunUntilMidnight();
    // The clock found may have run out already, with nobody listening for its end; the missed
    // change of day is then made up here. A clock just created has at least a second left and
    // passes.
    if (day->IsTimeOut()) SwitchDay();
    day->OnClockEnd += {this, &UIAdsController::SwitchDay};
}

// Starts the clock for the next midnight, then clears the day's count of each placement, which
// makes room again under `limitTime`.
void UIAdsController::SwitchDay() {
    RunUntilMidnight();
    for (const auto& [type, item] : dic) item->ResetPlayTime();
}

}  // namespace game
