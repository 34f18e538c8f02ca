/*
 * Draws one special offer on a card and sells it once, as a free claim, for money or for diamonds.
 * `Refresh` with an offer stores it and repaints the card, leaving what differs between offers to
 * the `SpecialOfferKind` that `For` picks. `Buy` sends the stored offer down one of three routes,
 * and success leads to `MarkSold`, which saves the sale, sets `SoldOut` and repaints. `Refresh` in
 * turn calls `MarkSold` for goods already owned, so the two call each other and `SoldOut` ends the
 * cycle. A free offer also keeps a routine running that redraws its button.
 */
#include "game/shop/ui/SpecialGoodsItem.h"

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"
#include "game/shop/ui/SpecialOfferKind.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(SpecialGoodsItem);

namespace {

using ShopLook::Discounted;
using ShopLook::Paint;
using ShopLook::Show;

constexpr float kRenewSeconds = 1;

}  // namespace

void SpecialGoodsItem::Describe(Fields& fields) {
    FIELDS(purpleColor, canBuyColor, unBuyColor, pointImage, index, titleText, countText, oldCountText, discountObj,
           discountText, priceText, image, weaponImage, Liuguangimage, buyButton, MoneyType, _disableColor,
           _defaultColor, disableBuyButton, ShipinBuyButton, enableBuyButton, bg, CuontTypeImage, GoldTypeSprite,
           PVPGoldTypeSprite, DiamondTypeSprite, areaText, SealBG, SealColor, oldCountTextColor, CountCanvans,
           discountCanvans, diamondPriceCanvans, normalCanvans, titleTextCanvans);
    // `TipCanvans` is drawn through `Show`, which ignores an empty reference.
    OPTIONAL_FIELDS(canvans, leftRt, rightRt, Tip, TipCanvans);
}

void SpecialGoodsItem::OnChildStart() { buyButton->AddListener({this, &SpecialGoodsItem::Buy}); }

// Decided by the offer's class, not by a price of zero; false while the card has no offer.
bool SpecialGoodsItem::IsFree() const { return m_purchaseItem && m_purchaseItem.Is<FreeTimerPurchaseItem>(); }

// `ShowPrice` and `Buy` both take the discounted cost from here, so the price on the card is the
// one checked against the balance. A price of 25 at factor 0.5 gives 12.5, which rounds to the
// even 12; 27 gives 13.5 and so 14.
int64_t SpecialGoodsItem::DiamondCost(const PurchaseItem& offer) {
    if (!SpecialOfferKind::For(offer)->IsItem() || !Discounted(offer.SpecialDisCount)) return offer.DiamondPrice;
    return ShopLook::RoundHalfEven(offer.SpecialDisCount * static_cast<float>(offer.DiamondPrice));
}

void SpecialGoodsItem::SealLayers(bool on) {
    SealBG->entity->SetActive(on);
    SealColor->entity->SetActive(on);
    // Both colours have full alpha, so either call also brings back the picture that `Refresh`
    // made transparent.
    Paint(image, on ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1});
}

// The offer must not be null. The steps overwrite one another on purpose: `ShowPrice` may hide the
// title shown here, the free look replaces the price text, and the sold text comes last.
void SpecialGoodsItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    // Without an index in the arguments the card keeps the one it had.
    if (!args.IsEmpty() && args[0].Is<int>()) itemIndex = args[0].As<int>();
    m_purchaseItem = purchaseItem;
    PurchaseItem& offer = *purchaseItem;
    purchaseItemType = offer.type;
    const Ref<SpecialOfferKind> kind = SpecialOfferKind::For(offer);
    const bool diamondItem = kind->IsItem();
    Show(titleTextCanvans, diamondItem);
    ShowAmount(offer, *kind);

    const Ref<IGoodObject> good = ShopLook::FirstGood(offer);
    const Player& player = *Player::player;
    if (good == Ref<IGoodObject>(player.diamond)) CuontTypeImage->SetSprite(DiamondTypeSprite);
    if (good == Ref<IGoodObject>(player.gold)) CuontTypeImage->SetSprite(GoldTypeSprite);
    if (good == Ref<IGoodObject>(player.pvpGold)) CuontTypeImage->SetSprite(PVPGoldTypeSprite);

    ShowPrice(offer, diamondItem);
    // `disableColor` has zero alpha, so both pictures vanish until the kind paints the one it
    // uses. Clearing them after `ShowOnCard` would leave the card blank.
    Paint(weaponImage, disableColor);
    Paint(image, disableColor);
    kind->ShowOnCard(*this);
    if (MoneyType) ShowMoneyType(good);
    ShowBuyButton(offer, diamondItem);
    // This return must stay ahead of the ownership checks: `MarkSold` sets `SoldOut` and calls
    // `Refresh` again, and without it an owned weapon would recurse without end.
    if (offer.SoldOut) {
        Show(diamondPriceCanvans, false);
        priceText->SetText(Tr("mall_new07"));
        return;
    }
    // Goods that the player already has are sold already.
    if (const Ref<WeaponInfo> weapon = good.As<WeaponInfo>(); weapon && weapon->IsOwned())
        return MarkSold(m_purchaseItem);
    if (const Ref<EquipmentInfo> piece = good.As<EquipmentInfo>(); piece && piece->owned) MarkSold(m_purchaseItem);
}

void SpecialGoodsItem::ShowAmount(const PurchaseItem& offer, const SpecialOfferKind& kind) {
    Show(CountCanvans, !kind.IsItem() && !IsFree());
    const SpecialOfferKind::CardAmount look = kind.CardAmountLook();
    // The labels keep their old text on this path; for a free offer their group is already hidden.
    if ((!kind.IsItem() && IsFree()) || look == SpecialOfferKind::CardAmount::Hidden) return;
    const List<Ref<PurchaseItemInfo>> lines = offer.itemInfo();
    const int64_t amount = lines.IsEmpty() ? 0 : lines.First()->count();
    const float factor = offer.SpecialDisCount;
    // A bonus multiplies the amount and drops the fraction: 25 at factor 1.5 shows 37, with 25 as
    // the old count. Otherwise the old count is painted transparent instead of being emptied.
    if (look == SpecialOfferKind::CardAmount::Bonus && Discounted(factor)) {
        oldCountText->color = oldCountTextColor;
        countText->SetText(Util::SpiteDot(static_cast<int64_t>(factor * static_cast<float>(amount))));
        oldCountText->SetText(Util::SpiteDot(amount));
    } else {
        oldCountText->color = disableColor;
        countText->SetText(Util::SpiteDot(amount));
    }
}

void SpecialGoodsItem::ShowPrice(PurchaseItem& offer, bool diamondItem) {
    const float factor = offer.SpecialDisCount;
    Show(discountCanvans, Discounted(factor) && !offer.SoldOut && !IsFree());
    // A factor above 1 means more goods for the same price, so 1.5 is a saving of 1 - 1/1.5, cut
    // to 33%. A factor below 1 scales the price, so 0.75 gives 25%. The `g` format keeps six
    // significant digits, which hides float error: 0.8 prints 20, not 19.999998.
    const std::string share =
        factor > 1 ? std::to_string(static_cast<int>((1 - 1 / factor) * 100)) : fmt::format("{:g}", (1 - factor) * 100);
    discountText->SetText(Format("{0}%", share) + Tr("Equip031"));

    if (offer.IsDiamondBuy) {
        Show(diamondPriceCanvans, true);
        priceText->SetText(diamondItem && Discounted(factor) ? Util::SpiteDot(DiamondCost(offer))
                                                             : std::to_string(offer.DiamondPrice));
    } else {
        titleText->color = disableColor;
        Show(titleTextCanvans, false);
        Show(diamondPriceCanvans, false);
        priceText->SetText(offer.IapPrice());
    }
}

void SpecialGoodsItem::ShowMoneyType(const Ref<IGoodObject>& good) {
    const Player& player = *Player::player;
    std::string icon;
    if (good == Ref<IGoodObject>(player.diamond)) icon = "UI/Gift/Icon_diamond";
    if (good == Ref<IGoodObject>(player.gold)) icon = "UI/Gift/Icon_gold";
    if (good == Ref<IGoodObject>(player.pvpGold)) icon = "UI/Gift/JingJiBi_ICON";
    if (icon.empty()) {
        MoneyType->color = disableColor;
    } else {
        Util::LoadSprite(MoneyType.Lock(), icon);
    }
}

// Runs after `ShowPrice`, because the free look writes its own text over the price.
void SpecialGoodsItem::ShowBuyButton(const PurchaseItem& offer, bool diamondItem) {
    const Ref<Image> face = buyButton->entity->Get<Image>();
    if (IsFree()) {
        ShowFreeLook();
    } else {
        if (face) face->SetSprite(offer.SoldOut ? disableBuyButton : enableBuyButton);
        pointImage->color = offer.SoldOut ? unBuyColor : canBuyColor;
        Show(normalCanvans, true);
        Show(TipCanvans, false);
    }
    buyButton->SetInteractable(!offer.SoldOut);
    bg->color = offer.SoldOut ? _disableColor : _defaultColor;
    // Comes after the general look so that the discounted button and point colour win; a sold
    // offer keeps the disabled ones.
    if (diamondItem && Discounted(offer.SpecialDisCount) && !offer.SoldOut) {
        if (face) face->SetSprite(ShipinBuyButton);
        pointImage->color = purpleColor;
    }
}

void SpecialGoodsItem::ShowFreeLook() {
    const PurchaseItem& offer = *m_purchaseItem;
    if (!offer.SoldOut) priceText->SetText(Tr("mall23"));
    Show(normalCanvans, false);
    if (const Ref<Image> face = buyButton->entity->Get<Image>())
        face->SetSprite(offer.SoldOut ? disableBuyButton : enableBuyButton);
    pointImage->color = offer.SoldOut ? unBuyColor : canBuyColor;
    // The routine calls this method itself, so the running check keeps a second routine from
    // starting on every pass.
    if (!freeRenewal.IsRunning()) freeRenewal = StartRoutine(RenewFreeLook());
    Show(TipCanvans, !offer.SoldOut);
}

// Reads `SoldOut` anew about once a second, so a change made elsewhere reaches the button. It ends
// by itself when the card is given an offer that isn't free.
Routine SpecialGoodsItem::RenewFreeLook() {
    while (m_purchaseItem && IsFree()) {
        co_await RealSeconds(kRenewSeconds);
        // The card may have been given another offer during the wait, hence the second test.
        if (m_purchaseItem && IsFree()) ShowFreeLook();
    }
}

void SpecialGoodsItem::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    // There is nothing to draw until the other overload has stored an offer.
    if (!m_purchaseItem) return;
    if (IsFree()) return ShowFreeLook();
    priceText->SetText(m_purchaseItem->IapPrice());
}

void SpecialGoodsItem::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    // The next `ShowFreeLook` starts the routine again.
    freeRenewal.Stop();
}

void SpecialGoodsItem::Buy() {
    if (!m_purchaseItem || m_purchaseItem->SoldOut) return;
    // The free test comes first, then money, so only diamond offers reach the balance check.
    const Ref<PurchaseItem> offer = m_purchaseItem;
    if (const Ref<FreeTimerPurchaseItem> free = offer.As<FreeTimerPurchaseItem>()) {
        free->BuyFree(1, {this, &SpecialGoodsItem::onBuySuccess});
        return ShowFreeLook();
    }
    if (!offer->IsDiamondBuy) return offer->BuyIap(1, "Shop", {this, &SpecialGoodsItem::onBuySuccess});
    const int64_t cost = DiamondCost(*offer);
    const Ref<Diamond> diamonds = Player::player->diamond;
    // The popup gets just the shortfall: a cost of 300 with 120 owned asks for 180. Nothing is
    // deducted here; the kind receives the cost along with the offer.
    if (diamonds->OwnCount() < cost)
        return (void)UIController::Instance().PopupWin(
            CurrencyRecommendationPopUIArgs{PurchaseType::Diamond, cost - diamonds->OwnCount()});
    SpecialOfferKind::For(*offer)->ConfirmOnCard(*this, offer, cost);
}

// The reward comes from the offer's first line or, when it has no lines, from the first entry of
// `WeaponList` with a count of one.
void SpecialGoodsItem::OnWeaponBought(const Ref<PurchaseItem>& offer) {
    Events::Event_RefreshGift.Dispatch();
    Events::Event_OnBuySpecial.Dispatch();
    const List<Ref<PurchaseItemInfo>> lines = offer->itemInfo();
    if (!lines.IsEmpty()) {
        RewardTipController::AddReward(
            RewardTipController::RewardTipInfo::Of(*lines.First(), offer->SpecialDisCount, 0));
    } else if (!offer->WeaponList.IsEmpty()) {
        RewardTipController::AddReward({RewardTipController::RewardType::Weapon, 1, offer->WeaponList.First()});
    }
    RewardTipController::ShowRewardTip();
    MarkSold(offer);
}

// Completion of both the free claim and the money purchase; the product string isn't used.
void SpecialGoodsItem::onBuySuccess(std::string) {
    freeRenewal.Stop();
    Events::Event_OnBuySpecial.Dispatch();
    if (IsFree()) ShowFreeLook();
    MarkSold(m_purchaseItem);
}

// `SoldOut` must be set before `Refresh`, which would otherwise draw the offer as still for sale.
// The closing event comes after it, so listeners find the new state.
void SpecialGoodsItem::MarkSold(const Ref<PurchaseItem>& offer) {
    if (!offer) return;
    const int key = SpecialOfferKind::For(*offer)->SoldKey(*offer);
    SpeacialSystem::Instance().SaveSingleData(true, key, offer->SpecialDisCount);
    offer->SoldOut = true;
    // A purchase can end when the card already shows another offer; the sale is then saved without
    // repainting.
    if (offer == m_purchaseItem) Refresh(offer, {itemIndex});
    Events::Event_RefreshFreePurchaseTip.Dispatch();
}

}  // namespace game
