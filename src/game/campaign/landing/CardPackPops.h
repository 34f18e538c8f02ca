#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class PurchaseItem;
class UIBtnBase;

/// The shop's two card-pack offers side by side. A bought one is greyed out; a purchase also tells the landing window,
/// whose gift button goes once both are bought.
class CardPackGiftPop : public UIViewBase {
public:
    static constexpr char kLeftIapID[] = "23600003";
    static constexpr char kRightIapID[] = "23600004";

    Weak<UIBtnBase> closeBtn, leftBuyBtn, rightBuyBtn;
    Weak<Label> leftcountText, rightCountText, leftNameText, rightNameText, leftBtnText, rightBtnText;
    Weak<Entity> ButtonEffect1, ButtonEffect2;
    Weak<Image> targetImage, targetImage2;
    Color grayColor{0.45f, 0.45f, 0.45f, 1};
    Ref<PurchaseItem> leftItem, rightItem;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseComplete() override;
    void Refresh(const Args& args) override;
    /// Draws both offers from whether they have been bought.
    void SetBtnSoldEnd();

private:
    void InitItemInfo();
    void SetButtonText(const Ref<PurchaseItem>& item, const Weak<Label>& text) const;
    void OnClickBuyBtn(const Ref<PurchaseItem>& item);
};

/// Asks to confirm what the skill window is about to do with a card.
struct CardPopTipsArgs {
    static constexpr WinName window = WinName::CardPopTips;
    Completion<> onConfirm;
    bool isChangeWeapon = false;

    Args Pack() const { return {onConfirm, isChangeWeapon}; }
};

class CardPopTips : public UIViewBase {
public:
    Weak<UIBtnBase> comfirmBtn, cancelBtn;
    Weak<Label> desTest;
    Completion<> comfirmAction;
    bool isChangeWeapon = false;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnPhysicalBack() override { CloseSelf(); }
    void Refresh(const Args& args) override;

private:
    void OnConfirm();
};

}  // namespace game
