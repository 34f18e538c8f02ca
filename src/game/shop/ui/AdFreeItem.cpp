/*
 * Shows one ladder of ad rewards and plays its ads. ItemInit binds the record, then fills the
 * texts and picks the icons; a tap goes through OnClickAd to the ads controller, whose completion
 * returns to OnWatched. There the reward system counts the ad, a finished step queues its pop-ups,
 * and the card binds to the current record and redraws. The factor read at creation scales the
 * shown amounts, the call to the reward system and the pop-ups alike.
 */
#include "game/shop/ui/AdFreeItem.h"

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RewardTables.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"

namespace game {

REGISTER_CLASS(AdFreeItem);

namespace {

using TipType = RewardTipController::RewardType;

// Hiding works through the canvas group, so the entity stays active; raycasts go off too, or an
// invisible group could still catch taps meant for what lies beneath.
void Show(const Weak<CanvasGroup>& group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1 : 0;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

// A group hidden by alpha alone would still take up room in the row. Ignoring its layout element
// closes the gap.
void TakePart(const Weak<LayoutElement>& element, bool takes) {
    if (element) element->SetIgnored(!takes);
}

}  // namespace

void AdFreeItem::Describe(Fields& fields) {
    FIELDS(shopAdRewardType, purpleColor, grayColor, purpleSp, graySp, adBtn, pointImage, adIcon, remainingText,
           soldText, diamondCountText, goldCountText, vigorCountText, cardCountText, diamondCountObj, vigorCountObj,
           goldCountObj, cardCountObj, diamondObj, vigorObj, goldObj, goldAndDiamondObj, cardObj, vigorLayout,
           goldLayout, diamondLayout, cardLayout, selfRect);
}

void AdFreeItem::OnCreate() {
    adBtn->AddListener({this, &AdFreeItem::OnClickAd});
    // The cast drops any fraction, so a result of 2.5 would scale rewards by 2. Until this runs
    // the factor is the default 1.
    value = static_cast<int>(UIAdsController::Instance().GetRewardResult(RewardAdsType::Shop));
}

void AdFreeItem::ItemInit(const Ref<ShopAdReward>& reward) {
    shopAdReward = reward;
    RefashItemInfo();
    SetObjIcon();
}

// Without a record or its table row the card keeps its present look. Amounts are the row's times
// the factor: a diamondReward of 20 with a factor of 2 reads 40. The ads left are the difference
// of the counts: 3 needed and 1 watched give 2.
void AdFreeItem::RefashItemInfo() {
    if (!shopAdReward || !shopAdReward->data) return;
    const ShopAdRewardData& step = *shopAdReward->data;
    const bool over = shopAdReward->isGetOver();
    soldText->entity->SetActive(over);
    remainingText->entity->SetActive(!over);
    soldText->SetText(Tr("FreeRewards002"));
    remainingText->SetText(Tr("FreeRewards001", step.needAdCount - shopAdReward->curAdCount));
    diamondCountText->SetText(std::to_string(step.diamondReward * value));
    goldCountText->SetText(std::to_string(step.goldReward * value));
    vigorCountText->SetText(std::to_string(step.vigorReward * value));
    cardCountText->SetText(std::to_string(step.cardPack * value));
    adIcon->entity->SetActive(!over);
    // The grey face is only a look. The button keeps its listener, and OnClickAd drops the tap
    // once the ladder is over.
    if (const Ref<Image> face = adBtn->entity->Get<Image>()) face->SetSprite(over ? graySp : purpleSp);
    pointImage->color = over ? grayColor : purpleColor;
}

void AdFreeItem::SetObjIcon() {
    if (!shopAdReward || !shopAdReward->data) return;
    // The numbers are the values of ShopAdRewardType in the table row. Kind 4 pays two currencies,
    // so it has an icon of its own but borrows the count groups and layouts of kinds 2 and 3. For
    // kind 4, goldAndDiamondObj, both counts and both layouts are on, while goldObj and diamondObj
    // stay hidden.
    const int kind = static_cast<int>(shopAdReward->data->shopAdRewardType);
    Show(vigorObj, kind == 1);
    Show(vigorCountObj, kind == 1);
    Show(goldObj, kind == 2);
    Show(diamondObj, kind == 3);
    Show(goldAndDiamondObj, kind == 4);
    Show(cardObj, kind == 5);
    Show(cardCountObj, kind == 5);
    Show(diamondCountObj, kind == 3 || kind == 4);
    Show(goldCountObj, kind == 2 || kind == 4);
    TakePart(vigorLayout, kind == 1);
    TakePart(goldLayout, kind == 2 || kind == 4);
    TakePart(diamondLayout, kind == 3 || kind == 4);
    TakePart(cardLayout, kind == 5);
}

std::string AdFreeItem::PlacementOf(ShopAdRewardType type) {
    switch (type) {
        case ShopAdRewardType::T1: return "shopenergy";
        case ShopAdRewardType::T2: return "shopcash";
        case ShopAdRewardType::T3: return "shopdiamond";
        case ShopAdRewardType::T4: return "shoptwocurr";
        case ShopAdRewardType::T5: return "freecard";
    }
    return "";
}

void AdFreeItem::OnClickAd() {
    if (!shopAdReward || shopAdReward->isGetOver()) return;
    UIAdsController& ads = UIAdsController::Instance();
    // When no ad can be played the player gets a tip, and nothing is counted.
    if (!ads.CanPlay(RewardAdsType::Shop)) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("New003"));
    ads.ShowAds(RewardAdsType::Shop, PlacementOf(shopAdRewardType), {this, &AdFreeItem::OnWatched});
}

void AdFreeItem::OnWatched() {
    // The ladder moves on as the ad is counted, so what this step pays is taken before.
    const Ref<ShopAdReward> reward = shopAdReward;
    if (!reward || !reward->data) return;
    const ShopAdRewardData step = *reward->data;
    // True when this ad is the last one the step needs: with 3 needed and 2 counted, 3 - 2 is 1.
    // It has to be worked out before OnWatchAdEnd moves the count.
    const bool completesStep = step.needAdCount - reward->curAdCount == 1;
    const ShopAdRewardType kind = step.shopAdRewardType;
    {
        // The braces end the save scope before the pop-ups and the event, so it covers just the
        // counting and paying.
        const DataMgr::SaveScope saving;
        ShopAdRewardSystem::Instance().OnWatchAdEnd(kind, static_cast<float>(value));
    }
    if (completesStep) {
        // These calls announce the reward and use the copied row, which still holds the finished
        // step's amounts. T4 adds two entries, coins first, and the single ShowRewardTip below
        // comes after both.
        switch (kind) {
            case ShopAdRewardType::T1:
                RewardTipController::AddReward({TipType::Vigor, step.vigorReward * value});
                break;
            case ShopAdRewardType::T2: RewardTipController::AddReward({TipType::Coin, step.goldReward * value}); break;
            case ShopAdRewardType::T3:
                RewardTipController::AddReward({TipType::Diamond, step.diamondReward * value});
                break;
            case ShopAdRewardType::T4:
                RewardTipController::AddReward({TipType::Coin, step.goldReward * value});
                RewardTipController::AddReward({TipType::Diamond, step.diamondReward * value});
                break;
            case ShopAdRewardType::T5:
                RewardTipController::AddReward({TipType::skillCard, step.cardPack * value});
                break;
        }
        Events::Newbie_ReceiveFreeDiamond.Dispatch();
        RewardTipController::ShowRewardTip();
    }
    // The system may have replaced the ladder's record.
    if (const Ref<ShopAdReward>* now = ShopAdRewardSystem::Instance().dic.Find(kind)) shopAdReward = *now;
    RefashItemInfo();
}

}  // namespace game
