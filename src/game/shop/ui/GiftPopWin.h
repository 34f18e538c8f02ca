#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/WindowArgs.h"

// The pop-ups that offer one pack outside the shop, and the entry that leads to the pushed one.
namespace game {

class PurchaseItem;
class GiftActivityItem;
class Clock;
struct PlayerGiftNumData;
struct GiftShopData;

/// Offers a gift; a tutorial may name another window that shows them.
struct GiftPopWinArgs {
    WinName window = WinName::giftPopWin;
    Ref<PurchaseItem> gift;

    Args Pack() const { return {gift}; }
};

/// A number and its unit of the time left: days and hours, hours and minutes, minutes and seconds, or seconds.
struct TimeBands {
    std::string firstNumber, firstUnit, secondNumber, secondUnit;

    /// Nothing for a time that has run out.
    static std::optional<TimeBands> Of(double seconds);
};

/// The pack pushed to the player, with the time left on it and the weapons it holds.
class giftPopWin : public UIViewBase {
public:
    Ref<PurchaseItem> m_purchase;
    Weak<Label> name, newPrice, oldPrice, disCount, title, day;
    bool isInit = false;
    Weak<UIBtnBase> buy, cancelBtn;
    std::string timeleft, timeright, timenumleft, timenumright;
    Ref<PlayerGiftNumData> playerGiftNumData;
    List<Weak<Label>> WeaponNames;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseStart() override;

private:
    void Update() override;
    void Buy();
    void OnBought(const Ref<PurchaseItem>& offer);
    void Cancel();
};

/// A plainer pushed pack: its amount against half of it, and its price.
class GiftPush : public UIViewBase {
public:
    Ref<PurchaseItem> m_purchase;
    Weak<Label> name, newPrice, oldPrice, Iap;
    bool isInit = false;
    Weak<UIBtnBase> buy, cancelBtn;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void Buy();
    void Cancel();
};

/// The button of the pushed pack on the level selection, with its time left.
class PushGiftItem : public WidgetComponent {
public:
    static constexpr std::array kPushedWeapons{140101, 420101, 320101};

    Weak<Label> TimerDayText, TimerHourText, Timeleft, Timeright, TitleText;
    Ref<PlayerGiftNumData> playerGiftNumData;

    void Describe(Fields& fields) override;
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Update() override;
    void OnClick();
};

/// The pack of the week's rank activity, which slides away when closed.
class GiftActivityPopWin : public UIViewBase {
public:
    Ref<PurchaseItem> m_purchaseItem;
    Ref<GiftActivityItem> giftBag;
    Weak<Label> timetext, priceText, disText, giftName;
    Weak<UIBtnBase> shopButton, BuyButton, closeBtn;
    Weak<Entity> rewardContent, showImageList;
    Weak<Widget> contentTransform;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { SlideAway(); }

private:
    void Update() override;
    void GoToShop();
    void Buy();
    void SlideAway();
};

/// A limited pack of gold, diamonds or arena coins, with the time left on its clock.
class GiftSpecialPopWin : public UIViewBase {
public:
    Ref<PurchaseItem> m_purchaseItem;
    Weak<Label> midCount, timetext, priceText, limitText;
    Ref<Clock> clock_;
    Weak<UIBtnBase> BuyButton, closeBtn;
    Weak<Image> midImageIcon;
    Ref<Sprite> diamond, gold, pvpGold;
    Weak<Entity> goldObj, pvpGoldObj;
    Ref<GiftShopData> giftShopData;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void OnClockRunning(double seconds);
    void Buy();
};

/// A role and the points it gets.
struct RolePoint {
    int roleid = 0;
    int count = 0;
};

struct GiftShopRolePointPopWinArgs {
    static constexpr WinName window = WinName::GiftShopRolePointPopWin;
    List<RolePoint> points;

    Args Pack() const { return {points}; }
};

/// Shows the roles that received points, and how many.
class GiftShopRolePointPopWin : public UIViewBase {
public:
    Weak<UIBtnBase> confirm, cancel;
    Weak<Entity> awardParent;
    Ref<Entity> itemTemplate;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    List<Ref<Entity>> pool;
};

}  // namespace game
