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
