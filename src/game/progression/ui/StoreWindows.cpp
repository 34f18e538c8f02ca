/*
 * Presents a weapon that was just obtained, and runs the store page whose buttons lead to the gift
 * shop. Present opens the popup and, once it starts, gives the view its closing callback and the
 * weapon; the view then puts the weapon on the shared turntable and displays the render texture.
 * If the turntable returns a downloader, the buttons are cut down until the download completes.
 * OnCloseComplete takes all of this back and runs the caller's callback last.
 */
#include "game/progression/ui/StoreWindows.h"

#include "engine/ui/Canvas.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/progression/ui/WeaponWidgets.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadUI.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIModel.h"

namespace game {

REGISTER_CLASS(BuySuccessWindowUI);
REGISTER_CLASS(BuyItemUI);

namespace {

constexpr float kFadeDelay = 0.25f;
constexpr float kFadeSeconds = 0.25f;

bool InGamble() { return GambleSystem::Instance().isInGamble; }

}  // namespace

// The weapon just obtained

Ref<UIPlayCallBack> BuySuccessWindowUI::Present(const Ref<WeaponInfo>& weapon, bool fromGamble,
                                                Completion<> afterClose) {
    return UIController::Instance()
        .PopupWin(BuySuccessWindowUIArgs{fromGamble})
        ->OnStartCallBack([weapon, afterClose](const Ref<UIModel>& model) {
            const auto view = model->GetEntityBase<BuySuccessWindowUI>();
            // Without the view nothing is handed over, so afterClose does not run either.
            if (!view) return;
            view->afterClose = afterClose;
            view->OnBuyWeapon(weapon);
        });
}

void BuySuccessWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(TitleText, EquipButton, CloseButton, CollectButton, downloadUI, ShownWeapon, confireBtn, cg);
}

void BuySuccessWindowUI::OnChildStart() {
    EquipButton->AddListener({this, &BuySuccessWindowUI::OnClickEquipButton});
    CloseButton->AddListener({this, &BuySuccessWindowUI::OnClickCloseButton});
    CollectButton->AddListener({this, &BuySuccessWindowUI::OnClickCollectButton});
    confireBtn->AddListener({this, &BuySuccessWindowUI::OnClickComfireBtn});
    SetShown(downloadUI, false);
}

void BuySuccessWindowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Cleared first, so that an opening without arguments does not inherit the flag of the one
    // before. The argument may come as a bool, an int or a string: true and 1 both set it.
    isRefashReward = false;
    if (!args.IsEmpty()) {
        if (args[0].Is<bool>()) isRefashReward = args[0].As<bool>();
        if (args[0].Is<int>()) isRefashReward = args[0].As<int>() != 0;
        if (args[0].Is<std::string>()) isRefashReward = Util::ToBool(args[0].As<std::string>());
    }
    // The turntable is reached through UIController and outlives this window, so a rotation from
    // its last use has to be reset.
    UIController::commpont()->weapon3DShow->entity->SetLocalRotation(Quat());
}

void BuySuccessWindowUI::OnBuyWeapon(const Ref<WeaponInfo>& info) {
    currentWeapon = info;
    if (!info) return;
    // Must come before ShowOnTurntable, which hides some of these buttons again when the weapon
    // still has to be downloaded.
    ShowButton();
    // A fade left from an earlier call would keep writing the alpha that is set below.
    fade.Kill();
    if (info->weaponID == kStartingBow) {
        cg->alpha = 1;
    } else {
        // In real time: a battle's result, from which a weapon can be bought, holds the game's clock.
        fade = TweenSequence(this)
                   .AppendInterval(kFadeDelay)
                   .Append(Tween::Field(cg.Lock(), cg->alpha, 1.0f, kFadeSeconds))
                   .SetUnscaled();
    }
    SetShown(downloadUI, false);
    TitleText->SetText(Tr(info->name));
    if (!InGamble()) SwitchState("weapon");
    ShowOnTurntable();
}

// Returns early when Show gives no downloader, and the buttons then stay as they were. Otherwise
// the progress display appears and the equip button is withheld until OnDownloadComplete; the
// confirm button remains only in the gamble range.
void BuySuccessWindowUI::ShowOnTurntable() {
    // The image lets go of the render texture while the model is exchanged and takes it up again
    // afterwards.
    ShownWeapon->texture = nullptr;
    downloader = UIController::commpont()->weapon3DShow->Show(currentWeapon);
    ShownWeapon->texture = UIController::commpont()->ui3DRenderTexture;
    if (!downloader) return;
    SetShown(downloadUI, true);
    downloadUI->SetDownloader(downloader);
    SetShown(confireBtn, InGamble());
    if (InGamble()) SetShown(CollectButton, false);
    SetShown(EquipButton, false);
    downloader->AddDownloadCompleteCallBack({this, &BuySuccessWindowUI::OnDownloadComplete});
}

// In the gamble range only the confirm button is left. Elsewhere the equip button is offered as
// well, unless the arsenal already has this weapon as its current one.
void BuySuccessWindowUI::ShowButton() {
    SetShown(confireBtn, true);
    if (InGamble()) {
        SetShown(CollectButton, false);
        SetShown(EquipButton, false);
    } else if (currentWeapon != Arsenal().currentWeapon) {
        SetShown(CollectButton, false);
        SetShown(EquipButton, true);
    } else {
        SetShown(EquipButton, false);
    }
}

void BuySuccessWindowUI::OnDownloadComplete(Ref<DownloadBase>) {
    // Clearing the reference tells OnCloseComplete that there is no callback left to remove.
    downloader = nullptr;
    ShowButton();
}

void BuySuccessWindowUI::SwitchState(std::string_view goodsType) {
    if (goodsType == "weapon") SetShown(EquipButton, true);
}

void BuySuccessWindowUI::OnClickEquipButton() {
    Arsenal().EquipWeapon(currentWeapon);
    CloseSelf();
    // During a holiday turn the weapon is equipped and the window closes, but no other window is
    // opened or left.
    if (HolidaySystem::Instance().isTurn) return;
    UIController& windows = UIController::Instance();
    UI3DManager& showcase = UI3DManager::Instance();
    // From the weapon store with the PVE model on show, the player is taken to SubpageUI; with the
    // PVP model, the windows go back instead.
    if (BattleController::Instance().GameStation == GameStation::UI && showcase.CheckModelIsPVEplayer() &&
        windows.IsOpen(WinName::BuyingWeaponsUI)) {
        windows.OpenWin(WinName::SubpageUI, OpenFlag::CheckRepeat);
    } else if (showcase.CheckModelIsPVPplayer()) {
        windows.Back();
    }
}

void BuySuccessWindowUI::OnClickCloseButton() {
    CloseSelf();
    // This asks for the gamble state at the moment of the click, whereas OnClickComfireBtn goes by
    // the argument the window was opened with. The physical back button takes this path too.
    if (InGamble()) Events::Event_Gamble_WeaponUI.Dispatch();
}

void BuySuccessWindowUI::OnClickComfireBtn() {
    CloseSelf();
    if (isRefashReward) Events::Event_Gamble_WeaponUI.Dispatch();
}

void BuySuccessWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // The download goes on; only this window stops waiting for it.
    if (downloader) downloader->RemoveDownloadCompleteCallBack({this, &BuySuccessWindowUI::OnDownloadComplete});
    downloader = nullptr;
    // The fade is stopped before the alpha is cleared, or it could raise it again. At zero, the
    // next weapon fades in from nothing.
    fade.Kill();
    cg->alpha = 0;
    UIController::commpont()->weapon3DShow->Hide();
    // The field is emptied before the callback runs, so the callback runs once at most, and a new
    // afterClose that is set while it runs is not overwritten.
    std::exchange(afterClose, {})();
}

// The store's front

void BuyItemUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(PackagesButton, DiamondsButton, CoinsButton, PremiumButton, AdsButton, Premium_Obj, FreeDiamondTip,
           FreeGoldTip);
}

void BuyItemUI::OnChildStart() {
    // The inner listener copies `type`, because it runs on a click, long after `opens` has
    // returned.
    const auto opens = [this](const Weak<UIBtnBase>& button, NewGiftType type) {
        button->AddListener({this, [this, type] { OnClickGiftTypeButton(type); }});
    };
    opens(PackagesButton, NewGiftType::Packages);
    opens(CoinsButton, NewGiftType::Coins);
    opens(DiamondsButton, NewGiftType::Diamonds);
    opens(PremiumButton, NewGiftType::Special);
    AdsButton->AddListener({this, &BuyItemUI::OnClickAdsButton});
}

void BuyItemUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Checked at each Refresh, so the premium entry is gone the next time the page is refreshed
    // for a player who has become VIP.
    SetShown(Premium_Obj, !Player::player->IsVip());
    RefreshFreePurchaseTip();
    OpenTopBar(true);
}

void BuyItemUI::RefreshFreePurchaseTip() {
    // The gift shop always keeps a free pack of diamonds and one of gold.
    SetShown(FreeDiamondTip, true);
    SetShown(FreeGoldTip, true);
}

void BuyItemUI::OnClickGiftTypeButton(NewGiftType type) { UIController::Instance().OpenWin(GiftBagUIArgs{type}); }

void BuyItemUI::OnClickAdsButton() { BlackFlyTipSpawner::Say("功能尚未开发"); }

void BuyItemUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // Pairs with the OpenTopBar in Refresh.
    CloseTopBar();
}

}  // namespace game
