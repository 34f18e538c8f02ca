#pragma once

#include "engine/ui/Forward.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/progression/ui/BuyButtons.h"
#include "game/progression/ui/SnapStrip.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class AnimatorObject;
class Clock;
class DownloadBase;
class DownloadUI;
class LocalizedLabel;
class TextFlash;

/// A page of the weapon store. It follows the download of the showcase's model, so that nothing is equipped before it.
class WeaponStorePage : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnPhysicalBack() override { UIController::Instance().Back(); }

protected:
    /// Leaving for any window but `exempt` takes the showcase back to the equipped weapon.
    void ReturnToEquipped(WinName next, WinName exempt);
    void RefreshDownload(const Ref<DownloadBase>& downloader);
    virtual void OnDownloadEvent(Ref<DownloadBase> downloader);
    virtual void OnDownloadComplete() { BuyButtonsItem->SetEquipButtonEnable(true); }
    void ListenToDownloads(bool listen);

    Weak<BuyButtons> BuyButtonsItem;
    Weak<DownloadUI> downloadUI;
};

/// The button of one family of weapons, with a badge for an offer or a holiday.
class WeaponTypeItem : public Component {
public:
    void Describe(Fields& fields) override;
    void SendInfo(WeaponType type);
    void Refresh();
    void ActiveDiscount(bool active, float value);
    /// "{0}%", or "%{0} " in Turkish.
    static std::string GetPerectStr() { return BuyButtons::GetPerectStr(); }

private:
    void OnWeaponTypeClick(WeaponType type);
    void OnClick() { OnWeaponTypeClick(itemWeaponType); }

    Weak<LocalizedLabel> typeName;
    Weak<Label> discountName;
    Weak<Entity> discountObj;
    Weak<UIBtnBase> typeItem;
    Weak<Entity> HolidayItem;
    Weak<LocalizedLabel> holidayText;
    Weak<Image> holidayIamge;
    Ref<Sprite> ChristmasIamge, HalloweenIamge, ThanksIamge;
    WeaponType itemWeaponType{};
};

/// The store's entrance: the weapon of the day, and the families.
class WeaponTypeUI : public WeaponStorePage {
public:
    /// Kept for the layout; the screen reads none of them.
    Ref<WeaponInfo> recommendWeapon;
    bool isLocked = false;
    bool isDiscount = false;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void AfterSwitchTo(WinName next) override { ReturnToEquipped(next, WinName::BuyingWeaponsUI); }
    void OnCloseStart() override;
    void OnCloseComplete() override;

    void RefreshUI();
    void RefreshBuyBtn() { BuyButtonsItem->Refresh(false, PurchaseType::Diamond); }
    void RefreshWeaponTypeItemArray();
    void RefreshWeaponName();
    static void CheckWeapon(const Ref<WeaponInfo>& weapon);

private:
    void SpawnTypeButtons();
    void SelectWeaponToShow();
    void GateKnives();
    void GoToDetail();
    void OnSelectWeapon(Ref<WeaponInfo>, Ref<WeaponInfo>) { RefreshUI(); }
    void OnBuySuccess(Ref<WeaponInfo> weapon);

    Weak<Entity> typeButtonTemplate;
    Weak<UIBtnBase> DetailButton;
    Weak<Label> WeaponNameText;
    List<Weak<WeaponTypeItem>> weaponTypeItemArray;
    Weak<Entity> weaponTypeButtons;
};

/// The card of one weapon on the store's strip: its name, chapter, owned mark, discount, and a frame for the weapon
/// on show in the colour of its kind.
class WeaponItem_BuyWeapon : public Component, public IScrollItem {
public:
    void Describe(Fields& fields) override;
    void Refresh(int index, const Value& data) override;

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

/// A plain button of one weapon, for a list of one family.
class WeaponItem : public Component {
public:
    Weak<Label> weaponName;
    Weak<UIBtnBase> partItem;
    Weak<Entity> normal, down, vip, owned;
    Ref<WeaponInfo> weapon;

    void Describe(Fields& fields) override;
    void SendInfo(const Ref<WeaponInfo>& wi);
    void RefreshPartBtnState();
    void ResetPartBtnState();

private:
    void OnWeaponPartTypeClick();
};

/// The weapons of one family as a plain list of `WeaponItem`s copied from a template.
class WeaponListWithSameType : public Component {
public:
    Weak<WeaponItem> item;
    Weak<Label> weaponName;
    List<Weak<WeaponItem>> items;

    void Describe(Fields& fields) override { FIELDS(item, weaponName); }
    void Init(WeaponType wt);

private:
    void OnSelectWeapon(Ref<WeaponInfo>, Ref<WeaponInfo>);
};

/// One stat of a weapon in the store: a bar of what it has now, joined by what it could reach with every part
/// upgraded. With `RevertShow` a lower value is the better one.
class WeaponPro_Buying : public Component {
public:
    Weak<TweenComponent> foreTween;
    Weak<Widget> foreRect, currentRect;
    Weak<TweenComponent> currentTween;
    List<Weak<TweenComponent>> lightTweens;
    Weak<Image> lightRect;
    Weak<Label> ValueText;
    TextKey FormatStr;
    Weak<Image> CurrentSliderImage, AfterSliderImage;
    float minPercent = 0.1f;
    bool RevertShow = false;

    void Describe(Fields& fields) override;
    void SetValue(float primalValue, float maxValue, float typeMaxValue, bool isShowTween);
    void setProgress(const Weak<Widget>& small, const Weak<Widget>& big, float smallValue, float bigValue,
                     float maxValue, bool isShowTween);
    void ShowOrHideJoinTween(bool isShow);
    void ShowOrHideLightTweens(bool isShow);
    void SetTitleImage(const Ref<Sprite>& sprite);
    void SetTitleName(std::string_view key);

private:
    void OnCreate() override;

    /// The rectangles of the two slider images.
    Weak<Widget> CurrentRect, AfterRect;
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
    void AfterSwitchTo(WinName next) override { ReturnToEquipped(next, WinName::WeaponTypeUI); }
    void OnCloseStart() override;
    void OnCloseComplete() override;

    /// Lists one weapon alone, as an offer elsewhere asked for.
    bool showOneWeapon = false;

    void RefreshWeaponInfo(bool isShowTween);
    void CheckHoliday(std::string_view holidayname = {});
    void SetTime(double cd);
    void RefreshBuyBtnInfo() { BuyButtonsItem->Refresh(limitPurchaseType, purchaseType); }
    void RefreshWeaponName();
    void ShowSelectedWeaponType(WeaponType wt, const Ref<WeaponInfo>& weaponInfo);
    void InitSelectWeapon(const Ref<WeaponInfo>& info, WeaponType type, bool needSelectEquip);
    void SelectWeaponOnOpen(const Ref<WeaponInfo>& info);
    void RefreshSelected(const Ref<WeaponInfo>& old, const Ref<WeaponInfo>& next);
    void ScrollMoveTo(int index);
    void ShowTimeLine(const Ref<WeaponInfo>& info);
    void StopTimeLine();
    void RefreshDiamondText(int64_t curvalue, int64_t value);
    static void EquipCurrentShowWeapon();

private:
    void OnDownloadEvent(Ref<DownloadBase> downloader) override;
    void OnDownloadComplete() override;
    void OnSelectWeapon(Ref<WeaponInfo> old, Ref<WeaponInfo> next);
    void OnBuySuccess(Ref<WeaponInfo> weapon);
    void onEquipWeapon(Ref<WeaponInfo>) { RefreshBuyBtnInfo(); }
    void OnEndDragCallBack();
    void ListenToHolidayClock(bool listen);
    void SetRowTitles(WeaponType type);

    Weak<Widget> WeaponPartButtonsContent;
    Weak<WeaponPro_Buying> DamageProItem, RangeProItem, StabilityProItem, SpeedProItem, MaxArrowProItem, ReloadProItem,
        KnifeTimeProItem;
    Weak<ScrollContent_BuyWeapon> ScrollContent;
    Weak<ScrollMoveGroup_BuyWeapon> ScrollMoveGroup;
    OrderedMap<HolidayType, Ref<Sprite>> HolidayDir;
    Weak<ScrollRectEx> ScrollRect;
    Weak<Label> WeaponTypeNameText;
    WeaponSystem::Weapons currentShownData;
    Ref<Sprite> StorageCompositeArch, StorageHidden, ReloadCompositeArch, ReloadHidden;
    Ref<WeaponInfo> curSelectWeapon;

    // The badge of a holiday, a legend or a weapon of several chapters, with the holiday's countdown.
    Weak<Entity> Legend;
    Weak<Image> LegendImage;
    Ref<Sprite> normalLegend, Legend_bowLegned;
    Weak<Label> ClockText, LegendText;
    bool lastShowLegendAnim = true;
    Tween tween;

    Weak<Entity> linshi, blockAnimation;
    Weak<Label> linshiText;
    /// The player's holiday points, beside a weapon that they buy.
    Weak<Entity> thanksRight;
    Weak<TextFlash> thanksGivingIntegral;

    Ref<DownloadBase> curDownloader;
    bool limitPurchaseType = false;
    PurchaseType purchaseType = PurchaseType::Diamond;
    WeaponType lastSelectWeaponType = WeaponType::None;
    int lastSelectWeaponInfoIndex = 0;
    bool isSelectLastIndex = false;
    Weak<AnimatorObject> currentTimeLine;
    Weak<Clock> holidayClock;
    Tween stripMove;
};

}  // namespace game
