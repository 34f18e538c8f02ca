/*
 * Sells two kinds of real-money product through `PurchaseItem::BuyIap`: the removal of
 * advertisements, in a pop-up, and packs of skill cards, as shop entries. The pop-up looks its
 * product up on each refresh and passes a success callback with the purchase. A pack entry is
 * handed its item by `ItemInit`, which must run before anything that reads the item, and passes no
 * callback.
 */
#include "game/progression/ui/AdFreeOffers.h"

#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/fx/audio/AudioController.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/CompleteMissionTipController.h"

namespace game {

REGISTER_CLASS(NoAdPop);
REGISTER_CLASS(SkillGiftPackItem);

namespace {

constexpr std::string_view kCartType = "Shop";

}  // namespace

// The ad-free product

void NoAdPop::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(closeBtn, buyBtn, btnText);
}

void NoAdPop::OnChildStart() {
    closeBtn->AddListener({this, &NoAdPop::OnPhysicalBack});
    buyBtn->AddListener({this, &NoAdPop::OnClickBuyBtn});
}

void NoAdPop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    AudioController::Instance().PlayOneShot(AudioName::ui_adsFree_popup);
    const Ref<PurchaseItem> master = PurchaseSystem::Instance().GetPurchaseItemsByiapid(std::string(kProduct));
    // The window holds its own clone. If the product isn't found, the item is null, the price
    // stays blank and the buy button is disabled.
    purchaseItem = master ? master->Clone() : nullptr;
    if (!args.IsEmpty()) callBack = ActionAt(args, 0);
    btnText->SetText(purchaseItem ? purchaseItem->IapPrice() : "");
    buyBtn->SetInteractable(purchaseItem != nullptr);
}

void NoAdPop::OnClickBuyBtn() {
    if (purchaseItem) purchaseItem->BuyIap(1, std::string(kCartType), {this, &NoAdPop::OnSuccess});
    // Closes without waiting for the purchase, so `OnSuccess` can't count on the window still
    // being open.
    CloseSelf();
}

void NoAdPop::OnSuccess(std::string) {
    callBack();
    Events::Event_SwitchType.Dispatch(NewGiftType::GigBag, -1.0f);
    Events::Event_BuyGiftSuccess.Dispatch();
}

void NoAdPop::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // Runs on each close, bought or dismissed, so the queue of tips moves on either way.
    CompleteMissionTipController::Instance().ShowNext();
}

// A pack of skill cards

void SkillGiftPackItem::Describe(Fields& fields) {
    FIELDS(buyBtn, titleNameText, btnText, diamondCountText, skillPackBagText, icon, mask);
}

void SkillGiftPackItem::OnCreate() { buyBtn->AddListener({this, &SkillGiftPackItem::OnClickBuyBtn}); }

// The item must not be null, because `SetItemInfo` reads it unchecked.
void SkillGiftPackItem::ItemInit(const Ref<PurchaseItem>& item) {
    purchaseItem = item;
    SetItemInfo();
}

void SkillGiftPackItem::SetItemInfo() {
    titleNameText->SetText(Tr(purchaseItem->nameIndex));
    btnText->SetText(purchaseItem->IapPrice());
    // The plain amount, without the bonus that `ShowRewardTips` adds; a pack without `m_data`
    // shows 0.
    diamondCountText->SetText(ToText(purchaseItem->m_data ? purchaseItem->m_data->diamond : 0));
    skillPackBagText->SetText(ToText(purchaseItem->skillCardPage));
    Util::LoadSprite(icon, "UI/SkillCard/" + purchaseItem->icon);
    // The mask lies beside the icon under the same name plus a suffix: `a` goes with `amask`.
    Util::LoadSprite(mask, "UI/SkillCard/" + purchaseItem->icon + "mask");
}

// The purchase system grants the pack and shows its tips.
void SkillGiftPackItem::OnClickBuyBtn() {
    if (purchaseItem) purchaseItem->BuyIap(1, std::string(kCartType));
}

int64_t SkillGiftPackItem::DiamondsWithBonus(int diamonds, float percent) {
    // `percent` is a fraction: 100 diamonds at 0.25 give 125. Halves go to the even number in the
    // default rounding mode, so 50 at 0.25 is 62.5 and gives 62.
    return static_cast<int64_t>(std::nearbyint((1 + percent) * static_cast<float>(diamonds)));
}

void SkillGiftPackItem::ShowRewardTips() const {
    const int diamonds = purchaseItem->m_data ? purchaseItem->m_data->diamond : 0;
    const int64_t shown = DiamondsWithBonus(diamonds, purchaseItem->percent);
    Log::Info("skill card pack bonus {} gives {} diamonds", purchaseItem->percent, shown);
    // Both rewards are added before the tip is shown, so that one call presents them together.
    RewardTipController::AddReward({RewardTipController::RewardType::Diamond, shown});
    RewardTipController::AddReward({RewardTipController::RewardType::skillCard, purchaseItem->skillCardPage});
    RewardTipController::ShowRewardTip();
}

}  // namespace game
