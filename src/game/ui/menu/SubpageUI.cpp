/*
 * Runs the hub window from its creation to its closing, and binds its entry buttons to the windows
 * they open. OnChildStart makes the one-time subscriptions and bindings; Refresh then redraws the
 * entries and marks, and lets OpenPop queue the arrival's windows. RefreshUI is the part that can
 * be repeated while the hub is open, and equipping a weapon calls it again. OnCloseStart stops the
 * gift countdown, drops the subscriptions that Refresh makes, and clears the battle result, which
 * the next battle's event has to set anew for an interstitial to come up.
 */
#include "game/ui/menu/SubpageUI.h"

#include "game/campaign/modes/land/LandQueries.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/StartingIds.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/events/holiday/HolidayUIItem.h"
#include "game/events/sign/SignSystem.h"
#include "game/guide/GuideSystem.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/resources/download/DownloadUI.h"
#include "game/resources/download/Downloader.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/ads/AdsButton.h"
#include "game/sdk/ads/CumulativeAdRewardUI.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/GiftPopWin.h"
#include "game/skills/SkillManager.h"
#include "game/skills/talents/PlayerTalent.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/menu/MenuShared.h"
#include "game/ui/menu/TopMenu.h"

namespace game {
namespace {

UIController& Windows() { return UIController::Instance(); }

}  // namespace

REGISTER_CLASS(SubpageUI);

void SubpageUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(BtnMissions, BtnPackages, BtnUpgrades, BtnArsenal, TalentButton, talentLockBtn, checkPassBtn,
           AchivementButton);
    FIELDS(freeBtn, newSignBtn, NewbieTaskButton, beachlandBtn, PvpBtn, changeBtn, newWeaponBtn, cardFlyBtn, AdsButton);
    FIELDS(giftBagRedDots, adRewardRedDotObj, taskRedObj, checkPassRedPoint, fileRedDot, skillredDot);
    FIELDS(beachLandObj, beachlandRedDotObj, pvpRedDotObj, NewbieTaskTip, DiscountObj, BeachlandEffects);
    FIELDS(newWeaponTimeText, DiscountText, RecommededText, cardFlyCountText, recommedColor);
    FIELDS(holidayUIItem, LevelSeletcImage, HolidaySprite, ThanksSprite, NormalSprite, downloadUI, mask);
    FIELDS(topTrans, bottomtrans, cardFlyObj, cardTweenNeedHideObj, cardTweenNeedShowObj);
}

void SubpageUI::OnChildStart() {
    UIViewBase::OnChildStart();
    UI3DManager::Instance().Init();
    UIController::commpont()->weapon3DShow->entity->SetActive(false);
    // The counter is static and outlives the view, so a newly made hub has to start it again.
    openCount = 0;

    Events::Event_PlayAds.Register({this, &SubpageUI::RefreshAdMarks});
    // The result is kept for IsInterstitialDue, which asks for a won battle. The arena entry is
    // redrawn as well, since PVPLock may answer differently after a battle.
    Events::Event_BattleResult.Register({this, [this](bool isWin, int) {
                                             isBattleEndAndWin = isWin;
                                             RefreshPvpObjActive();
                                         }});
    Events::Event_RefPvpModeEntryRedPoint.Register({this, &SubpageUI::RefreshPvpObjActive});
    WeaponSystem::Instance().onUpdateWeaponPart += {this, &SubpageUI::RefreshRecommededText};
    WeaponSystem::Instance().refreshLevelUp += {this, &SubpageUI::RefreshRecommededText};
    // The discount needs redrawing because the percent sign changes sides with the language.
    LanguageController::Instance().onLanguageChanged += {this, &SubpageUI::RefreshDiscount};
    // Belongs here and not in Refresh: listeners added at each appearance would open their windows
    // several times for one click.
    BindEntries();
}

void SubpageUI::Start() {
    // Orders are left alone until the sign-in mission is won.
    if (Menu::HasWon(Menu::kSignInMission)) SDKMgr::Instance().MyPaySDK->ConsumeOrder();
}

// A pack is given only to a player who holds none, so opening the hub repeatedly before the
// tutorial is finished does not pile them up.
void SubpageUI::OnOpenStart() {
    UIViewBase::OnOpenStart();
    // That tutorial has the player open a pack.
    if (Menu::HasWon(Menu::kTalentMission) && !GuideSystem::Instance().CheckGuideSuccess(guides::kFirstCardDraw) &&
        SkillManager::skillCardPacks() < 1)
        SkillManager::AddCardPack(1);
}

void SubpageUI::Refresh(const Args& args) {
    // Reset first, because OpenPop can return early for a tutorial without touching the flag, and
    // OnCloseStart would then act on the value of an earlier appearance.
    isAddNewbieDayTasks = false;
    UIViewBase::Refresh(args);
    RefreshUI();
    // Refresh may run again before the hub closes. Removing first keeps a single subscription, so
    // one equipped weapon causes one redraw.
    WeaponSystem::Instance().onEquipWeapon -= {this, &SubpageUI::RefreshUI};
    WeaponSystem::Instance().onEquipWeapon += {this, &SubpageUI::RefreshUI};
    Events::Event_RefCheckPassRedPoint.Register({this, &SubpageUI::RefCheckPassRedPoint});
    RefreshMarks();
    SignMgr::Instance().CheckFromHub();
    // Comes after RefreshUI and RefreshMarks, so the entries are up to date before any window is
    // shown over them.
    OpenPop();
    // The missions entry takes clicks only while the showcase has a model.
    BtnMissions->SetInteractable(UI3DManager::Instance().HasCurrentModel());
    ++openCount;
    UIController::commpont()->SetParentObjShowOrHide(true);
}

// Everything here must bear being repeated: it runs at each Refresh and again whenever
// onEquipWeapon fires. That is also why SetTimer stops its old countdown before starting another.
void SubpageUI::RefreshUI() {
    Menu::NamePlayerIfNew();
    TalentButton->SetInteractable(!PlayerTalent::IsLock());
    // The lock button appears exactly while the talent button is disabled, and answers clicks with
    // a tip in its place.
    talentLockBtn->entity->SetActive(PlayerTalent::IsLock());
    TopMenu::Instance().Open(true, TopMenuRetureState::Setting, TopMenuInfoButtonState::All);
    RefreshRecommededText();
    RefreshDiscount();
    // This goes out through Events and is separate from WeaponSystem's onEquipWeapon, the one that
    // calls this method.
    Events::Event_OnEquipWeapon.Dispatch(WeaponSystem::Instance().currentWeapon);
    Menu::ShowShowcaseDownload(*downloadUI);
    GuideSystem::Instance().CheckPhysicalReturn();
    SetTimer();
    RefreshAdMarks();
    AdsButton->RefreshAdsButton();
}

// Redraws just the newcomer's tip and the arena entry, which may have changed under another
// window; the other marks wait for the next Refresh.
void SubpageUI::OnRefocus() {
    RefreshNewbieTip();
    RefreshPvpObjActive();
}

void SubpageUI::OnPhysicalBack() { Windows().PopupWin(WinName::ExitGamePopWindow); }

void SubpageUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    remainTimer.Stop();
    TopMenu::Instance().Close(true);
    WeaponSystem::Instance().onEquipWeapon -= {this, &SubpageUI::RefreshUI};
    Events::Event_RefCheckPassRedPoint.Unregister({this, &SubpageUI::RefCheckPassRedPoint});
    Events::Event_RefPvpModeEntryRedPoint.Unregister({this, &SubpageUI::RefreshPvpObjActive});
    // Refresh shows these parent objects. They are hidden again only while OnGuideComplete does
    // not yet hold for the starting guide; after that they stay shown.
    if (!GuideSystem::Instance().OnGuideComplete(starting::kGuide)) UIController::commpont()->SetParentObjHide();
    // A newcomer's window still waiting in the queue belongs to this appearance and must not come
    // up somewhere else.
    if (isAddNewbieDayTasks) CompleteMissionTipController::Instance().RemoveTipWinName(WinName::NewbieTaskWindowUI);
    // A win counts for the one appearance that follows it.
    isBattleEndAndWin = false;
}

// Entries

void SubpageUI::BindEntries() {
    Menu::Opens(BtnPackages, WinName::BuyItemUI, OpenFlag::Popup);
    Menu::Opens(BtnUpgrades, WinName::LevelUpUI);
    Menu::Opens(BtnArsenal, WinName::WeaponTypeUI);
    Menu::Opens(TalentButton, WinName::TalentUI);
    Menu::Opens(checkPassBtn, WinName::CheckPassActivityWin);
    Menu::Opens(AchivementButton, WinName::FileUI);
    Menu::PopsUp(NewbieTaskButton, WinName::NewbieTaskWindowUI);
    // The completion redraws the advertisement marks, since a reward claimed in that window can
    // put out its dot.
    Menu::PopsUp(freeBtn, CumulativeAdRewardUIArgs{Completion<>(this, &SubpageUI::RefreshAdMarks)});
    talentLockBtn->AddListener({this, [] { BlackFlyTipSpawner::Say("Talent64"); }});
    newSignBtn->AddListener({this, [] {
                                 // The same condition under which OpenPop queues this window by
                                 // itself.
                                 if (!Menu::IsOnline()) return BlackFlyTipSpawner::Say("download01");
                                 Windows().PopupWin(WinName::NewSignWindowUI);
                             }});
    BtnMissions->AddListener({this, &SubpageUI::OnMissions});
    beachlandBtn->AddListener({this, &SubpageUI::OnBeachLand});
    PvpBtn->AddListener({this, &SubpageUI::OnPvp});
    changeBtn->AddListener({this, &SubpageUI::SwitchModeCards});
    newWeaponBtn->AddListener({this, &SubpageUI::OnPushGift});
    cardFlyBtn->AddListener({this, &SubpageUI::OnClickPlayCardFlyTween});
}

void SubpageUI::OnMissions() {
    Menu::RechargeEagleIfBought();
    Windows().OpenWin(WinName::LevelSelectUI);
}

void SubpageUI::OnPvp() {
    // RefreshPvpObjActive already hides the button while the arena is locked; this covers a click
    // that arrives all the same.
    if (Player::player->PVPLock()) return BlackFlyTipSpawner::SpawnBlackTip({}, "PVP未解锁");
    // Stored before the redraw, because RefreshPvpObjActive reads this key to decide on the dot.
    LocalFileMgr::SetInt(ConstKey::PVPModeEntryRedPointClicked, 1);
    RefreshPvpObjActive();
    const Completion<> enter = [] { Windows().OpenWin(WinName::PVPmainUI, OpenFlag::CheckRepeat); };
    // The arena is not opened directly: the download window comes first and is handed the opening
    // as its completion.
    Windows().OpenWin(ModeDownloadArgs{WinName::PVPDownloadUI, enter});
}

void SubpageUI::OnBeachLand() {
    if (!Menu::HasWon(Menu::kLandingMission)) return BlackFlyTipSpawner::Say("NewbieTask37");
    // The dot is marked as seen once the window has finished opening, not at the click.
    Windows().OpenWin(WinName::BeachLandingUI)->onCompleteOpenCallBack = {this,
                                                                          [] { LandQueries::SetSubPageRedDot(true); }};
}

void SubpageUI::OnPushGift() {
    const Ref<PlayerGiftNumData> gift = PlayerGiftSystem::Instance().GetPushGift();
    // Checks the offer again, because the button is hidden by SetTimer and not by the end of the
    // countdown, so it can still be showing after the time has run out.
    if (!gift || OwnsPushedWeapons() || gift->countDownTime < DateTime::Now()) return;
    Windows().PopupWin(GiftPopWinArgs{.gift = PurchaseSystem::Instance().GetPurchaseItems(gift->giftID)});
}

// Swaps the two mode cards: the front one goes behind and fades to 0.75, while the other comes
// forward at full opacity.
void SubpageUI::SwitchModeCards() {
    constexpr float kMoveSeconds = 0.45f;
    constexpr float kFadeSeconds = 0.35f;
    constexpr float kBackAlpha = 0.75f;
    // Returns the movement, which at 0.45 seconds outlasts the 0.35 of the fade, so its completion
    // means both are done.
    const auto move = [](const Ref<Widget>& card, const Weak<Widget>& place, float alpha) {
        card->Get<CanvasGroup>()->TweenAlpha(alpha, kFadeSeconds);
        return card->TweenAnchoredPosition(place->AnchoredPosition(), kMoveSeconds).SetEase(Ease::OutQuad);
    };
    const Ref<Widget> leaving = (isBeachLand ? beachlandBtn : PvpBtn)->GetWidget();
    // isBeachLand changes only when the cards arrive. A click before that would pick the same card
    // to leave again, so the button rests until then.
    changeBtn->SetInteractable(false);
    // First among its siblings means drawn first, and so underneath the card that comes forward.
    leaving->MoveToFirst();
    move(leaving, bottomtrans, kBackAlpha);
    move((isBeachLand ? PvpBtn : beachlandBtn)->GetWidget(), topTrans, 1).OnComplete({this, [this] {
                                                                                          isBeachLand = !isBeachLand;
                                                                                          changeBtn->SetInteractable(
                                                                                              true);
                                                                                      }});
}

}  // namespace game
