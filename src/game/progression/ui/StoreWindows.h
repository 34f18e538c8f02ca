#pragma once

#include "engine/ui/Canvas.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class DownloadBase;
class DownloadUI;
class WeaponInfo;
enum class NewGiftType : int;

struct BuySuccessWindowUIArgs {
    static constexpr WinName window = WinName::BuySuccessWindowUI;
    bool fromGamble = false;

    Args Pack() const { return fromGamble ? Args{true} : Args{}; }
};

/// Presents a weapon that the player has just obtained, on the turntable, with the buttons to equip or keep it. Opened
/// with no argument, or with true by the gamble range; `Present` opens it and hands it the weapon.
class BuySuccessWindowUI : public UIViewBase {
public:
    /// The weapon that every player starts with appears without the fade.
    static constexpr int kStartingBow = 130101;

    /// `afterClose` runs once the window has gone again.
    static Ref<UIPlayCallBack> Present(const Ref<WeaponInfo>& weapon, bool fromGamble = false,
                                       Completion<> afterClose = {});

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { OnClickCloseButton(); }
    void OnCloseComplete() override;

    void OnBuyWeapon(const Ref<WeaponInfo>& info);
    void SwitchState(std::string_view goodsType);

private:
    void ShowButton();
    void ShowOnTurntable();
    void OnDownloadComplete(Ref<DownloadBase> finished);
    void OnClickEquipButton();
    void OnClickCloseButton();
    void OnClickComfireBtn();
    void OnClickCollectButton() { CloseSelf(); }

    Weak<Label> TitleText;
    Weak<UIBtnBase> EquipButton, CloseButton, CollectButton, confireBtn;
    Weak<DownloadUI> downloadUI;
    Weak<RawImage> ShownWeapon;
    Weak<CanvasGroup> cg;
    Ref<WeaponInfo> currentWeapon;
    bool isRefashReward = false;
    Ref<DownloadBase> downloader;
    Tween fade;
    Completion<> afterClose;
};

/// The store's front: each button opens the gift shop on one of its tabs.
class BuyItemUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override { UIController::Instance().Back(); }

private:
    void RefreshFreePurchaseTip();
    void OnClickGiftTypeButton(NewGiftType type);
    void OnClickAdsButton();

    Weak<UIBtnBase> PackagesButton, DiamondsButton, CoinsButton, PremiumButton, AdsButton;
    Weak<Entity> Premium_Obj, FreeDiamondTip, FreeGoldTip;
};

}  // namespace game
