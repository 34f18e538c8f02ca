/*
 * Shows two weapon packs in one window and sells each through the store. On every refresh the
 * window looks up both pack rows and hands them to its items, which find the matching purchase,
 * fill their texts and grey out a pack already bought. A finished purchase comes back to the item,
 * which redraws itself, closes the window and applies the extras that come with the products.
 */
#include "game/shop/ui/NewWeaponGiftUI.h"

#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/ShopTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/menu/MenuShared.h"

namespace game {

REGISTER_CLASS(NewWeaponGiftItem);
REGISTER_CLASS(NewWeaponGiftUI);

// NewWeaponGiftItem

void NewWeaponGiftItem::Describe(Fields& fields) {
    FIELDS(buyBtn, titleText, priceText, coinText, diamondText, yellowSp, graySp);
}

void NewWeaponGiftItem::Start() { buyBtn->AddListener({this, &NewWeaponGiftItem::Buy}); }

void NewWeaponGiftItem::ItemInit(const Ref<PurchaseItemData>& row) {
    data = row;
    // The purchase is looked up only through a row, so a set purchaseItem implies a set data. Buy
    // and OnBought rely on this when they test just the purchase.
    purchaseItem = row ? PurchaseSystem::Instance().GetPurchaseItemsByiapid(row->iapID) : nullptr;
    SetItemInfo();
}

void NewWeaponGiftItem::SetItemInfo() {
    // Without a row or its purchase the pack cannot be sold; the button is disabled and the texts
    // stay as they were.
    if (!data || !purchaseItem) {
        buyBtn->SetInteractable(false);
        return;
    }
    priceText->SetText(purchaseItem->IapPrice());
    coinText->SetText(Format("x{0}", data->gold));
    diamondText->SetText(Format("x{0}", data->diamond));
    titleText->SetText(Tr(data->nameIndex));
    ShowBought();
}

void NewWeaponGiftItem::ShowBought() {
    const bool bought = purchaseItem->IsBuyIap(0);
    // The face is optional: a button without an Image still gets its interactable state below.
    if (const Ref<Image> face = buyBtn->entity->Get<Image>()) face->SetSprite(bought ? graySp : yellowSp);
    buyBtn->SetInteractable(!bought);
}

void NewWeaponGiftItem::Buy() {
    if (purchaseItem) purchaseItem->BuyIap(1, "Shop", {this, &NewWeaponGiftItem::OnBought});
}

void NewWeaponGiftItem::OnBought(std::string) {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(Util::ToInt(data->weapon));
    // Fetched again after the purchase, and possibly null, so ShowBought, which needs it, is
    // guarded.
    purchaseItem = PurchaseSystem::Instance().GetPurchaseItemsByiapid(data->iapID);
    if (purchaseItem) ShowBought();
    UIController::Instance().CloseWin(WinName::NewWeaponGiftUI);

    if (PurchaseSystem::Instance().IsBuyIap(NewWeaponGiftUI::kRightProduct) && weapon)
        WeaponSystem::WeaponLevelToMax(weapon);
    Menu::RechargeEagleIfBought();
}

// NewWeaponGiftUI

void NewWeaponGiftUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(closeBtn, leftItem, rightItem);
}

void NewWeaponGiftUI::OnChildStart() { closeBtn->AddListener({this, &UIViewBase::CloseSelf}); }

void NewWeaponGiftUI::Refresh(const Args&) {
    AudioController::Instance().PlayOneShot(AudioName::ui_package_popup);
    const PurchaseSystem& store = PurchaseSystem::Instance();
    leftItem->ItemInit(store.GetPurchaseItemDataById(kLeftPack));
    rightItem->ItemInit(store.GetPurchaseItemDataById(kRightPack));
}

void NewWeaponGiftUI::OnCloseComplete() {
    // The base class finishes the close before the next waiting tip is asked for.
    UIViewBase::OnCloseComplete();
    CompleteMissionTipController::Instance().ShowNext();
}

}  // namespace game
