#pragma once

#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewPartBase.h"

// The cards of the shop's packages tab that sell the subscriptions, the privilege cards and the saving pot.
namespace game {

class Clock;
class PurchaseItem;
class SavingPotInfo;
struct PrivilegeCardData;

/// Shows the price of VIP or VIP plus and opens its offer, while the player has not got it.
class VipCardItem : public Component {
public:
    bool isVipPlusItem = false;
    Weak<UIBtnBase> buyBtn;
    Weak<Label> btnText;
    Weak<Widget> giftRect, allRect;

    void Describe(Fields& fields) override;
    void ItemInit();

private:
    void Start() override;
    void RefreshVisibility();
    void OnClick();
};

/// A week or month card: what it pays at once and every day, and its purchase.
class PrivilegeCardItem : public Component {
public:
    Weak<Label> priceText, nameText, totalDiamondText, totalVigorText, nowDiamondRewardText, dailyDiamondReward,
        dailyVigorReward;
    Weak<UIBtnBase> buyBtn;
    Ref<PrivilegeCardData> privilegeCardData;

    void Describe(Fields& fields) override;
    void InItItem(const Ref<PrivilegeCardData>& row);
    void SetItemText();
    /// Starts or lengthens the card and shows what it paid: through its paid `offer` when there is one, else with
    /// `bonus`, a share more of the first diamonds.
    void Reward(float bonus, const Ref<PurchaseItem>& offer = nullptr) const;

private:
    void Start() override;
    void Buy();
    void OnPaid(std::string result);
};

/// The saving pot's card: its value, and the way to buy it from half full.
class SavingPotGoodItemBase : public UIViewPartBase {
public:
    Weak<Label> priceText, timerText, currentText;
    Weak<UIBtnBase> buyButton;
    Weak<Entity> timer, Tip, countObj;
    Weak<Image> BgImage;
    Ref<Sprite> NotEnoughSprite, EnoughSprite;
    /// Runs at the end of every refresh.
    Callback<> onRefash;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnCloseComplete() override;
    /// Shows the card, which hides itself again while the pot is empty.
    bool Show();

protected:
    virtual void OnClickBuyButton();
    virtual void RefreshPrice();
    void RefreshGiftContent();
    void RefreshCell();
    float Ratio() const;

    Ref<SavingPotInfo> savingPotInfo;

private:
    void OnClockRunning(double seconds);
    void OnClockEnd();
    void DetachClock();

    Ref<Clock> listenedClock;
};

/// The gold pig's card, whose pig sways from half full and whose full look shows at the top.
class GoldPigGoodItem : public SavingPotGoodItemBase {
public:
    List<Weak<TweenComponent>> pigAnima;
    List<Weak<Entity>> fullObj, systemObj;
    Weak<Entity> halfObjBg, fullObjBg;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnCloseComplete() override;

private:
    void RefreshPig();
};

/// The safe box's card, collected without a purchase.
class SafeBoxGoodItem : public SavingPotGoodItemBase {
protected:
    void OnClickBuyButton() override;
    void RefreshPrice() override {}
};

}  // namespace game
