#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "game/progression/ui/BuyButtons.h"
#include "game/progression/ui/SnapStrip.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class DownloadBase;
class DownloadUI;

/// A page of the weapon store. It follows the weapon on show and that weapon's download.
class WeaponStorePage : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnPhysicalBack() override { UIController::Instance().Back(); }
    void OnCloseStart() override;
    void AfterSwitchTo(WinName next) override;

protected:
    /// Opens the top bar, and calls `RefreshUI` at every change until the page closes.
    void Enter();
    virtual void RefreshUI() = 0;

    Weak<BuyButtons> BuyButtonsItem;
    Weak<Label> WeaponNameText;

private:
    void Listen(bool listen);
    void OnSelectWeapon(Ref<WeaponInfo>, Ref<WeaponInfo>) { RefreshUI(); }
    void OnEquipWeapon(Ref<WeaponInfo>) { RefreshUI(); }
    void OnBuySuccess(Ref<WeaponInfo> weapon);
    void OnDownloadEvent(Ref<DownloadBase> downloader);

    Weak<DownloadUI> downloadUI;
};

/// The button of one family of weapons, with a badge for an offer or a holiday.
class WeaponTypeItem : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(itemWeaponType, typeItem, badge, badgeText, lock); }
    void Refresh();

private:
    void OnCreate() override;

    WeaponType itemWeaponType{};
    Weak<UIBtnBase> typeItem;
    Weak<Entity> badge, lock;
    Weak<Label> badgeText;
};

/// The store's entrance: the weapon of the day, and the families.
class WeaponTypeUI : public WeaponStorePage {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override { DetailButton->AddListener({this, &WeaponTypeUI::GoToDetail}); }
    void Refresh(const Args& args) override;

private:
    void RefreshUI() override;
    void GoToDetail();

    Weak<UIBtnBase> DetailButton;
    List<Weak<WeaponTypeItem>> WeaponTypeButtons;
};

/// The card of one weapon on the store's strip: its name, chapter, owned mark, discount, and a frame for the weapon
/// on show in the colour of its kind.
class WeaponItem_BuyWeapon : public Component, public IScrollItem {
public:
    void Describe(Fields& fields) override;
    void Refresh(int index, const Value& data) override;
    /// "{0}%", or "%{0} " in Turkish.
    static std::string GetPerectStr();

private:
    void OnCreate() override;
    void OnClickSelectButton();
    void ShowMark(const Weak<Entity>& plain, const Weak<Entity>& selected, bool isSelected);

    Weak<Image> btnbg, picture;
    Weak<Entity> OwnedObj;
    Weak<Label> WeaponNameText, LevelText;
    Weak<Entity> VIPObj, VIPSelectedObj, ChuanQiObj, ChuanQiSelectedObj, ChuanShuoObj, ChuanShuoSelectedObj;
    /// Holds a plain and a selected mark for each holiday, named after it.
    Weak<Entity> HolidayDir, HolidaySelectedObj;
    Weak<Entity> currentHolidayGameObject, currentSelectHolidayGameObject;
    Weak<UIBtnBase> SelectButton;
    Ref<WeaponInfo> currentInfo;
    Weak<Entity> DiscountObj;
    Weak<Label> DiscountText;
    Weak<Entity> SelectedObj, Shadow;
};

/// Each is optional.
struct BuyingWeaponsUIArgs {
    static constexpr WinName window = WinName::BuyingWeaponsUI;
    std::optional<WeaponType> family = {};
    Ref<WeaponInfo> weapon = {};
    /// False not to start from the equipped weapon.
    std::optional<bool> fromEquipped = {};
    /// Lists `weapon` alone.
    bool onlyThis = false;
    /// The only currency to show.
    std::optional<PurchaseType> currency = {};

    Args Pack() const {
        Args args;
        if (family) args.Add(*family);
        if (weapon) args.Add(weapon);
        if (fromEquipped) args.Add(*fromEquipped);
        if (onlyThis) args.Add(1);
        if (currency) args.Add(*currency);
        return args;
    }
};

/// The weapons of one family. Its arguments go by type, in any order: the family; the weapon to select; false not to
/// start from the equipped weapon; 1 to list the given weapon alone; the only currency to show.
class BuyingWeaponsUI : public WeaponStorePage {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;

    /// Lists one weapon alone, as an offer elsewhere asked for.
    bool showOneWeapon = false;

private:
    void RefreshUI() override;
    Ref<WeaponInfo> FirstChoice(bool needSelectEquip) const;
    void ScrollMoveTo(int index);
    void OnEndDragCallBack();

    Weak<ScrollContent_BuyWeapon> ScrollContent;
    Weak<ScrollMoveGroup_BuyWeapon> ScrollMoveGroup;
    Weak<ScrollRectEx> ScrollRect;
    List<Weak<WeaponPro>> Stats;
    Weak<Entity> blockAnimation, Legend, linshi;
    Weak<Label> LegendText, linshiText, KnifeTime;
    Tween stripMove;

    WeaponSystem::Weapons currentShownData;
    WeaponType lastSelectWeaponType = WeaponType::CompositeArch;
    Ref<WeaponInfo> curSelectWeapon;
    std::optional<PurchaseType> purchaseType;
};

}  // namespace game
