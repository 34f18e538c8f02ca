#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

// The windows that push a weapon the player has just tried, or that would have helped.
namespace game {

class DailyMissionRecommandData;
class WeaponInfo;
enum class PurchaseType : int;

struct DailyRecommandWeaponWindowUIArgs {
    static constexpr WinName window = WinName::DailyRecommandWeaponWindowUI;
    Ref<DailyMissionRecommandData> offer;

    Args Pack() const { return {offer}; }
};

/// After a daily mission fought with a lent weapon: that weapon, cheaper the faster the mission went. It takes the
/// offer; without one it shows the last offer again.
class DailyRecommandWeaponWindowUI : public UIViewBase {
public:
    Weak<Label> DiscountTip1, DiscountTip2, DiscountTip3, DiscountText, OldPriceText, CurrentPriceText, RemainTimeText,
        WeaponNameText, CompleteText;
    Weak<Image> GoldImage, DiamondImage;
    Weak<Widget> DiscountImageRect;
    Weak<UIBtnBase> BuyButton, CancelButton, DetailButton;
    Weak<RawImage> ShownWeapon;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { Cancel(); }
    void OnCloseComplete() override;

    /// Leaves for the shop's diamonds, and comes back at the next pop-up check.
    void OnMoveShop();
    void OnBuySuccess(Ref<WeaponInfo> weapon);

private:
    void ShowOffer();
    void ShowWeapon() const;
    /// 1, 2 or 3.
    int CurrentTier() const;
    void RefreshDiscountTip(const std::string& tier1, const std::string& tier2, const std::string& tier3);
    void Buy();
    void Cancel();
    void Detail();
    void ComeBackLater() const;

    Ref<DailyMissionRecommandData> dailyMissionRecommandData;
    Ref<WeaponInfo> weaponInfo;
    PurchaseType purchaseType{};
    /// The showcase goes when the window does.
    bool close3DShow = true;
};

/// Shows the weapon that the mission on the task page lends.
class DailyWeaponShowWindowUI : public UIViewBase {
public:
    Weak<Entity> dailyObj, giftObj;
    Weak<Label> WeaponNameText, dailyWeaponName, damageText, descText;
    Weak<RawImage> ShownWeapon;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseComplete() override;

private:
    Ref<WeaponInfo> weaponInfo;
    bool isdailyObj = false;
};

struct LoseRecommandWeaponWindowUIArgs {
    static constexpr WinName window = WinName::LoseRecommandWeaponWindowUI;
    Ref<WeaponInfo> weapon;

    Args Pack() const { return {weapon}; }
};

/// After a lost mission: the weapon that would have helped, and the way to the store. It takes the weapon.
class LoseRecommandWeaponWindowUI : public UIViewBase {
public:
    Weak<Label> DescribeText;
    Weak<UIBtnBase> StoreButton, CloseButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseComplete() override;

private:
    void GoToStore();

    Ref<WeaponInfo> weaponInfo;
};

struct RecommandWeaponTipWindowUIArgs {
    static constexpr WinName window = WinName::RecommandWeaponTipWindowUI;
    /// `None` reopens nothing.
    WinName reopen = WinName::None;
    Value reopenArgument = {};
    Completion<> onLeave = {};

    Args Pack() const { return {reopen, reopenArgument, onLeave}; }
};

/// Asks whether an offer is really to be left: (window to reopen or `None`, its argument, action on leaving).
class RecommandWeaponTipWindowUI : public UIViewBase {
public:
    Weak<UIBtnBase> ContinueButton, CloseButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { Leave(); }

private:
    void Continue();
    void Leave();

    /// The window to go back to, `None` for none, with its argument.
    WinName getwinName = WinName::None;
    Value arg;
    Completion<> closeCallBack;
};

}  // namespace game
