/*
 * Draws one tier of the cumulative ad rewards and carries out its claim. `Show` keeps the tier it
 * is given, and `Claim` works from that copy: it books the reward, redraws the row as claimed,
 * lists the prizes in a tip and finally runs the owner's callback.
 */
#include "game/sdk/ads/CumulativeAdRewardItem.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/tables/RewardTables.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

REGISTER_CLASS(CumulativeAdProgress);
REGISTER_CLASS(CumulativeAdRewardItem);

void CumulativeAdProgress::Describe(Fields& fields) { FIELDS(slider, args); }

// The label counts from zero, the slider from the previous tier: with 5, 8 and 10 the text is
// "8/10" and the slider stands at 0.6. The text stops at the maximum, so 12 ads show "10/10".
void CumulativeAdProgress::SetValue(int fore, int now, int max) {
    args->SetText(Format("{0}/{1}", std::min(now, max), max));
    slider->SetValue(InverseLerp(static_cast<float>(fore), static_cast<float>(max), static_cast<float>(now)));
}

void CumulativeAdRewardItem::Describe(Fields& fields) {
    FIELDS(diamondSp, goldSp, cardSp, rewardBtn, diamondText, goldText, upCardImage, bottomCardImage, progress,
           getEndObj, canRewardObj);
}

void CumulativeAdRewardItem::OnCreate() { rewardBtn->AddListener({this, &CumulativeAdRewardItem::Claim}); }

void CumulativeAdRewardItem::Show(const WatchAdReward& tier) {
    watchAdReward = tier;
    const WatchAdRewardData& data = *tier.data;
    // Each slot shows one prize, and a card pack takes precedence over the diamonds here and over
    // the gold below.
    diamondText->SetText(Format("x{0}", data.cardPack >= 1 ? data.cardPack : data.diamondReward));
    upCardImage->SetSprite(data.cardPack >= 1 ? cardSp : diamondSp);
    goldText->SetText(Format("x{0}", data.cardPack2 >= 1 ? data.cardPack2 : data.goldReward));
    bottomCardImage->SetSprite(data.cardPack2 >= 1 ? cardSp : goldSp);
    for (const Weak<Entity>& mark : getEndObj) mark->SetActive(tier.isReward);
    for (const Weak<Entity>& mark : canRewardObj) mark->SetActive(tier.CanClaim());
}

void CumulativeAdRewardItem::Claim() {
    // The button reacts to clicks in any state, so this check is what stops a second claim.
    if (!watchAdReward.CanClaim()) return;
    // Held separately because `Show` overwrites `watchAdReward`.
    const Ref<WatchAdRewardData> data = watchAdReward.data;
    WatchAdRewardSystem::Instance().GetReward(data->index);
    Show({.data = data, .isReach = true, .isReward = true});

    using Type = RewardTipController::RewardType;
    for (const auto& [type, count] :
         {std::pair(Type::Diamond, data->diamondReward), std::pair(Type::Coin, data->goldReward),
          std::pair(Type::skillCard, data->cardPack + data->cardPack2)}) {
        if (count > 0) RewardTipController::AddReward({type, count});
    }
    RewardTipController::ShowRewardTip();
    callBack();
}

}  // namespace game
