#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shop/ui/GoodsItems.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

// The windows that sell the two subscriptions: VIP, with its free first week, and VIP plus.
namespace game {

class Constant;
class PremiumContent;
enum class NewGiftType : int;
enum class VipMode : int;

/// One period of VIP to choose, inside `PremiumContent`.
class VIPGoodsItem : public UIViewPartBase, public IGoodsItemObj {
public:
    Weak<UIBtnBase> buyButton;
    Weak<Label> countText, priceText;
    VipMode mode{};
    /// The store product of the offer that this period sells.
    std::string key;
    Ref<Sprite> SelectImage, UnSelectImage;

    void Describe(Fields& fields) override;
    using UIViewPartBase::Refresh;
    /// `args` holds the content that the period belongs to.
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;
    void OnSelect(VipMode selected);

private:
    void Start() override;

    Ref<PurchaseItem> m_purchaseItem;
    Weak<PremiumContent> parent;
};

/// Picks a period of VIP and buys it; a player who never had the free week takes the week as a trial.
class PremiumContent : public UIViewPartBase {
public:
    static constexpr char kWeekProduct[] = "21400001";

    NewGiftType newGiftType{};
    PurchaseItemType purchiseItemType{};
    List<Weak<VIPGoodsItem>> goodsItems;
    Weak<UIBtnBase> buy;
    Weak<Label> priceText;
    Weak<Entity> freeText_Obj, ButtonContent, AndroidTip, iOSTip;
    /// 0 or 1: how the price line is worded.
    int textType = 0;

    void Describe(Fields& fields) override;
    /// Selects the week, as the windows that hold the content do when they open.
    void SelectWeek();
    void OnSelect(VipMode mode, const Ref<PurchaseItem>& goods);
    void OnBuy();
    void OnSuccess(bool freeVip);
    void CheckVIP();
    void Join(const Ref<VIPGoodsItem>& cell);

private:
    void Start() override;
    void OnPaid(std::string result);
    void OnTrial(std::string result);
    void OnFailed(std::string error);
    void OnTrialFailed(std::string error);
    std::string PeriodText() const;

    VipMode mode{};
    List<Weak<VIPGoodsItem>> child;
    Ref<PurchaseItem> purchaseItem;
};

/// Also for `PVPIntroducePremiumPopUI`.
struct PremiumPopUIArgs {
    WinName window = WinName::PremiumPopUI;
    Completion<> onClosing;

    Args Pack() const { return {onClosing}; }
};

/// The VIP offer. It takes an action to run as it starts to close. A player who never had the free week is first
/// told of it, and the back key then moves on instead of closing.
class PremiumPopUI : public UIViewBase {
public:
    List<Weak<UIBtnBase>> cancelBtn;
    Weak<UIBtnBase> freebuybtn, buybtn, freePremium_TIP_Btn;
    Weak<PremiumContent> premiumContent, freePremiumContent;
    Weak<Entity> premium_obj, freepremium_Tip_obj, freepremium_obj;
    Weak<Label> freeText;
    Weak<Entity> AndroidTip1, AndroidTip2, iOSTip1, iOSTip2;
    Weak<Entity> vipIconTrans;
    List<Weak<TweenComponent>> onPointTweenList;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnClickNext();
    void OnClickCancel();

private:
    void OnPointed();

    Completion<> callBack;
};

/// Picks a period of VIP plus and buys it.
class PVPDetailPremiumPopUI : public Component {
public:
    Weak<UIBtnBase> weekBtn, monthBtn, yearBtn, buy, closeBtn;
    Weak<Label> priceText, pvpgoldInfoText, vigorinfoText, rebirinfoText, subscribeInfoText, BuyText;
    Ref<Sprite> choiceSp, unChoiceSp;
    Weak<Entity> AndroidTip1, iOSTip1;
    VipMode mode{};

    void Describe(Fields& fields) override;
    PurchaseItemType purchiseItemType() const;
    void Init();
    void SelectWeek();
    void SelectMonth();
    void SelectYear();
    void OnBuy();
    void CloseSelf();

private:
    void Start() override;
    void WriteBenefits();
    void ShowPeriod(const Weak<UIBtnBase>& button, bool selected) const;
    void OnPaid(std::string result);

    List<Ref<PurchaseItem>> purchaseItems;
    Ref<PurchaseItem> currentItem;
};

/// Introduces VIP plus, then shows its purchase panel.
class PVPIntroducePremiumPopUI : public UIViewBase {
public:
    Weak<UIBtnBase> nextbtn;
    Weak<PVPDetailPremiumPopUI> pvpDetailPremiumPopUI;
    Weak<Entity> vipPlusInfoObj, vipIconTrans;
    List<Weak<TweenComponent>> onPointTweenList;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { UIViewBase::CloseSelf(); }
    void Next() { OnClickNext(); }
    void OnClickNext();

private:
    void OnPointed();
};

/// Plays the tweens in turn and calls back when the last has ended.
void PlayPointTweens(const List<Weak<TweenComponent>>& tweens, Completion<> onEnd);

}  // namespace game
