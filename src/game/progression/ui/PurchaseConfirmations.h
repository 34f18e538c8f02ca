#pragma once

#include "game/progression/ui/WeaponWidgets.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

/// A pop-up that names a thing and its price before anything is spent. Its first argument is the currency.
class PurchaseConfirmation : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnPhysicalBack() override { CloseSelf(); }

protected:
    virtual void OnClickConfirmButton() = 0;

    Weak<UIBtnBase> CancelButton, ConfirmButton;
    Weak<Label> WeaponNameText, ConfirmButtonText, TimeText;
    Weak<PriceTag> Price;
    PurchaseType currentSelectType{};
    Completion<> callback;
};

struct BuyWeaponPartWindowUIArgs {
    static constexpr WinName window = WinName::BuyWeaponPartWindowUI;
    PurchaseType currency;
    /// Sells the rest of the wait instead of the level.
    bool wait = false;
    Completion<> bought = {};

    Args Pack() const { return {currency, wait, bought}; }
};

/// A weapon for sale.
struct BuyWeaponWindowUIArgs {
    static constexpr WinName window = WinName::BuyWeaponWindowUI;
    PurchaseType currency;
    float priceFactor;
    Ref<WeaponInfo> weapon;
    Completion<> bought = {};

    Args Pack() const { return {currency, priceFactor, weapon, bought}; }
};

/// Other goods: the window only asks, and `buy` does the buying.
struct BuyWeaponWindowUIGoodsArgs {
    static constexpr int kRetryMode = 2;
    static constexpr WinName window = WinName::BuyWeaponWindowUI;
    PurchaseType currency;
    int64_t price;
    std::string name;
    Completion<> buy;
    int mode = 1;

    Args Pack() const { return {currency, price, name, buy, mode}; }
};

/// Sells the next level of the part on show or, if the second argument is true, the rest of the wait for it. The third
/// runs after a level is bought.
class BuyWeaponPartWindowUI : public PurchaseConfirmation {
public:
    void Refresh(const Args& args) override;

private:
    void Update() override;
    void OnClickConfirmButton() override;
    void RefreshTimerPrice();

    /// The level whose wait is for sale; empty when a level itself is.
    Ref<WeaponPartInfo> awaited;
};

/// Sells a weapon: (currency, price factor, weapon, action), all but the first optional. With five arguments (currency,
/// price, name, action, mode) it only asks, and the action does the buying.
class BuyWeaponWindowUI : public PurchaseConfirmation {
public:
    void Refresh(const Args& args) override;

private:
    void OnClickConfirmButton() override;
    void ShowWeapon(const Args& args);

    /// Empty for other goods.
    Ref<WeaponInfo> weaponInfo;
    float discount = 1;
};

}  // namespace game
