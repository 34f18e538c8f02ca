/*
 * Offers a currency reward for watching an ad. Refresh notes which currency is wanted, works out
 * and shows the amount and starts listening for closed ads; Watch closes the window and starts the
 * ad, and the ad's callback pays the reward and shows the tip. The currency type and the diamond
 * count are kept in the window between those steps, so they must still hold after it has closed.
 */
#include "game/shop/ui/PlayAdsRewardWindowUI.h"

#include <cmath>

#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/sdk/ads/AdsEnums.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/RewardTipController.h"

namespace game {

REGISTER_CLASS(PlayAdsRewardWindowUI);

namespace {

constexpr int64_t kBaseGold = 1000;
constexpr int kDiamondsPerRate = 10;
constexpr Color kTitleColor = Color::FromBytes(175, 160, 224);

}  // namespace

void PlayAdsRewardWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(increase, PVPGoldCount, CancelButton, AdsButton, DiamondText, GoldText, PVPGoldText, TitleText, DiamondObj,
           GoldObj, PVPGoldObj, diamondIconObj, goldIconObj, pvpIconObj, BGImage, HudImage, BtnBGImage, FrameImage);
    FIELDS(PVEBGSprite, PVEHudSprite, PVEBtnBGSprite, PVEFrameSprite, PVPBGSprite, PVPHudSprite, PVPBtnBGSprite,
           PVPFrameSprite);
}

void PlayAdsRewardWindowUI::OnChildStart() {
    CancelButton->AddListener({this, &UIViewBase::CloseSelf});
    AdsButton->AddListener({this, &PlayAdsRewardWindowUI::Watch});
    // Amounts before the multiplier. Refresh writes the gold text again when gold is offered,
    // while the PVP amount is fixed and stays as set here.
    GoldText->SetText(std::to_string(GoldCount()));
    PVPGoldText->SetText(std::to_string(PVPGoldCount));
}

int64_t PlayAdsRewardWindowUI::GoldCount() const {
    const Ref<Chapter> furthest = ChapterController::Instance().GetNearestChapter();
    const int index = furthest ? furthest->index : 1;
    // Grows by a power of increase with each chapter: with increase 2, chapter 4 gives 1000 * 8 =
    // 8000, and chapter 1, or none found, gives 1000. The power is cut to a whole number before
    // multiplying, so the result is a multiple of the base.
    return kBaseGold * static_cast<int64_t>(std::pow(static_cast<double>(increase), index - 1));
}

int PlayAdsRewardWindowUI::Multiplier() {
    return static_cast<int>(UIAdsController::Instance().GetRewardResult(RewardAdsType::DiamondWindow));
}

void PlayAdsRewardWindowUI::Refresh(const Args& args) {
    // Without an argument the window offers diamonds; a given one must hold a PurchaseType.
    type = args.HasIndex(0) ? args[0].As<PurchaseType>() : PurchaseType::Diamond;
    const int multiplier = Multiplier();
    // Kept in the field because the payout uses this very number: a multiplier of 3 shows and
    // later pays 30.
    DiamondCount = multiplier * kDiamondsPerRate;
    DiamondText->SetText(std::to_string(DiamondCount));

    DiamondObj->SetActive(type == PurchaseType::Diamond);
    GoldObj->SetActive(type == PurchaseType::Gold);
    PVPGoldObj->SetActive(type == PurchaseType::PVPGold);
    if (type == PurchaseType::Gold) GoldText->SetText(std::to_string(GoldCount() * multiplier));

    // Removed before being added, so that repeated refreshes leave one subscription and not
    // several.
    UIAdsController::Instance().OnCloseAds -= {this, &PlayAdsRewardWindowUI::OnCloseAds};
    UIAdsController::Instance().OnCloseAds += {this, &PlayAdsRewardWindowUI::OnCloseAds};

    // Both lobbies show the campaign's look: the PVP pictures are kept for a lobby of its own style.
    BGImage->SetSprite(PVEBGSprite);
    HudImage->SetSprite(PVEHudSprite);
    BtnBGImage->SetSprite(PVEBtnBGSprite);
    FrameImage->SetSprite(PVEFrameSprite);
    FrameImage->color = Color::kWhite;
    TitleText->color = kTitleColor;

    diamondIconObj->SetActive(type == PurchaseType::Diamond);
    goldIconObj->SetActive(type == PurchaseType::Gold);
    pvpIconObj->SetActive(type == PurchaseType::PVPGold);
}

void PlayAdsRewardWindowUI::Watch() {
    // The window closes before the ad starts, so the callback pays out without relying on it being
    // open.
    CloseSelf();
    UIAdsController::Instance().ShowAds(RewardAdsType::DiamondWindow, "popupwindow",
                                        {this, &PlayAdsRewardWindowUI::OnAdsCallBack});
}

void PlayAdsRewardWindowUI::OnAdsCallBack() {
    using Tip = RewardTipController::RewardType;
    Player& player = *Player::player;
    if (type == PurchaseType::Gold) {
        // Gold is worked out again at payout, from the multiplier and the chapter as they are
        // then.
        const int64_t gold = Multiplier() * GoldCount();
        player.gold->Earn(gold);
        RewardTipController::AddReward({Tip::Coin, gold});
    } else if (type == PurchaseType::PVPGold) {
        // The PVP amount is paid as it is, without the multiplier.
        player.pvpGold->Earn(PVPGoldCount);
        RewardTipController::AddReward({Tip::PVPGold, PVPGoldCount});
    } else if (type == PurchaseType::Diamond) {
        player.diamond->Earn(DiamondCount);
        RewardTipController::AddReward({Tip::Diamond, DiamondCount});
    }
    // Shown once, after the profile has been credited and the reward queued.
    RewardTipController::ShowRewardTip();
}

void PlayAdsRewardWindowUI::OnCloseAds() {
    // The window has nothing left to offer once no reward ad can be played, so it closes itself.
    if (!UIAdsController::Instance().CanPlay(AdsType::Reward)) CloseSelf();
}

void PlayAdsRewardWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Ends the subscription made in Refresh; the controller would otherwise go on calling a closed
    // window.
    UIAdsController::Instance().OnCloseAds -= {this, &PlayAdsRewardWindowUI::OnCloseAds};
}

}  // namespace game
