/*
 * Runs two pop-ups: a pair of card-pack offers and a yes-or-no question about a card. The offer
 * window looks up both items on every refresh, fills in their texts and then derives the sold
 * state, which is derived again after a purchase. The question window keeps the caller's action
 * from its arguments until it is confirmed or replaced by the next refresh.
 */
#include "game/campaign/landing/CardPackPops.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/campaign/landing/BeachLandingUI.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/fx/audio/AudioController.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UIModel.h"

namespace game {

REGISTER_CLASS(CardPackGiftPop);
REGISTER_CLASS(CardPopTips);

namespace {

// False for a null item, so a caller that treats a missing offer as sold has to test for it
// separately. An ID that is not a number is looked up as 0.
bool IsBought(const Ref<PurchaseItem>& item) { return item && item->IsBuyIap(TryParseInt(item->iapID).value_or(0)); }

Ref<PurchaseItem> Offer(std::string_view iapID) {
    return PurchaseSystem::Instance().itemList.Find(
        [&](const Ref<PurchaseItem>& item) { return item->iapID == iapID; });
}

}  // namespace

void CardPackGiftPop::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(closeBtn, leftBuyBtn, rightBuyBtn, leftcountText, rightCountText, leftNameText, rightNameText, leftBtnText,
           rightBtnText, ButtonEffect1, ButtonEffect2, targetImage, targetImage2, grayColor);
}

void CardPackGiftPop::OnChildStart() {
    UIViewBase::OnChildStart();
    closeBtn->AddListener({this, [this] { CloseSelf(); }});
    // The item is read at the moment of the tap, not when the listener is added, because Refresh
    // assigns it later and may replace it.
    leftBuyBtn->AddListener({this, [this] { OnClickBuyBtn(leftItem); }});
    rightBuyBtn->AddListener({this, [this] { OnClickBuyBtn(rightItem); }});
}

void CardPackGiftPop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    AudioController::Instance().PlayOneShot(AudioName::ui_cardPackGiftPop);
    leftItem = Offer(kLeftIapID);
    rightItem = Offer(kRightIapID);
    InitItemInfo();
}

void CardPackGiftPop::InitItemInfo() {
    const auto show = [](const Ref<PurchaseItem>& item, const Weak<Label>& count, const Weak<Label>& name) {
        // A pack with a skillCardPage of 5 reads "x5"; a missing offer blanks both labels, so no
        // text of an earlier refresh remains.
        count->SetText(item ? fmt::format("x{}", item->skillCardPage) : "");
        name->SetText(item ? Tr(item->nameIndex) : "");
    };
    show(leftItem, leftcountText, leftNameText);
    show(rightItem, rightCountText, rightNameText);
    SetBtnSoldEnd();
}

void CardPackGiftPop::SetButtonText(const Ref<PurchaseItem>& item, const Weak<Label>& text) const {
    if (!item) return text->SetText("");
    // A bought offer shows the fixed sold text in place of its price.
    text->SetText(IsBought(item) ? Tr("FreeRewards002") : item->IapPrice());
}

void CardPackGiftPop::SetBtnSoldEnd() {
    // A missing offer counts as bought: there is nothing to sell.
    const bool isLeftBought = !leftItem || IsBought(leftItem);
    const bool isRightBought = !rightItem || IsBought(rightItem);
    targetImage->color = isLeftBought ? grayColor : kUntinted;
    targetImage2->color = isRightBought ? grayColor : kUntinted;
    leftBuyBtn->SetInteractable(!isLeftBought);
    rightBuyBtn->SetInteractable(!isRightBought);
    SetShown(ButtonEffect1, !isRightBought);
    SetShown(ButtonEffect2, !isRightBought);
    SetButtonText(leftItem, leftBtnText);
    SetButtonText(rightItem, rightBtnText);
    const Ref<UIModel> landing = UIController::Instance().Get(WinName::BeachLandingUI);
    // The landing window's gift button depends on the same purchases, so it is updated along with
    // this one, but only while that window exists and is visible.
    if (landing && landing->isVisiable()) {
        if (const Ref<BeachLandingUI> view = landing->GetEntityBase<BeachLandingUI>()) view->SetGiftPopBtnActive();
    }
}

void CardPackGiftPop::OnClickBuyBtn(const Ref<PurchaseItem>& item) {
    if (!item || item->SoldOut) return;
    // The item is captured by value, so the sold mark reaches the one that was paid for even if a
    // refresh has since replaced leftItem or rightItem. The mark makes further taps on it return
    // early.
    item->BuyIap(1, "Shop", Completion<std::string>{this, [this, item](const std::string&) {
                                                        item->SoldOut = true;
                                                        SetBtnSoldEnd();
                                                    }});
}

void CardPackGiftPop::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // The next queued tip waits until this window has finished closing.
    CompleteMissionTipController::Instance().ShowNext();
}

void CardPopTips::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(comfirmBtn, cancelBtn, desTest);
}

void CardPopTips::OnChildStart() {
    UIViewBase::OnChildStart();
    comfirmBtn->AddListener({this, &CardPopTips::OnConfirm});
    cancelBtn->AddListener({this, [this] { CloseSelf(); }});
}

void CardPopTips::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // The positions follow CardPopTipsArgs::Pack: the action at 0, the weapon-change flag at 1.
    comfirmAction = ActionAt(args, 0);
    if (args.HasIndex(1) && args[1].Is<bool>()) isChangeWeapon = args[1].As<bool>();
    desTest->SetText(Tr(isChangeWeapon ? "SpecialMode0030" : "SpecialMode0022"));
}

void CardPopTips::OnConfirm() {
    // The action is moved out before it runs, so a second tap while the window closes finds it
    // empty and cannot run it twice.
    if (const Completion<> action = std::exchange(comfirmAction, {})) action();
    CloseSelf();
}

}  // namespace game
