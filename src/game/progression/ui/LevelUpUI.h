#pragma once

#include "engine/ui/Forward.h"
#include "game/campaign/select/WeaponUpgradeRows.h"
#include "game/progression/ui/WeaponWidgets.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

/// The icon and the name of a play mode in the workshop's mission block.
struct PlayModeTypeIconName {
    ModeType modeType{};
    Ref<Sprite> sprite;
    /// A text key.
    std::string name;

    void Describe(Fields& fields) { FIELDS(modeType, sprite, name); }
};

/// The workshop: upgrades the parts of the equipped weapon.
class LevelUpUI : public UIViewBase {
public:
    /// Kept for the layout; nothing reads it.
    float SpaceValue = 0;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { UIController::Instance().Back(); }
    void OnCloseStart() override;
    void OnCloseComplete() override;

private:
    void Update() override;
    void Listen(bool listen);

    void RefreshAll();
    void RefreshProps();
    /// Shows the current mission's needs, or hides the block when it has none.
    void RefreshMissionProps();
    bool CurrentMissionHaveLimit() const;
    /// Each bar that the part's next level raises plays its effect, unless the upgrade has only begun.
    void RefreshUpProps(bool isTimeEnd);
    void SelectedCurrentPartButton();
    void MoveToCurrentSelectPart(int index);
    void RefreshBuyBtnInfo();
    void ShowPrices(const WeaponPartInfo& next);
    void RefreshWeaponNameText();
    void RefreshPartLevelText();
    void RefreshRecommondShow();
    void RefreshPartSelectorName();
    /// The muffler has no selector of its own.
    void ActiveMufflerButton() {
        if (MufflerButtonObj) MufflerButtonObj->SetActive(false);
    }
    static std::string GetTextStringByType(WeaponType type);
    static void SwitchSelectState(const Weak<UIBtnBase>& button, bool isSelected);
    void SetBtnMaskShowOrHide(bool isShow);
    void RefreshRemainTimerShow();
    void SelectRecommondPart();

    void GoldBuy() { BuyAndKeep(PurchaseType::Gold); }
    void DiamBuy() { BuyAndKeep(PurchaseType::Diamond); }
    void PVPBuy() { BuyAndKeep(PurchaseType::PVPGold); }
    void BuyAndKeep(PurchaseType type);
    void Buy(PurchaseType type);
    void OpenBuyWeaponPartWindowUI(PurchaseType type);
    void BuyUpdateRemoveTimer();
    void EquipButton();
    void OnAdBtn();

    void OnSelectWeaponPart(Ref<WeaponPartInfo> previous, Ref<WeaponPartInfo> part);
    void OnUpdateWeaponPartCallBack(Ref<WeaponInfo> weapon, Ref<WeaponPartInfo> part, bool isTimeEnd);
    void OnRefreshLevelUp();
    void OnEquipWeapon(Ref<WeaponInfo>) { OnRefreshLevelUp(); }

    List<PlayModeTypeIconName> playModeTypeIconNames;
    /// The icons of the govern modes, by chapter.
    List<Ref<Sprite>> ModeTypeIcons;
    Weak<Image> playModeImage;
    Weak<Label> playModeText;
    Weak<Label> weaponName, weaponRegoinName, weaponTypeName, partLevel;
    List<Weak<LevelUpWeaponPartSelecter>> WeaponPartSelecterArray;
    /// The row of part selectors, which scrolls to the one selected.
    Weak<Widget> WeaponPartButtonsContent;
    List<Weak<WeaponPro>> Stats;
    /// In the order of `Stats`.
    List<Weak<CurrentMissionWeaponPro>> MissionPros;
    /// The same bars by stat, taken from the two lists.
    Weak<WeaponPro> DamanagePro, RangePro, StabilityPro, ArrowSpeedPro, MaxArrowPro, ReloadPro;
    Weak<CurrentMissionWeaponPro> DamageMissionPro, RangeMissionPro, StabilityMissionPro, ArrowSpeedMissionPro,
        MaxArrowMissionPro, ReloadMissionPro;

    Weak<Entity> MissionInfo;
    Tween partRowMove;
    /// The part record that the last purchase or collection was made on, and whether it began a timed upgrade.
    Ref<WeaponPartInfo> currentLevel;
    bool isTimeEnd = false;

    /// One of these shows: a price block, the countdown, the finished upgrade or the top level.
    Weak<Entity> PriceContent, imporyingButton, importedButton, maxButton;
    Weak<Entity> goldOrDiamButton, goldButton, diamButton, PVPButton;
    Weak<Label> goldButtonPrice, diamButtonPrice, PVPButtonPrice;
    Weak<UIBtnBase> goldButtonBuy, diamButtonBuy, PVPButtonBuy;
    Weak<Entity> MufflerButtonObj;
    Weak<UIBtnBase> goldBuy, diamBuy, imporyingDiamBuy, adBtn, equipButton, vipBtn;
    Weak<Label> goldPriceText, diamPriceText, importTimeText;
    /// The clock beside a timed price.
    Weak<Entity> Dinggou;
    Weak<Label> ImportingTitleText, importingTime, importingDiamPrice, ImportedTitleText;
    /// Covers the buttons while the showcase celebrates.
    Weak<Entity> btnMask;
};

}  // namespace game
