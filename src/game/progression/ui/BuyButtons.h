#pragma once

#include "engine/ui/Forward.h"
#include "game/progression/ui/WeaponWidgets.h"

namespace game {

/// What the player can do about the weapon on show: buy it, equip it, or learn why not. One state shows at a time.
class BuyButtons : public Component {
public:
    /// The gold and PVP-gold buttons, as they are and while their weapon is out of reach.
    static constexpr Color kNormalColor = Color::FromBytes(132, 65, 240);
    static constexpr Color kLockedColor = Color::FromBytes(80, 80, 80);

    void Describe(Fields& fields) override;
    /// With `limitPurchaseType`, a `type` of gold hides the diamond and PVP-gold prices, and one of diamonds hides
    /// gold.
    void Refresh(bool limitPurchaseType = false, PurchaseType type = PurchaseType::Diamond);
    /// The equip button waits for the model's download.
    void SetEquipButtonEnable(bool value);
    /// A chapter not yet reached locks the weapon.
    static bool GetLocked(const WeaponInfo& weapon);
    /// "{0}%", or "%{0} " in Turkish.
    static std::string GetPerectStr();
    /// The holiday's name in the current language.
    static std::string HolidayName(HolidayType holiday);

    void ShowEquipped() { SetShown(EquippedObj, true); }
    void ShowEquipButton() { SetShown(EquipObj, true); }
    void ShowLockBtn() { SetShown(lockBTnObj, true); }
    void SetShowPremium() { SetShown(PremiumObj, true); }

private:
    void OnCreate() override;
    void CloseAllObj();

    // Each is true when it has settled what the block shows.
    bool RefashLockAreaBtn(const WeaponInfo& weapon);
    bool RefrenshIsOwnAndEquip(const Ref<WeaponInfo>& weapon);
    bool RefrenshChrismatsWeapon(const WeaponInfo& weapon);
    bool HolidayExchange(const WeaponInfo& weapon);
    bool RefrenshMember(const WeaponInfo& weapon);
    bool RefrenshHoliday(const WeaponInfo& weapon);
    bool RefKnifeBtn(const Ref<WeaponInfo>& weapon);

    void RefreshPrice(bool limitPurchaseType, PurchaseType type);
    void SetPriceButtonState(const Weak<Entity>& priceObj, bool isDiscount, const Purchase& purchase, bool locked);
    void SetButtonColor(const Weak<UIBtnBase>& button, Color color);

    void OnClickGoldButton();
    void OnClickDiamondButton();
    void OnClickPvpGoldGoldButton();
    void OnClickEquipButton();
    void OnClickPremiumButton();
    void OnIapBtn();
    void JumpHalloween();
    void JumpCurrency();
    void ExchangeWeapon() { BuyWeapon(PurchaseType::ThankIntegral); }
    void OnlockBtn() {}
    void BuyWeapon(PurchaseType type);

    Weak<UIBtnBase> DiamondButton, GoldButton, PvpGoldButton;
    Weak<Entity> GoldObj, BuyObj, DiamondObj, PvpGoldObj, EquipObj, EquippedObj, BuyTitle;
    Weak<UIBtnBase> EquipButton, PremiumButton;
    Weak<Entity> PremiumObj, PremiumTip, DiscountObj, KnifeStarObj;
    Weak<Label> KnifeStarText, ownStarNum, DiscountText;
    Weak<Entity> LockObj, PvpGoldLockObj;
    Weak<Label> LockText;
    Weak<Entity> HolidayTip;
    Weak<Label> HolidayText;
    Weak<Entity> Speacial_obj;
    Weak<Label> Speacial_Text;
    Weak<Entity> JumpHalloween_obj;
    Weak<UIBtnBase> JumpHalloween_btn;
    bool isDownLoadComplete = true;
    Weak<UIBtnBase> exchangeBtn;
    Weak<Label> exchangePrice;
    Weak<Entity> lockBTnObj;
    Weak<UIBtnBase> lockBTn;
    Weak<Image> exchangeBtnImage;
    Ref<Sprite> exsp, notsp;
    Weak<Entity> exchangeObj, JumpChristmas2021Obj;
    Weak<UIBtnBase> JumpChristmas2021Btn, iapWeaponBtn;
};

}  // namespace game
