#pragma once

#include "game/campaign/select/SelectCommon.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class PurchaseItem;

struct NoAdPopArgs {
    static constexpr WinName window = WinName::NoAdPop;
    Completion<> onBought;

    Args Pack() const { return {onBought}; }
};

/// Offers the product that removes advertisements. Its optional argument is what to do once it has been bought;
/// opened without one, it keeps the last.
class NoAdPop : public UIViewBase {
public:
    static constexpr std::string_view kProduct = "21310006";

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void OnClickBuyBtn();
    void OnSuccess(std::string result);

    Weak<UIBtnBase> closeBtn, buyBtn;
    Weak<Label> btnText;
    Ref<PurchaseItem> purchaseItem;
    Completion<> callBack;
};

/// One pack of skill cards in the gift shop.
class SkillGiftPackItem : public Component {
public:
    void Describe(Fields& fields) override;
    void ItemInit(const Ref<PurchaseItem>& item);
    /// The tips of what the pack gives, with its bonus on the diamonds.
    void ShowRewardTips() const;
    /// The diamonds with the bonus, as the tip shows them.
    static int64_t DiamondsWithBonus(int diamonds, float percent);

private:
    void OnCreate() override;
    void SetItemInfo();
    void OnClickBuyBtn();

    Weak<UIBtnBase> buyBtn;
    Weak<Label> titleNameText, btnText, diamondCountText, skillPackBagText;
    Weak<Image> icon, mask;
    Ref<PurchaseItem> purchaseItem;
};

}  // namespace game
