#pragma once

#include <optional>

#include "game/progression/ui/WeaponWidgets.h"

namespace game {

/// What the player can do about the weapon on show: buy it, equip it, or learn why not.
class BuyButtons : public Component {
public:
    void Describe(Fields& fields) override;
    /// A `limit` of gold hides the other prices, and one of diamonds hides gold.
    void Refresh(std::optional<PurchaseType> limit = {});
    void SetEquipButtonEnable(bool value) { EquipButton->SetInteractable(value); }

private:
    void OnCreate() override;
    void CloseAllObj();
    void Say(const std::string& text);

    // Each is true when it has settled what the block shows.
    bool ShowOwnership(const Ref<WeaponInfo>& weapon);
    bool ShowHolidayOffer(const WeaponInfo& weapon);
    bool ShowMembership(const WeaponInfo& weapon);
    bool ShowHolidayLock(const WeaponInfo& weapon);
    bool ShowKnife(const Ref<WeaponInfo>& weapon);

    void RefreshPrice(const WeaponInfo& weapon, std::optional<PurchaseType> limit);
    void OnClickPrice(PurchaseType type);
    void BuyWeapon(PurchaseType type);
    void OnClickEquipButton();
    void OnClickHolidayButton();

    Weak<UIBtnBase> GoldButton, DiamondButton, PvpGoldButton, exchangeBtn;
    Weak<UIBtnBase> EquipButton, PremiumButton, iapWeaponBtn, holidayBtn;
    Weak<Entity> EquippedObj, DiscountObj;
    Weak<Label> DiscountText, TipText;
};

/// 0.3 gives "30%".
std::string PercentText(float share);

}  // namespace game
