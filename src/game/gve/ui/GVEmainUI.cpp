/*
 * Fills the defence lobby and lets its buttons open other windows. Refresh first decides whether
 * the opening scene plays, then sets the locks, marks, difficulty and holiday display from the
 * profile, the local counters and the game's systems. It also registers for events that update
 * some of these later, and OnCloseStart withdraws from them. The way into battle is guarded in
 * EnterGame: the weapon is checked first, then the stamina, and only then does the search window
 * open.
 */
#include "game/gve/ui/GVEmainUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/holiday/HolidayUIItem.h"
#include "game/fx/audio/AudioController.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideUIController.h"
#include "game/gve/GVEController.h"
#include "game/gve/activity/GVEActivitySystem.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/ui/GVEWindows.h"
#include "game/net/GVEServer.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/ui/SuitStore.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(GVEmainUI);

namespace {

// Both places share the x of 1920, so the button moves only in height: 341.18 while guided, 89 at
// rest.
constexpr Vec2 kGuidedDifficulty{1920, 341.18f};
constexpr Vec2 kDifficulty{1920, 89};
/// How long the opening scene runs before it may be left.
constexpr double kContinueAfterSeconds = 5;
constexpr int kAdDiamonds = 10;
/// The buttons drawn as shapes answer only where they are drawn.
constexpr float kHitAlpha = 0.5f;

UIController& Windows() { return UIController::Instance(); }

// SelectDif stores this count and RefreshDifUI compares against it, so both must measure the list
// in the same way.
int DifRowCount() { return Table<MagickaDifData>().WhereList().Count(); }

Ref<AdsItem> AdPlacement() { return UIAdsController::Instance().GetAdsItem(RewardAdsType::GVEUIButton); }

}  // namespace

bool GVELobbyRules::ShowDifTip(int seenRows, int rows, bool canEnter, bool tipRead) {
    // Any one reason is enough. With 4 of 5 rows seen the tip shows whatever the weapon; with 5 of
    // 5 seen it hides only if the weapon is fit and the hint has been read.
    return seenRows < rows || !canEnter || !tipRead;
}

void GVEmainUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(magickaBtn, weaponBtn, enterBtn, equipmentBtn, activityBtn, rankAwardBtn, shopBtn, continueBtn, adsBtn,
           difBtn, magickaLock, equipmentLock, magickaRedPoint, roleRedPoint, freePurchaseRedPoint, difTip, difIcon,
           difText, aniPanel, holidayUIItem);
}

void GVEmainUI::OnChildStart() {
    UIViewBase::OnChildStart();
    magickaBtn->AddListener({this, &GVEmainUI::EnterMagicka});
    weaponBtn->AddListener({this, &GVEmainUI::EnterWeapon});
    difBtn->AddListener({this, &GVEmainUI::SelectDif});
    enterBtn->AddListener({this, &GVEmainUI::EnterGame});
    equipmentBtn->AddListener({this, &GVEmainUI::JumpEquipment});
    activityBtn->AddListener({this, &GVEmainUI::JumpActivity});
    rankAwardBtn->AddListener({this, &GVEmainUI::JumpRankAward});
    shopBtn->AddListener({this, &GVEmainUI::BtnPackagesClick});
    continueBtn->AddListener({this, &GVEmainUI::DisableAni});
    adsBtn->AddListener({this, &GVEmainUI::OnClickAdsButton});
    // The difficulty, continue and ad buttons are not in this list and keep the threshold they
    // have.
    for (const Weak<UIBtnBase>& button :
         {magickaBtn, weaponBtn, enterBtn, equipmentBtn, activityBtn, rankAwardBtn, shopBtn}) {
        if (const Ref<Image> image = button->entity->Get<Image>()) image->alphaHitThreshold = kHitAlpha;
    }
}

// Behind another window the lobby is hidden, except while its opening scene plays.
void GVEmainUI::OnHide() {
    if (LocalFileMgr::GetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 0) != 0) UIViewBase::OnHide();
}

void GVEmainUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    PlayFirstAni();
    // Two finished battles still hide the button; the third shows it.
    UIParts::SetShown(rankAwardBtn, Player::player->data->gveEndTotalCount >= GVELobbyRules::kBattlesForSeasonAwards);
    UIParts::SetShown(freePurchaseRedPoint, SpeacialSystem::Instance().HaveFreePurchase());
    RefreshAdsButton();
    RefreshRedPoint();
    // Undoes the raised position that the tutorial may have left on the button.
    RefreshDifPos(false);
    GVEServer::Instance().StartRun();
    GVEActivitySystem::Instance().StartRun();
    RefreshDifUI();
    RefreshLocks();
    // Reads the holiday state as it stands now; the events registered below only bring later
    // changes.
    CheckHoliday();
    Events::Event_HolidayStart.Register({this, &GVEmainUI::StartHoliday});
    Events::Event_HolidayEnd.Register({this, &GVEmainUI::EndHoliday});
    Events::Event_RefreshDifUI.Register({this, &GVEmainUI::RefreshDifUI});
}

void GVEmainUI::OnPhysicalBack() { Windows().Back(); }

void GVEmainUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    Events::Event_RefreshDifUI.Unregister({this, &GVEmainUI::RefreshDifUI});
    // Pairs with the registration that RefreshAdsButton makes, so the placement stops calling a
    // window that is closing.
    if (const Ref<AdsItem> ads = AdPlacement()) ads->UnRegistRefresh({this, &GVEmainUI::RefreshAdsButton});
    Events::Event_HolidayStart.Unregister({this, &GVEmainUI::StartHoliday});
    Events::Event_HolidayEnd.Unregister({this, &GVEmainUI::EndHoliday});
    TopMenu::Instance().Close(true);
    // Left by the back key during the opening scene, the scene ends here and the tutorial gets its overlay back.
    if (aniPanel && aniPanel->IsActiveSelf()) {
        // Stops the wait so that it no longer brings up the continue button. Unlike DisableAni,
        // this path does not open the top menu, which has just been closed with the lobby.
        continueLater.Stop();
        UIParts::SetShown(aniPanel, false);
        ShowGuide(true);
    }
}

// The opening scene

void GVEmainUI::PlayFirstAni() {
    // A nonzero flag means the scene has been started before, and the lobby is usable at once.
    // Otherwise the top menu stays unopened here, and DisableAni opens it when the player
    // continues.
    if (LocalFileMgr::GetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 0) != 0) {
        OpenTopMenu();
        UIParts::SetShown(aniPanel, false);
        return;
    }
    AudioController::Instance().PlayOneShot(AudioName::ShenMoKaiChang);
    ShowGuide(false);
    UIParts::SetShown(continueBtn, false);
    UIParts::SetShown(aniPanel, true);
    // Ends an earlier wait first, so that a single one decides when the continue button appears.
    continueLater.Stop();
    continueLater = StartRoutine(ShowContinueLater());
    // Written as the scene starts, not as it ends, so a scene left halfway does not play again.
    LocalFileMgr::SetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 1);
}

Routine GVEmainUI::ShowContinueLater() {
    co_await Seconds(kContinueAfterSeconds);
    UIParts::SetShown(continueBtn, true);
}

void GVEmainUI::DisableAni() {
    // The order of DisableAni mirrors PlayFirstAni: the timer ends, the panel goes, and then the
    // tutorial's overlay and the top menu come in.
    continueLater.Stop();
    UIParts::SetShown(aniPanel, false);
    ShowGuide(true);
    OpenTopMenu();
}

void GVEmainUI::ShowGuide(bool shown) {
    // Without a guide controller there is no overlay to switch, and the call does nothing.
    if (const Ref<GuideUIController> guide = GuideSystem::Instance().uiController.Lock())
        guide->entity->SetActive(shown);
}

void GVEmainUI::OpenTopMenu() {
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
}

// What the lobby shows

void GVEmainUI::RefreshLocks() {
    // The locks follow the count of finished battles. After one battle the suits are open, since 1
    // is not below 1, while the magicka lock still shows, since 1 is below 2. Whether the magicka
    // button can be pressed is asked of the player instead.
    const int finished = Player::player->data->gveEndTotalCount;
    UIParts::SetShown(magickaLock, finished < GVELobbyRules::kBattlesForMagicka);
    magickaBtn->SetInteractable(Player::player->CheckGVEMagickaUnlock());
    UIParts::SetShown(equipmentLock, finished < GVELobbyRules::kBattlesForSuits);
    equipmentBtn->SetInteractable(finished >= GVELobbyRules::kBattlesForSuits);
}

void GVEmainUI::RefreshAdsButton() {
    // The placement may be absent; the button's visibility is then still settled by CanPlay below.
    if (const Ref<AdsItem> ads = AdPlacement()) ads->RegistRefresh({this, &GVEmainUI::RefreshAdsButton});
    UIParts::SetShown(adsBtn, UIAdsController::Instance().CanPlay(RewardAdsType::GVEUIButton));
}

void GVEmainUI::RefreshRedPoint() {
    // Any of the three sources counts as news, but the mark stays hidden until the magicka lock is
    // gone, so it does not point at an entry that shows a lock.
    const bool news = LocalFileMgr::GetInt(ConstKey::Event_GVE_TimeLimitMagickaEnd, 0) == 1 ||
                      Player::player->CanGetMagickaFree() || MagickaSystem::Instance().CheckPoint();
    UIParts::SetShown(magickaRedPoint,
                      news && Player::player->data->gveEndTotalCount >= GVELobbyRules::kBattlesForMagicka);
    UIParts::SetShown(roleRedPoint, EquipmentSystem::Instance().CheckEquipmentRedPointGVE());
}

void GVEmainUI::RefreshDifPos(bool guide) {
    difBtn->GetWidget()->SetAnchoredPosition(guide ? kGuidedDifficulty : kDifficulty);
}

void GVEmainUI::RefreshDifUI() {
    // A missing counter reads as 0, so on a new installation any row in the list counts as unseen.
    const int seen = LocalFileMgr::GetInt(ConstKey::GVEDifCount, 0);
    GameDebug::Log("{}gvedifcount", seen);
    UIParts::SetShown(
        difTip, GVELobbyRules::ShowDifTip(seen, DifRowCount(), CanEnterGame(), Player::player->NotShowGVEModeTip));
    const Ref<MagickaDifData> selected = GVEController::CurrentSelectGVEDifData();
    // With no difficulty selected the icon and text keep what they had. The tip is already set by
    // then, and it shows, because CanEnterGame answers false without a row.
    if (!selected) return;
    Util::LoadSprite(difIcon, "UI/NanDu/SM_NanDu_" + selected->icon);
    UIParts::SetText(difText, Tr(selected->name));
}

void GVEmainUI::CheckHoliday() {
    // Only the first running holiday is looked at. Halloween_2022 in that place is handled like
    // having no holiday, and the item is told to end.
    const HolidaySystem& holidays = HolidaySystem::Instance();
    if (!holidays.isHoliday || holidays.runingDay.IsEmpty() ||
        holidays.runingDay.First() == HolidayType::Halloween_2022) {
        EndHoliday("");
        return;
    }
    if (holidayUIItem) holidayUIItem->StartHoliday(std::string(ToString(holidays.runingDay.First())) + "end", false);
}

void GVEmainUI::StartHoliday(const std::string& clockName) {
    if (holidayUIItem) holidayUIItem->StartHoliday(clockName, false);
}

void GVEmainUI::EndHoliday(const std::string& name) {
    if (holidayUIItem) holidayUIItem->EndHoliday(name);
}

// The buttons

bool GVEmainUI::CanEnterGame(const Ref<MagickaDifData>& data) {
    const Ref<MagickaDifData> row = data ? data : GVEController::CurrentSelectGVEDifData();
    // Equal damage is enough: a weapon of 500 passes a row of 500. A current weapon must exist
    // whenever there is a row, since it is read without a check; without a row the answer is
    // false.
    return row && WeaponSystem::Instance().currentWeapon->GetDamage() >= static_cast<float>(row->damage);
}

void GVEmainUI::EnterMagicka() { Windows().OpenWin(WinName::GVEMagickaUI, OpenFlag::Ignore); }

void GVEmainUI::EnterWeapon() { Windows().OpenWin(WinName::WeaponTypeUI, OpenFlag::Ignore); }

void GVEmainUI::SelectDif() {
    // Marks the hint as read and keeps the earlier value in one step, so firstLook is true only
    // while the hint was still unread. The list receives it as showUnlock.
    const bool firstLook = !std::exchange(Player::player->NotShowGVEModeTip, true);
    // Stores the row count only when it differs, which saves a write on most presses and also
    // follows a list that has become shorter.
    if (const int rows = DifRowCount(); LocalFileMgr::GetInt(ConstKey::GVEDifCount, 0) != rows)
        LocalFileMgr::SetInt(ConstKey::GVEDifCount, rows);
    Windows().OpenWin(GVEDifSelectPopWinArgs{.showUnlock = firstLook}, OpenFlag::CheckRepeat);
}

void GVEmainUI::EnterGame() {
    if (!CheckPlayerWeapon()) return;
    // Stamina is only tested here, not spent; below one point the energy window opens in place of
    // the search.
    if (Player::player->gveEnergyValue->energyValue < 1) {
        Windows().PopupWin(WinName::EnergyUI);
        return;
    }
    PopWinCtrl::Instance().PopWinImmediately(WinName::GVEEnterGamePopWin);
}

// A weapon too weak for the difficulty is met with the nearest remedy: a stronger one owned, its parts, or the store.
bool GVEmainUI::CheckPlayerWeapon() {
    const Ref<MagickaDifData> needed = GVEController::CurrentSelectGVEDifData();
    if (CanEnterGame(needed)) return true;
    const WeaponSystem& weapons = WeaponSystem::Instance();
    // An owned weapon goes before an upgrade. For a need of 500, a strongest weapon of 620 is
    // offered; if the strongest has 400 but the current one can reach 550, its parts are offered.
    // With neither, the advice carries only needData.
    const auto damage = static_cast<float>(needed->damage);
    GVEChallengePopUIArgs advice{.needData = needed};
    if (const Ref<WeaponInfo> strongest = weapons.GetOwnWeaponDamageMax(); strongest && strongest->damage >= damage) {
        advice.weapon = strongest;
    } else if (weapons.currentWeapon->max_damage >= damage) {
        advice.partUp = true;
    }
    PopWinCtrl::Instance().PopWinImmediately(advice);
    // The advice is already on screen, so EnterGame has nothing more to do than stop.
    return false;
}

void GVEmainUI::JumpEquipment() {
    Windows().OpenWin(BuyEquipmentsTypeUIArgs{.worn = true, .mode = RoleType::GVE}, OpenFlag::Ignore);
}

void GVEmainUI::JumpActivity() { Windows().OpenWin(WinName::GVEActivityDetailUI, OpenFlag::Ignore); }

void GVEmainUI::JumpRankAward() { Windows().OpenWin(WinName::GVESeasonAwardUI, OpenFlag::Ignore); }

void GVEmainUI::BtnPackagesClick() { Windows().OpenWin(GiftBagUIArgs{NewGiftType::Special}, OpenFlag::Popup); }

void GVEmainUI::OnClickAdsButton() {
    // The reward callback captures nothing from the window, so it does not depend on the lobby
    // still being open. One constant feeds both the profile and the tip, so the 10 diamonds shown
    // are the 10 earned.
    UIAdsController::Instance().ShowAds(RewardAdsType::GVEUIButton, "demonwar_interface", [] {
        Player::player->diamond->Earn(kAdDiamonds);
        RewardTipController::AddReward({RewardTipController::RewardType::Diamond, kAdDiamonds});
        RewardTipController::ShowRewardTip();
    });
}

}  // namespace game
