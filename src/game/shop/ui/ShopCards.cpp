/*
 * Draws the shop's cards for VIP, the privilege cards and the saving pot, and starts what their
 * buttons do. A VIP card opens a window and works out its visibility again afterwards, while a
 * privilege card goes to the checkout itself: the paid order comes back to OnPaid, which grants it
 * through Reward and then uploads the account. The saving pot cards share one refresh, which
 * redraws the card from the pot's ratio and renews its clock listeners, and the gold pig hooks its
 * own look onto the end of it. OnChildStart must run before the ratio is asked for, as it sets the
 * pot.
 */
#include "game/shop/ui/ShopCards.h"

#include <cmath>

#include "engine/ui/layout/Layout.h"
#include "game/app/account/AccountManager.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/StoreCheckout.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/shop/ui/PremiumWindows.h"
#include "game/shop/ui/SavingPotWindows.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {

REGISTER_CLASS(VipCardItem);
REGISTER_CLASS(PrivilegeCardItem);
REGISTER_CLASS(SavingPotGoodItemBase);
REGISTER_CLASS(GoldPigGoodItem);
REGISTER_CLASS(SafeBoxGoodItem);

namespace {

// Both bounds belong to the upper side: a pot of 500 out of 1000 gives exactly 0.5 and can already
// be bought, and a ratio of 1 already counts as full.
constexpr float kHalf = 0.5f;
constexpr float kFull = 1;
constexpr Color kDimmed{135 / 255.0f, 135 / 255.0f, 135 / 255.0f, 1};

using UIParts::SetActive;

// The table keeps product ids as text while the card rows keep numbers, so the number is turned
// into text for the comparison. Callers test the result for null, which covers a card whose
// product has no row.
Ref<IapData> ProductOf(int iapId) {
    const std::string id = std::to_string(iapId);
    return Table<IapData>().Where([&](const IapData& row) { return row.iapID == id; });
}

}  // namespace

// VipCardItem

void VipCardItem::Describe(Fields& fields) {
    FIELDS(isVipPlusItem, buyBtn, btnText);
    OPTIONAL_FIELDS(giftRect, allRect);
}

void VipCardItem::Start() { buyBtn->AddListener({this, &VipCardItem::OnClick}); }

// Runs again with each refresh of the packages tab. When there is no offer the button keeps the
// text it had, since First needs a list with something in it.
void VipCardItem::ItemInit() {
    RefreshVisibility();
    const PurchaseItemType kind = isVipPlusItem ? PurchaseItemType::VIPPlus : PurchaseItemType::Vip;
    const List<Ref<PurchaseItem>> offers = PurchaseSystem::Instance().GetPurchaseItems(kind);
    if (!offers.IsEmpty()) btnText->SetText(offers.First()->IapPrice());
}

// PackagesContent::SetSelfSize asks the same two player checks to decide whether this card takes
// up width, so a change here has to be made there too.
void VipCardItem::RefreshVisibility() {
    Player& player = *Player::player;
    entity->SetActive(isVipPlusItem ? !player.CheckHavePVPPremium() : !player.IsVip());
}

void VipCardItem::OnClick() {
    // The window gets this to run later, when the player may have the subscription, so visibility
    // is worked out anew. A card that hides changes the room its row needs, hence the rebuild.
    // Both rects are optional and are tested before they are locked.
    const Completion<> refresh{this, [this] {
                                   RefreshVisibility();
                                   for (const Weak<Widget>* rect : {&giftRect, &allRect}) {
                                       if (*rect) Layout::RebuildNow(rect->Lock());
                                   }
                               }};
    UIController::Instance().PopupWin(
        PremiumPopUIArgs{isVipPlusItem ? WinName::PVPIntroducePremiumPopUI : WinName::PremiumPopUI, refresh});
}

// PrivilegeCardItem

void PrivilegeCardItem::Describe(Fields& fields) {
    FIELDS(priceText, nameText, totalDiamondText, totalVigorText, nowDiamondRewardText, dailyDiamondReward,
           dailyVigorReward, buyBtn);
}

void PrivilegeCardItem::Start() { buyBtn->AddListener({this, &PrivilegeCardItem::Buy}); }

void PrivilegeCardItem::InItItem(const Ref<PrivilegeCardData>& row) {
    privilegeCardData = row;
    SetItemText();
}

void PrivilegeCardItem::SetItemText() {
    if (!privilegeCardData) return;
    const PrivilegeCardData& card = *privilegeCardData;
    if (const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItemsByiapid(std::to_string(card.iapId)))
        priceText->SetText(offer->IapPrice());
    nameText->SetText(Tr(card.name));
    const std::pair<Weak<Label>, int> amounts[] = {{nowDiamondRewardText, card.nowDiamondReward},
                                                   {dailyDiamondReward, card.dailyDiamondReward},
                                                   {dailyVigorReward, card.dailyVigorReward}};
    for (const auto& [label, amount] : amounts) {
        label->SetText(std::to_string(amount));
        // The amount stands with its icon; both go when there is nothing to pay.
        const Ref<Entity> group = label->entity->Parent();
        (group ? group : label->entity)->SetActive(amount > 0);
    }
    // The total is the first payment plus all the daily ones: 300 at once and 100 a day for 30
    // days shows 3300.
    totalDiamondText->SetText(std::to_string(card.nowDiamondReward + card.dailyDiamondReward * card.days));
    totalVigorText->SetText(std::to_string(card.dailyVigorReward * card.days));
}

// Nothing is granted here. The first callback, OnPaid, does the granting, and the second one just
// takes the waiting state down.
void PrivilegeCardItem::Buy() {
    if (!privilegeCardData) return;
    const Ref<IapData> product = ProductOf(privilegeCardData->iapId);
    if (!product) return;
    StoreCheckout::Buy("Shop", ToText(product->usd_price), product->sku(), product->prodName, product->usd_price,
                       {this, &PrivilegeCardItem::OnPaid},
                       {this, [](const std::string&) { WaitLoadingTools::SetActive(false); }});
}

void PrivilegeCardItem::OnPaid(std::string result) {
    WaitLoadingTools::SetActive(false);
    // Looked up before the delivery, because both the way of granting and the spending count
    // depend on whether the offer exists.
    const Ref<PurchaseItem> offer =
        PurchaseSystem::Instance().GetPurchaseItemsByiapid(std::to_string(privilegeCardData->iapId));
    // The order is kept as delivered with the card, or the store's next delivery would start it again.
    const bool delivered = DeliveredOrders::Deliver(result, [&] {
        PurchaseItem::GA(result, "Shop");
        Reward(0, offer);
        const Ref<IapData> product = ProductOf(privilegeCardData->iapId);
        // Spending is counted here just for a card without an offer. A card with one goes through
        // GrantPaid in Reward instead.
        if (!offer && product) DeliveredOrders::CountSpending(product->sku());
    });
    if (delivered) AccountManager::Instance().Upload(true, {});
}

void PrivilegeCardItem::Reward(float bonus, const Ref<PurchaseItem>& offer) const {
    using Tip = RewardTipController::RewardType;
    const PrivilegeCardData& card = *privilegeCardData;
    PrivilegeCardSystem& cards = PrivilegeCardSystem::Instance();
    // Must be read before the grant: granting puts the card into effect, and after that a first
    // purchase could not be told from one that lengthens a running card.
    const bool wasRunning = cards.IsInEffect();
    // A paid card is granted as its offer is, whichever way its order reached the game.
    if (offer) {
        offer->GrantPaid({.offer = offer->ID});
    } else {
        cards.OnBuyPrivilegeCard(card.type, bonus);
    }
    // In the default rounding mode nearbyint takes a half to the even neighbour: 50 diamonds with
    // a bonus of 0.25 come to 62.5 and show as 62.
    const auto diamonds = static_cast<int64_t>(std::nearbyint((bonus + 1) * static_cast<float>(card.nowDiamondReward)));
    // A new period pays its first day at once.
    const int64_t shownDiamonds = wasRunning ? diamonds : diamonds + card.dailyDiamondReward;
    // With 5 at once and 10 a day, a fresh card shows 15 and a lengthened one 5. These amounts are
    // for the tip and are worked out from the row, apart from the grant above.
    const int64_t shownVigor = wasRunning ? card.nowVigorReward : card.nowVigorReward + card.dailyVigorReward;
    if (shownDiamonds > 0) RewardTipController::AddReward({Tip::Diamond, shownDiamonds});
    if (shownVigor > 0) RewardTipController::AddReward({Tip::Vigor, shownVigor});
    RewardTipController::ShowRewardTip();
}

// SavingPotGoodItemBase

void SavingPotGoodItemBase::Describe(Fields& fields) {
    FIELDS(priceText, timerText, currentText, buyButton, timer, countObj, BgImage, NotEnoughSprite, EnoughSprite);
    OPTIONAL_FIELDS(Tip);
}

void SavingPotGoodItemBase::OnChildStart() {
    // The lambda makes a virtual call, so the safe box's override is reached through this one
    // listener.
    buyButton->AddListener({this, [this] { OnClickBuyButton(); }});
    savingPotInfo = SavingPotController::Instance().goldPig;
}

// The result is true even when RefreshCell has hidden the card again, so it does not tell whether
// the card can be seen.
bool SavingPotGoodItemBase::Show() {
    entity->SetActive(true);
    RefreshCell();
    return true;
}

// A maximum of zero gives 0 instead of a division by zero. The result is not capped at 1, which is
// why callers test for full with "at least". The pot must be set, as it is used without a test.
float SavingPotGoodItemBase::Ratio() const {
    const int max = savingPotInfo->max();
    return max == 0 ? 0 : static_cast<float>(savingPotInfo->currentValue) / static_cast<float>(max);
}

void SavingPotGoodItemBase::RefreshPrice() { priceText->SetText(savingPotInfo->IapPrice()); }

void SavingPotGoodItemBase::RefreshCell() {
    if (!savingPotInfo) return;
    const SavingPotInfo& pot = *savingPotInfo;
    RefreshPrice();
    const bool belowHalf = Ratio() < kHalf;
    SetActive(Tip, belowHalf);
    buyButton->entity->SetActive(!belowHalf);
    BgImage->color = belowHalf ? kDimmed : Color::kWhite;

    // Each refresh lets go of the old clock before it may take one. Repeated refreshes therefore
    // do not pile up listeners, and a pot without showFull is left with none.
    DetachClock();
    if (pot.showFull) {
        timer->SetActive(pot.time() > 0);
        // The timer's text is not written here: it changes when the clock next calls
        // OnClockRunning.
        if (pot.clock) {
            listenedClock = pot.clock;
            listenedClock->OnClockRunning += {this, &SavingPotGoodItemBase::OnClockRunning};
            listenedClock->OnClockEnd += {this, &SavingPotGoodItemBase::OnClockEnd};
        }
        BgImage->SetSprite(EnoughSprite);
    } else {
        timer->SetActive(false);
        BgImage->SetSprite(NotEnoughSprite);
    }
    entity->SetActive(pot.currentValue > 0);
    currentText->SetText(Util::SpiteDot(pot.currentValue));
    countObj->SetActive(pot.currentValue > 0);
    if (onRefash) onRefash();
}

void SavingPotGoodItemBase::OnClockRunning(double seconds) { timerText->SetText(Util::formatDateTime(seconds)); }

void SavingPotGoodItemBase::OnClockEnd() { timer->SetActive(false); }

// Unhooks from the remembered clock, not from the pot's present one, which may be another by now.
// The removals name the same object and methods as the additions, so that they match them.
void SavingPotGoodItemBase::DetachClock() {
    if (!listenedClock) return;
    listenedClock->OnClockRunning -= {this, &SavingPotGoodItemBase::OnClockRunning};
    listenedClock->OnClockEnd -= {this, &SavingPotGoodItemBase::OnClockEnd};
    listenedClock = nullptr;
}

// The clock is the pot's and can go on running after the card closes, so the listeners have to
// come off here.
void SavingPotGoodItemBase::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    DetachClock();
}

void SavingPotGoodItemBase::RefreshGiftContent() { Events::Event_BuyGiftSuccess.Dispatch(); }

void SavingPotGoodItemBase::OnClickBuyButton() {
    const Completion<> onBuyPressed([] {
        Events::Event_SwitchType.Dispatch(NewGiftType::Packages, -1);
        Events::Event_BuyGiftSuccess.Dispatch();
    });
    // A pot of 999 out of 1000 opens with the Progress face, and one of 1000 with Full.
    const SavingPotTipType face = Ratio() >= kFull ? SavingPotTipType::Full : SavingPotTipType::Progress;
    UIController::Instance().PopupWin(SavingPotArgs{WinName::GoldPigTipWindowUI, face, onBuyPressed});
    // Cleared before the red points are refreshed below, so that a refresh which reads the flag
    // finds its new value.
    if (savingPotInfo->IsFull()) SavingPotController::isClickGodPigRedDot = false;
    if (UIController::Instance().IsOpen(WinName::GiftBagUI)) {
        const Ref<GiftBagUI> shop = UIController::Instance().ViewOf<GiftBagUI>(WinName::GiftBagUI);
        shop->RefPigRedPoint();
        shop->RefAdfreeRedPoint();
    }
}

// GoldPigGoodItem

void GoldPigGoodItem::Describe(Fields& fields) {
    SavingPotGoodItemBase::Describe(fields);
    FIELDS(pigAnima, fullObj, systemObj, halfObjBg, fullObjBg);
}

// The pot is set before the first RefreshPig, which reads it through Ratio without a null test.
// The same method listens to the purchase event, so the pig also follows purchases that do not
// refresh this card.
void GoldPigGoodItem::OnChildStart() {
    SavingPotGoodItemBase::OnChildStart();
    onRefash = {this, &GoldPigGoodItem::RefreshPig};
    Events::Event_BuyGiftSuccess.Register({this, &GoldPigGoodItem::RefreshPig});
    savingPotInfo = SavingPotController::Instance().goldPig;
    RefreshPig();
}

void GoldPigGoodItem::OnCloseComplete() {
    SavingPotGoodItemBase::OnCloseComplete();
    Events::Event_BuyGiftSuccess.Unregister({this, &GoldPigGoodItem::RefreshPig});
}

void GoldPigGoodItem::RefreshPig() {
    const float ratio = Ratio();
    halfObjBg->SetActive(ratio < kFull);
    fullObjBg->SetActive(ratio >= kFull);
    for (const Weak<Entity>& node : systemObj) SetActive(node, ratio >= kHalf && ratio < kFull);
    if (ratio >= kFull) {
        for (const Weak<Entity>& node : fullObj) SetActive(node, true);
        return;
    }
    for (const Weak<TweenComponent>& tween : pigAnima) {
        if (!tween) continue;
        tween->Restart();
        if (ratio < kHalf) tween->Pause();
    }
}

// SafeBoxGoodItem

void SafeBoxGoodItem::OnClickBuyButton() {
    // Collects straight from the pot, with no window or checkout between, then sends the purchase
    // event so that its listeners refresh.
    savingPotInfo->GetObjDirect(1);
    RefreshGiftContent();
}

}  // namespace game
