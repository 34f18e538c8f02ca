/*
 * Lists the tiers of the weekly ad rewards with the time left, and offers an ad from the same
 * window. `Refresh` subscribes to the week's timer and to the placement's ad item, whose callbacks
 * redraw the clock and the tiers; `OnCloseStart` takes both subscriptions back. Tier rows are
 * copies of a template and are reused from one redraw to the next.
 */
#include "engine/ui/Label.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/RewardTables.h"
#include "game/sdk/ads/AdsButton.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/CumulativeAdRewardItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

/// The week's rewards for watching ads. Its argument is an action that runs after each claim.
class CumulativeAdRewardUI : public UIViewBase {
public:
    Weak<Label> timeText;
    Weak<UIBtnBase> closeBtn;
    Weak<UIBtnBase> adBtn;
    /// The hidden template of a tier.
    Weak<CumulativeAdRewardItem> item;
    Weak<Entity> content;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(timeText, closeBtn, adBtn, item, content);
    }

    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    // The same placement as AdsButton, so both draw on one play count and one cool-down.
    static constexpr RewardAdsType kPlacement = RewardAdsType::UIButton;

    void ShowTiers();
    void ShowRemainingTime();
    void OnClickAd();

    // Only grows: rows that aren't needed are hidden, not destroyed.
    List<Weak<CumulativeAdRewardItem>> cacheList;
    Completion<> callBack;
};

REGISTER_CLASS(CumulativeAdRewardUI);

void CumulativeAdRewardUI::OnChildStart() {
    closeBtn->AddListener({this, &CumulativeAdRewardUI::CloseSelf});
    adBtn->AddListener({this, &CumulativeAdRewardUI::OnClickAd});
}

void CumulativeAdRewardUI::Refresh(const Args& args) {
    // A refresh without arguments keeps the action given earlier.
    if (!args.IsEmpty()) callBack = ActionAt(args, 0);
    if (const Ref<Timer> week = WatchAdRewardSystem::Instance().remainTimer) {
        // Removed before it is added, so repeated refreshes leave one subscription and not
        // several.
        week->OnUpdate -= {this, &CumulativeAdRewardUI::ShowRemainingTime};
        week->OnUpdate += {this, &CumulativeAdRewardUI::ShowRemainingTime};
        ShowRemainingTime();
    }
    // Also hears of every ad's end, and of the end of the cool-down.
    UIAdsController::Instance().GetAdsItem(kPlacement)->RegistRefresh({this, &CumulativeAdRewardUI::ShowTiers});
    // Registering alone draws nothing, so the first drawing is done here.
    ShowTiers();
}

// Mirrors the subscriptions made in `Refresh`; without it, the timer and the ad item would go on
// calling a closed view.
void CumulativeAdRewardUI::OnCloseStart() {
    if (const Ref<Timer> week = WatchAdRewardSystem::Instance().remainTimer) {
        week->OnUpdate -= {this, &CumulativeAdRewardUI::ShowRemainingTime};
    }
    UIAdsController::Instance().GetAdsItem(kPlacement)->UnRegistRefresh({this, &CumulativeAdRewardUI::ShowTiers});
}

void CumulativeAdRewardUI::ShowTiers() {
    const List<WatchAdReward> tiers = WatchAdRewardSystem::Instance().watchAdRewardList();
    while (cacheList.Count() < tiers.Count()) cacheList.Add(Instantiate(item, content));
    // With five rows from before and three tiers now, the last two are hidden.
    for (int i = 0; i < cacheList.Count(); ++i) cacheList[i]->entity->SetActive(i < tiers.Count());

    for (int i = 0; i < tiers.Count(); ++i) {
        cacheList[i]->entity->SetName(Format("Tier{0}", i + 1));
        cacheList[i]->callBack = callBack;
        cacheList[i]->Show(tiers[i]);
        // A row's slider starts where the previous tier ended: with needs of 5 and 10, the first
        // runs from 0 to 5 and the second from 5 to 10.
        cacheList[i]->progress->SetValue(i == 0 ? 0 : tiers[i - 1].data->needAdCount,
                                         Player::player->data->watchAdLoopCount, tiers[i].data->needAdCount);
    }
    adBtn->entity->SetActive(UIAdsController::Instance().CanPlay(kPlacement));
}

// Expects the timer to exist; `Refresh` calls and subscribes it only after checking that. A timer
// that has run past its end shows zeros rather than negative numbers.
void CumulativeAdRewardUI::ShowRemainingTime() {
    const TimeSpan left =
        TimeSpan::FromSeconds(std::max(WatchAdRewardSystem::Instance().remainTimer->RemainTime(), 0.0f));
    timeText->SetText(Format("{0}{1}{2}{3}{4}{5}", left.Days(), Tr("Member10"), left.Hours(), Tr("mp28"),
                             left.Minutes(), Tr("mp29")));
}

void CumulativeAdRewardUI::OnClickAd() {
    // The diamonds are paid through AdsButton's static method, so no such button has to be on
    // screen. The tiers are redrawn afterwards to show the player's current ad count and whether
    // another ad can be offered.
    const auto reward = [this] {
        AdsButton::GiveDiamonds();
        ShowTiers();
    };
    UIAdsController::Instance().OfferAds(kPlacement, "pve_interface", {this, reward});
}

}  // namespace game
