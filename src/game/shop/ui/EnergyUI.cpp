/*
 * Runs the refill window of the current lobby, whose kind comes from the static flags of
 * UI3DManager. Refresh reads how the window was opened, sets the price and the look of the lobby,
 * then subscribes to ad changes and sizes the content; OnCloseComplete drops those subscriptions.
 * A diamond refill goes through a confirm window and comes back to FreeFill or PaidFill, while an
 * ad comes back to AdsSuccessCallBack. These three end in LevelEnterCloseSelf, which decides
 * whether to close and whether to run the retry kept from Refresh.
 */
#include "game/shop/ui/EnergyUI.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Qualities.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/ui/PaymentWindows.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/animation/PopupAnimations.h"

namespace game {

REGISTER_CLASS(EnergyUI);

namespace {

constexpr float kDiamondWidth = 800;
constexpr float kAdsWidth = 440;
constexpr float kPremiumWidth = 440;
// Refresh subscribes to these kinds and OnCloseComplete unsubscribes from them, so the two loops
// stay paired as long as both use this list.
constexpr RewardAdsType kRefreshedAds[] = {RewardAdsType::Energy, RewardAdsType::PVPEnergy};

// The three tests are ranked so that at most one holds even if several flags are set: with ispvp
// and ispve both true, the lobby counts as PVP.
bool InPVP() { return UI3DManager::ispvp; }
bool InPVE() { return !InPVP() && UI3DManager::ispve; }
bool InGVE() { return !InPVP() && !InPVE() && UI3DManager::isgve; }

// Many images are optional fields, so an unbound image is skipped, and an empty sprite leaves the
// current picture in place.
void SetSprite(const Weak<Image>& image, const Ref<Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

void Tint(const Weak<Image>& image, Color color) {
    if (image) image->color = color;
}

}  // namespace

void EnergyUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(DiamondBuyFillButton, VideoBuyButton, GoPremiumButton, CloseButton, DiamondFillPriceText, AdsContent,
           GoPremiumContent, ContentRect, buyBtnText, buyBtnImage, FrameBGColor_PVP, FrameBGColor_PVE);
    FIELDS(vipSp, vipplusSp, EnergyIcon_pve, EnergyIcon_pvp, EnergyIcon_gve, PVE_HudSprite, PVP_HudSprite,
           GVE_HudSprite, FrameSprite_PVE, FrameSprite_PVP, PVE_BGSprite, PVP_BGSprite, PVE_FrameSprite);
    OPTIONAL_FIELDS(popupAnimation, EnergyIcon1, EnergyIcon2, EnergyIcon3, Hud, FrameImage_1, FrameImage_2,
                    FrameImage_3, FrameImage_BG_1, FrameImage_BG_2, FrameImage_BG_3, BG, Frame);
}

void EnergyUI::OnChildStart() {
    DiamondBuyFillButton->AddListener({this, &EnergyUI::OnDiamondFill});
    VideoBuyButton->AddListener({this, &EnergyUI::OnVideo});
    GoPremiumButton->AddListener({this, &EnergyUI::OnGoPremium});
    CloseButton->AddListener({this, &UIViewBase::CloseSelf});
    Events::Event_VIPChange.Register({this, &EnergyUI::VIPChangeOver});
}

Ref<EnergyValue> EnergyUI::Pool() {
    if (InPVP()) return Player::player->pvpEnergyValue;
    if (InPVE()) return Player::player->energyValue;
    return nullptr;
}

// A lobby without a pool gives 0 here, so callers can pass the result of Pool() unchecked.
int64_t EnergyUI::FullRefillPrice(const Ref<EnergyValue>& pool) {
    return pool ? Purchase::PriceIn(pool->energyFull->purchases, PurchaseType::Diamond) : 0;
}

void EnergyUI::Refresh(const Args& args) {
    // The way of opening may arrive as a plain int or as the enum itself. An int 0 means Level, an
    // int 1 means Hud, and a missing or differently typed argument falls back to Hud.
    enterType = args.HasIndex(0) && args[0].Is<int>() ? static_cast<EnterType>(args[0].As<int>()) : EnterType::Hud;
    if (args.HasIndex(0) && args[0].Is<EnterType>()) enterType = args[0].As<EnterType>();
    buySuccessCallBack = ActionAt(args, 1);

    Player& player = *Player::player;
    const Ref<EnergyValue> pricedPool = UI3DManager::ispve ? player.energyValue : player.pvpEnergyValue;
    // FreeEnergy is 0 while the free refill is still to be had; FreeFill writes 1, and from then
    // on the price comes from the pool.
    const bool free = player.data->FreeEnergy == 0;
    DiamondFillPriceText->SetText(free ? "0" : std::to_string(FullRefillPrice(pricedPool)));

    if (InPVP()) {
        ApplyPVPLook();
    } else if (InPVE()) {
        ApplyPVELook();
    } else if (InGVE()) {
        // GVE gets no look of its own here; just the premium offer is decided, by the same premium
        // as in PVP.
        GoPremiumContent->SetActive(!player.CheckHavePVPPremium());
    }

    for (const RewardAdsType kind : kRefreshedAds) {
        if (const Ref<AdsItem> item = UIAdsController::Instance().GetAdsItem(kind))
            item->RegistRefresh({this, &EnergyUI::RefreshAdsEnergy});
    }
    // Must come after the premium panel has been switched above, because the width it works out
    // depends on that panel's state.
    RefreshAdsEnergy();
}

// Expects Refresh to have set the price text already, since it may replace it, and leaves the
// premium panel switched for the width step that follows.
void EnergyUI::ApplyPVPLook() {
    Player& player = *Player::player;
    for (const Weak<Image>* icon : {&EnergyIcon1, &EnergyIcon2, &EnergyIcon3}) SetSprite(*icon, EnergyIcon_pvp);
    SetSprite(Hud, PVP_HudSprite);
    for (const Weak<Image>* frame : {&FrameImage_1, &FrameImage_2, &FrameImage_3}) {
        SetSprite(*frame, FrameSprite_PVP);
        Tint(*frame, Util::EnergyFrameImageRedColor);
    }
    for (const Weak<Image>* back : {&FrameImage_BG_1, &FrameImage_BG_2, &FrameImage_BG_3})
        Tint(*back, FrameBGColor_PVP);
    SetSprite(BG, PVP_BGSprite);
    Tint(Frame, Util::FrameImageColor);

    const bool premium = player.CheckHavePVPPremium();
    // Replaces the text that Refresh has just written, so applying the look earlier would lose
    // this 0.
    if (premium && player.pvpEnergyValue->PvpVipFree()) DiamondFillPriceText->SetText("0");
    buyBtnText->SetText(Tr("VIP+01"));
    buyBtnImage->SetSprite(vipplusSp);
    GoPremiumContent->SetActive(!premium);
}

void EnergyUI::ApplyPVELook() {
    for (const Weak<Image>* back : {&FrameImage_BG_1, &FrameImage_BG_2, &FrameImage_BG_3})
        Tint(*back, FrameBGColor_PVE);
    for (const Weak<Image>* frame : {&FrameImage_1, &FrameImage_2, &FrameImage_3}) {
        SetSprite(*frame, FrameSprite_PVE);
        // White shows the sprite in its own colours and takes away the red that the PVP look puts
        // on the same images.
        Tint(*frame, Color::kWhite);
    }
    SetSprite(Hud, PVE_HudSprite);
    for (const Weak<Image>* icon : {&EnergyIcon1, &EnergyIcon2, &EnergyIcon3}) SetSprite(*icon, EnergyIcon_pve);
    SetSprite(BG, PVE_BGSprite);
    SetSprite(Frame, PVE_FrameSprite);
    Tint(Frame, Color::kWhite);
    buyBtnText->SetText(Tr("energy7"));
    buyBtnImage->SetSprite(vipSp);
    GoPremiumContent->SetActive(!Player::player->IsVip());
}

// Runs from Refresh and again whenever one of the subscribed ads reports a change, so the ad panel
// follows availability while the window is open. An ad counts solely for the lobby it belongs to.
void EnergyUI::RefreshAdsEnergy() {
    const UIAdsController& ads = UIAdsController::Instance();
    AdsContent->SetActive((InPVP() && ads.CanPlay(RewardAdsType::PVPEnergy)) ||
                          (InPVE() && ads.CanPlay(RewardAdsType::Energy)) ||
                          (InGVE() && ads.CanPlay(RewardAdsType::GVEEnergy)));
    RefreshContentWidth();
}

// Sums the panels in view: 800 for the diamonds alone, 1240 with either the ad or the premium
// panel, 1680 with both. The height stays as it is.
void EnergyUI::RefreshContentWidth() {
    float width = AdsContent->IsActiveSelf() ? kDiamondWidth + kAdsWidth : kDiamondWidth;
    if (GoPremiumContent->IsActiveSelf()) width += kPremiumWidth;
    const Vec2 size{width, ContentRect->SizeDelta().y};
    ContentRect->SetSizeDelta(size);
    // The popup animation keeps its own copy of the size, so it has to be told about each change.
    if (popupAnimation) popupAnimation->contentSize = size;
}

void EnergyUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Uses the same object and method pair as the registration in Refresh, so that the ads stop
    // calling a window that has closed.
    for (const RewardAdsType kind : kRefreshedAds) {
        if (const Ref<AdsItem> item = UIAdsController::Instance().GetAdsItem(kind))
            item->UnRegistRefresh({this, &EnergyUI::RefreshAdsEnergy});
    }
}

// Refilling

void EnergyUI::OnDiamondFill() {
    const bool free = Player::player->data->FreeEnergy == 0;
    // The price is worked out again at the tap rather than read from the label, so it follows the
    // state of the player at that moment.
    const int64_t price = free ? 0 : FullRefillPrice(Pool());
    // The choice between the free and the paid path is fixed here, together with the price, so the
    // confirm window shows the amount that fits the action it will run.
    const Completion<> confirm =
        free ? Completion<>{this, &EnergyUI::FreeFill} : Completion<>{this, &EnergyUI::PaidFill};
    // The confirm window may start later than this call, so the listener holds price and
    // completion by value instead of pointing at locals.
    UIController::Instance()
        .PopupWin(WinName::DiamondBuyConfirmWindowUI)
        ->OnStartCallBack(UIPlayCallBack::Listener([price, confirm](const Ref<UIModel>& model) {
            if (const Ref<DiamondBuyConfirmWindowUI> window = model->GetEntityBase<DiamondBuyConfirmWindowUI>())
                window->Init("energy8", price, confirm, {});
        }));
    CloseSelf();
}

void EnergyUI::FreeFill() {
    const DataMgr::SaveScope saving;
    Player& player = *Player::player;
    if (InPVP()) {
        player.pvpEnergyValue->BuyFreeEnergy();
    } else if (InPVE()) {
        player.energyValue->BuyFreeEnergy();
    }
    LevelEnterCloseSelf();
    player.diamond->Spend(0);
    // Uses up the free refill: the next Refresh and OnDiamondFill see a value other than 0 and ask
    // the full price.
    player.Write(&PlayerData::FreeEnergy, 1);
}

void EnergyUI::PaidFill() {
    if (const Ref<EnergyValue> pool = Pool()) pool->BuyFullEnergy(PurchaseType::Diamond);
    LevelEnterCloseSelf();
}

void EnergyUI::OnVideo() {
    UIAdsController& ads = UIAdsController::Instance();
    if (InPVE() && ads.CanPlay(RewardAdsType::Energy)) {
        // The kind is remembered before the ad starts, because AdsSuccessCallBack looks up the
        // reward by it.
        playedAd = RewardAdsType::Energy;
        return ads.ShowAds(playedAd, "energy", {this, &EnergyUI::AdsSuccessCallBack});
    }
    if (InPVP() && ads.CanPlay(RewardAdsType::PVPEnergy)) {
        playedAd = RewardAdsType::PVPEnergy;
        return ads.ShowAds(playedAd, "pvpenergy", {this, &EnergyUI::AdsSuccessCallBack});
    }
    BlackFlyTipSpawner::SpawnBlackTip({}, Tr("New003"));
}

// Adds the reward of the ad played last to the pool of the lobby; a fractional reward is cut to a
// whole number.
void EnergyUI::AdsSuccessCallBack() {
    const auto reward = static_cast<int64_t>(UIAdsController::Instance().GetRewardResult(playedAd));
    if (const Ref<EnergyValue> pool = Pool()) pool->GetObjDirect(reward);
    LevelEnterCloseSelf();
}

void EnergyUI::OnGoPremium() {
    if (InPVP() || InGVE()) {
        UIController::Instance().PopupWin(WinName::PVPIntroducePremiumPopUI);
    } else if (InPVE()) {
        UIController::Instance().PopupWin(WinName::PremiumPopUI);
    }
    CloseSelf();
}

// Opened from the HUD, the window just closes. Opened from a level start, it also runs the retry,
// but first checks that the start can now succeed.
void EnergyUI::LevelEnterCloseSelf() {
    if (enterType == EnterType::Hud) {
        CloseSelf();
        return;
    }
    const Ref<Mission> mission = ChapterController::Instance().CurrentMission();
    // With a mission cost of 5 and 3 energy after an ad, the window stays open so that the player
    // can refill further; at 5 it goes on. PVP skips the test, as the mission cost is compared
    // with the PVE pool, and so does a start without a current mission.
    if (!InPVP() && mission && Player::player->energyValue->energyValue < mission->energyCost) return;
    // Closes before the retry, so that whatever the retry opens does not meet this window still
    // open.
    CloseSelf();
    if (buySuccessCallBack) buySuccessCallBack();
}

}  // namespace game
