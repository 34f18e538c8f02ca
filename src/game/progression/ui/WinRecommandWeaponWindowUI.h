#pragma once

#include "game/progression/ui/WeaponWidgets.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class DownloadUI;

struct WinRecommandWeaponWindowUIArgs {
    static constexpr WinName window = WinName::WinRecommandWeaponWindowUI;
    Ref<WeaponInfo> weapon;
    float discount;

    Args Pack() const { return {weapon, discount}; }
};

/// Offers a weapon at a discount after a victory. It takes the weapon and the share off; without them it repeats the
/// last offer.
class WinRecommandWeaponWindowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseComplete() override;
    /// Leaves for the diamond shop, and comes back after it while the weapon is still for sale.
    void OnMoveShop();

private:
    void OnClickDiamondBuyButton();
    void OnBuySuccess();
    void OnClickDetailButton();

    Weak<UIBtnBase> CloseButton, DiamondBuyButton, DetailButton;
    Weak<Label> DiamondNowText, DiamondOldText, WeaponText, DescribeText, DiscountText;
    Weak<RawImage> ShownWeapon;
    Weak<DownloadUI> downloadUI;

    Ref<WeaponInfo> weaponInfo;
    float discount = 0;
};

}  // namespace game
