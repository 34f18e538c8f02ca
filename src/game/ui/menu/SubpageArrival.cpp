// What the hub puts before the player each time they come to it.

#include "game/activities/newbie/NewbieTaskController.h"
#include "game/campaign/settlement/RebirthPop.h"
#include "game/campaign/settlement/SettlementWindows.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/events/sign/NewSignSystem.h"
#include "game/fx/audio/AudioController.h"
#include "game/guide/GuideSystem.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/PlayAdsRewardWindowUI.h"
#include "game/shop/ui/SavingPotWindows.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/WindowWarmer.h"
#include "game/ui/menu/MenuShared.h"
#include "game/ui/menu/SubpageUI.h"

namespace game {
namespace {

/// The tutorial that each of these missions starts at the hub.
constexpr std::pair<int, int> kHubGuides[] = {{Menu::kPVPMission, guides::kDuels},
                                              {Menu::kTalentMission, guides::kFirstCardDraw},
                                              {Menu::kLandingMission, guides::kLandings}};
// This guide is checked with no mission attached, so until it has succeeded IsTutorialDue holds
// and OpenPop queues nothing.
constexpr int kLastOpeningGuide = 10081;
constexpr float kMaskSeconds = 0.15f;
constexpr float kCardFlightSeconds = 1.2f;
constexpr RewardAdsType kInterstitial = RewardAdsType::CompleteInterstitial;

void Queue(WinName window) { CompleteMissionTipController::Instance().AddTipWinName(window); }

template <WindowArgs T>
void Queue(const T& args) {
    CompleteMissionTipController::Instance().AddTipWinName(args);
}

// A guide from kHubGuides is due between the win of its mission and its own success. A player who
// has not won kPVPMission is therefore not held up by the duels guide.
bool IsTutorialDue() {
    const GuideSystem& guides = GuideSystem::Instance();
    const auto isDue = [&](const auto& guide) {
        return Menu::HasWon(guide.first) && !guides.CheckGuideSuccess(guide.second);
    };
    return std::ranges::any_of(kHubGuides, isDue) || !guides.CheckGuideSuccess(kLastOpeningGuide);
}

// Owning one of the two products still lets the gift through; it takes both to stop it. A failed
// landing and a revive before the same arrival share one window, because both flags are cleared
// together once it is queued.
void OpenBirthPop() {
    const PurchaseSystem& store = PurchaseSystem::Instance();
    if (store.IsBuyIap(23600003) && store.IsBuyIap(23600004)) return;
    if (!FailedSettlementUI::isBeachLandFali && !RebirthPop::isRevive) return;
    Queue(WinName::CardPackGiftPop);
    FailedSettlementUI::isBeachLandFali = false;
    RebirthPop::isRevive = false;
}

// isPopPig is spent only when a tip is really queued, so a pot that is not yet full keeps its
// announcement for a later arrival. With showFull set, an empty pot is passed over and the last
// chance gets its own tip; without showFull the tip is the plain Full one.
void QueueSavingPot() {
    const SavingPotInfo& pot = *SavingPotController::Instance().goldPig;
    if (!SavingPotController::isPopPig || !pot.IsFull() || (pot.showFull && pot.currentValue <= 0)) return;
    Queue(SavingPotArgs{WinName::GoldPigTipWindowUI,
                        pot.showFull && pot.IsLastChance() ? SavingPotTipType::LastChance : SavingPotTipType::Full});
    SavingPotController::isPopPig = false;
}

/// The first landing is won, and the weapon trial was opened within a day, or never.
bool IsShowPop() {
    constexpr int kFirstLanding = 1500101;
    const DateTime trial = Player::player->data->unlockWeaponTryUse;
    // DateTime::Min() stands for a trial never opened. The distance is taken without its sign, so
    // a trial dated 12 hours ahead of the clock gives 0.5 and passes, while one 30 hours away in
    // either direction gives 1.25 and fails.
    const bool isRecent = trial == DateTime::Min() || std::abs((DateTime::Now() - trial).TotalDays()) <= 1;
    return Menu::HasWon(kFirstLanding) && isRecent;
}

}  // namespace

// Fills the queue but shows it in only one of three cases. With card packs to announce, the click
// on them calls ShowTip; with an interstitial due, AfterInterstitial does; otherwise it happens
// here at once.
void SubpageUI::OpenPop() {
    if (IsTutorialDue()) return;
    const PlayerData& player = *Player::player->data;
    OpenBirthPop();
    QueueSavingPot();
    // The exchange stands last in the condition, so the flag is used up only when everything
    // before it holds. For the sign-in window below, an arrival without a connection leaves
    // isPopNewSign set, and the next one online still shows it.
    if (Menu::HasWon(Menu::kOfferMission) && std::exchange(SpeacialSystem::isPopSpecial, false))
        Queue(WinName::SpecialPopWin);
    if (Menu::HasWon(Menu::kSignInMission) && Menu::IsOnline() && std::exchange(NewSignSystem::isPopNewSign, false))
        Queue(WinName::NewSignWindowUI);
    if (IsShowPop() && !RecommandWeaponController::IsBuyEndWeaponGift() && std::exchange(isShowWeaponUI, false))
        Queue(WinName::NewWeaponGiftUI);
    // Recorded on the profile at the moment of queueing, so later arrivals do not queue it again.
    if (!player.isPopEndNoAd && !player.UnAdVertising && Menu::HasWon(Menu::kNoAdsMission)) {
        Queue(WinName::NoAdPop);
        Player::player->ChangeIsPopEndNoAd(true);
    }
    // Kept in a member because OnCloseStart has to take this window out of the queue if this
    // appearance put it there.
    isAddNewbieDayTasks = !NewbieTaskController::Instance().HaveStartTask() && Menu::HasWon(Menu::kSignInMission);
    if (isAddNewbieDayTasks) Queue(WinName::NewbieTaskWindowUI);

    const int packs = LocalFileMgr::GetInt(Menu::kShowCardCount);
    // Returning before the interstitial is considered leaves the queue to OnClickPlayCardFlyTween,
    // so the windows do not cover the packs.
    if (packs >= 1) return ShowCardFly(packs);
    // OfferAds asks the same question again after the opening. If the answer has turned to no by
    // then, it calls AfterInterstitial directly, and the held windows still appear.
    isArrivalHeld = IsInterstitialDue();
    if (!isArrivalHeld) CompleteMissionTipController::Instance().ShowTip();
}

// The card packs that the last battle won

void SubpageUI::ShowCardFly(int count) {
    cardFlyCountText->SetText(fmt::format("x{}", count));
    // Back to the resting state before the parent becomes visible, or the end of an earlier flight
    // would show first.
    PlayCardFlyTween(false);
    cardFlyObj->SetActive(true);
    AudioController::Instance().PlayOneShot(AudioName::ui_cardPackRewardPop);
}

// Exactly one of the two objects is active: the waiting packs for false, the flight for true.
void SubpageUI::PlayCardFlyTween(bool isShow) {
    cardTweenNeedHideObj->SetActive(!isShow);
    cardTweenNeedShowObj->SetActive(isShow);
}

void SubpageUI::OnClickPlayCardFlyTween() {
    // A second click during the 1.2 seconds would start another timer and repeat the sound.
    if (tweenTimer.IsRunning()) return;
    // Cleared at the click, not at the landing, so a flight cut short by closing is not announced
    // again.
    LocalFileMgr::SetInt(Menu::kShowCardCount, 0);
    AudioController::Instance().PlayOneShot(AudioName::ui_cardFly);
    PlayCardFlyTween(true);
    tweenTimer = Delay::Seconds(kCardFlightSeconds, {this, [this] {
                                                         cardFlyObj->SetActive(false);
                                                         // OfferFreeReward skips the reward while packs are
                                                         // waiting, so it is made up for here, along with the
                                                         // queue that OpenPop left unshown.
                                                         PopFreeDiamondPop();
                                                         CompleteMissionTipController::Instance().ShowTip();
                                                     }});
}

void SubpageUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    cardFlyObj->SetActive(false);
    // A flight still running would otherwise open the reward and the queue after the hub has
    // closed.
    tweenTimer.Stop();
    // Packs that the player did not click are not announced a second time.
    LocalFileMgr::SetInt(Menu::kShowCardCount, 0);
    isArrivalHeld = false;
    UIAdsController::Instance().OnCloseAds -= {this, &SubpageUI::AfterInterstitial};
}

// Ads

void SubpageUI::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    OnOpenEndSetMask();
    // What the entries open, and what is most often opened from those, first the most taken.
    WindowWarmer::Instance().Prepare({WinName::LevelSelectUI, WinName::WeaponTypeUI, WinName::BeachLandingUI,
                                      WinName::TalentUI, WinName::BuyItemUI, WinName::LevelUpUI, WinName::PlayerInfoUI,
                                      WinName::CheckPassActivityWin, WinName::PVPmainUI, WinName::PVPDownloadUI,
                                      WinName::MailUI, WinName::SettingWindowUI, WinName::FileUI,
                                      WinName::NewbieTaskWindowUI, WinName::StarChallengeWindowUI, WinName::GiftBagUI,
                                      WinName::BuyingWeaponsUI, WinName::BuyEquipmentsTypeUI});
    // Leaving here skips OfferAds, so isFirstOpen is not used up by an appearance that a tutorial
    // took over.
    if (std::ranges::any_of(kHubGuides,
                            [](const auto& guide) { return GuideSystem::Instance().JudegeOnRunning(guide.second); })) {
        // A tutorial leads from here, and no advertisement comes.
        if (std::exchange(isArrivalHeld, false)) CompleteMissionTipController::Instance().ShowTip();
        return;
    }
    OfferAds();
}

void SubpageUI::OnOpenEndSetMask() {
    // The timer of an earlier opening would lift the new mask too soon.
    maskTimer.Stop();
    mask->SetActive(true);
    maskTimer = Delay::RealSeconds(kMaskSeconds, {this, [this] { mask->SetActive(false); }});
}

// Changes nothing, which lets OpenPop and OfferAds both ask.
bool SubpageUI::IsInterstitialDue() const {
    return !isFirstOpen && isBattleEndAndWin && UIAdsController::Instance().CanPlay(kInterstitial);
}

void SubpageUI::OfferAds() {
    UIAdsController& ads = UIAdsController::Instance();
    if (!IsInterstitialDue()) {
        // The first appearance of a run counts for nothing.
        if (!std::exchange(isFirstOpen, false)) ads.GetAdsItem(kInterstitial)->SetPassedCondition();
        return AfterInterstitial();
    }
    // Removing before adding keeps one subscription even if an earlier one was left in place.
    ads.OnCloseAds -= {this, &SubpageUI::AfterInterstitial};
    ads.OnCloseAds += {this, &SubpageUI::AfterInterstitial};
    ads.ShowAds(kInterstitial, "intads");
    // One win pays for one interstitial.
    isBattleEndAndWin = false;
}

void SubpageUI::OfferFreeReward() {
    if (LocalFileMgr::GetInt(Menu::kShowCardCount) == 0) PopFreeDiamondPop();
}

void SubpageUI::AfterInterstitial() {
    // Dropped at the first call, so one closing leads to one offer.
    UIAdsController::Instance().OnCloseAds -= {this, &SubpageUI::AfterInterstitial};
    // The free reward waits for the first of the arrival's windows, as it would without an advertisement.
    if (std::exchange(isArrivalHeld, false)) CompleteMissionTipController::Instance().ShowTip();
    OfferFreeReward();
}

// Offers diamonds first, then gold, then diamonds again. When CanPlay refuses, neither the timer
// nor the kind moves on, so a turn is not lost.
void SubpageUI::PopFreeDiamondPop() {
    constexpr int kPVEStyle = 0;
    UIAdsController& ads = UIAdsController::Instance();
    if (!ads.CanPlay(RewardAdsType::DiamondWindow)) return;
    ads.GetAdsItem(RewardAdsType::DiamondWindow)->ResetTimer();
    PopWinCtrl::Instance().PushPopWin(WinName::SubpageUI, PlayAdsRewardWindowUIArgs{type, kPVEStyle});
    type = type == PurchaseType::Diamond ? PurchaseType::Gold : PurchaseType::Diamond;
}

}  // namespace game
