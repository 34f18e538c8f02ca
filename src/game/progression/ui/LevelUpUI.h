#pragma once

#include "game/campaign/select/WeaponUpgradeRows.h"
#include "game/progression/ui/WeaponWidgets.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

/// The workshop: upgrades the parts of the equipped weapon.
class LevelUpUI : public UIViewBase {
public:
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
    void RefreshBuyBtnInfo();
    void ShowPrices(const WeaponPartInfo& next);
    void RefreshRemainTimerShow();
    void SelectRecommondPart();

    void Buy(PurchaseType type);
    void BuyUpdateRemoveTimer();
    void EquipButton();
    void OnAdBtn();

    void OnSelectWeaponPart(Ref<WeaponPartInfo> previous, Ref<WeaponPartInfo> part);
    void OnUpdateWeaponPartCallBack(Ref<WeaponInfo> weapon, Ref<WeaponPartInfo> part, bool isTimeEnd);
    void OnRefreshLevelUp();
    void OnEquipWeapon(Ref<WeaponInfo>) { OnRefreshLevelUp(); }

    Weak<Label> weaponName, weaponRegoinName, weaponTypeName, partLevel;
    List<Weak<LevelUpWeaponPartSelecter>> WeaponPartSelecterArray;
    List<Weak<WeaponPro>> Stats;
    /// In the order of `Stats`.
    List<Weak<CurrentMissionWeaponPro>> MissionInfo;

    /// One of these shows: the price, the countdown, the finished upgrade or the top level.
    Weak<Entity> PriceContent, imporyingButton, importedButton, maxButton;
    Weak<UIBtnBase> goldBuy, diamBuy, imporyingDiamBuy, adBtn, equipButton, vipBtn;
    Weak<Label> goldPriceText, diamPriceText, importTimeText;
    Weak<Label> ImportingTitleText, importingTime, importingDiamPrice, ImportedTitleText;
    /// Covers the buttons while the showcase celebrates.
    Weak<Entity> btnMask;
};

}  // namespace game
