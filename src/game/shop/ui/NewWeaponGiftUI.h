#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class PurchaseItem;
struct PurchaseItemData;

/// One of the two weapon gift packs, each to be bought once.
class NewWeaponGiftItem : public Component {
public:
    Weak<UIBtnBase> buyBtn;
    Weak<Label> titleText, priceText, coinText, diamondText;
    Ref<Sprite> yellowSp, graySp;

    void Describe(Fields& fields) override;
    void ItemInit(const Ref<PurchaseItemData>& row);
    void SetItemInfo();

private:
    void Start() override;
    void Buy();
    void OnBought(std::string sku);
    void ShowBought();

    Ref<PurchaseItemData> data;
    Ref<PurchaseItem> purchaseItem;
};

/// Offers the two weapon gift packs side by side.
class NewWeaponGiftUI : public UIViewBase {
public:
    static constexpr int kLeftPack = 300005;
    static constexpr int kRightPack = 300006;
    /// The packs' products. Either keeps the eagle eye ready; the right one also raises its weapon to the top level.
    static constexpr int kLeftProduct = 21300005;
    static constexpr int kRightProduct = 21300006;

    Weak<UIBtnBase> closeBtn;
    Weak<NewWeaponGiftItem> leftItem, rightItem;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseComplete() override;
};

}  // namespace game
