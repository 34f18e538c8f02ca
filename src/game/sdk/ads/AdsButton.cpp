/*
 * Shows the button while its placement can play, offers the ad on a click, and pays diamonds from
 * the reward callback. One refresh callback, registered in `OnCreate`, keeps the visibility in
 * step with the ads.
 */
#include "game/sdk/ads/AdsButton.h"

#include "engine/ui/controls/Button.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/RewardTipController.h"

namespace game {
namespace {

constexpr RewardAdsType kPlacement = RewardAdsType::UIButton;
// Required by this button on top of the placement's own rules.
constexpr int kUnlockMission = 100104;
constexpr int kDiamonds = 10;

}  // namespace

REGISTER_CLASS(AdsButton);

void AdsButton::Describe(Fields& fields) {
    FIELDS(adsBtn);
    OPTIONAL_FIELDS(obj);
}

void AdsButton::OnCreate() {
    adsBtn->onClicked += {this, &AdsButton::OnClick};
    const Callback<> refresh{this, &AdsButton::RefreshAdsButton};
    Events::Event_PlayAds.Register(refresh);
    // The item also reports changes such as the end of its cool-down. Without an item, only the
    // event refreshes the button.
    if (const Ref<AdsItem> item = UIAdsController::Instance().GetAdsItem(kPlacement)) item->RegistRefresh(refresh);
}

void AdsButton::RefreshAdsButton() {
    const bool isOffered = UIAdsController::Instance().CanPlay(kPlacement) &&
                           ChapterController::Instance().IsMissionComplete(kUnlockMission);
    (obj ? obj.Lock() : entity)->SetActive(isOffered);
}

void AdsButton::GiveDiamonds() {
    // The rate is cut to a whole number before it multiplies: a result of 2.5 counts as 2 and pays
    // 20 diamonds.
    const int diamonds = kDiamonds * static_cast<int>(UIAdsController::Instance().GetRewardResult(kPlacement));
    Player::player->diamond->Earn(diamonds);
    RewardTipController::AddReward({RewardTipController::RewardType::Diamond, diamonds});
    RewardTipController::ShowRewardTip();
}

void AdsButton::OnClick() {
    UIAdsController::Instance().OfferAds(kPlacement, "freediamond", {this, &AdsButton::OnReward});
}

void AdsButton::OnReward() {
    GiveDiamonds();
    RefreshAdsButton();
}

}  // namespace game
