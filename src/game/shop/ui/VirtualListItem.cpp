/*
 * Binds one recycled cell to the goods it is given and runs the purchase that a press on its
 * button starts. InitItemByType resets the shared layers, price and button first, then hands over
 * to the currency drawing or to the SpecialOfferKind of the goods, so later steps can override
 * what earlier ones set. The type stored during binding decides which of the two buying paths a
 * press takes. A special offer's purchase carries its own reference to the goods, and Sold saves
 * the result but repaints the cell only while it still shows them.
 */
#include "game/shop/ui/VirtualListItem.h"

#include <cmath>

#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"
#include "game/shop/ui/FirstBuyPopWin.h"
#include "game/shop/ui/SpecialOfferKind.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(VirtualListItem);

namespace {

using TipType = RewardTipController::RewardType;
using ShopLook::FirstCount;
using ShopLook::FirstGood;
using ShopLook::Paint;
using ShopLook::SetText;
using ShopLook::Show;

constexpr Color kWhite{1, 1, 1, 1};
// Language key of the button text that replaces the price once goods are sold.
constexpr char kSoldKey[] = "mall_new07";
// The largest packs, which have illustrations of their own.
constexpr char kLowGold[] = "21100007";
constexpr char kHighGold[] = "21100008";
constexpr char kLowDiamond[] = "21200007";
constexpr char kHighDiamond[] = "21200008";
constexpr char kLowPvpGold[] = "21700005";
constexpr char kHighPvpGold[] = "21700006";

// An offer without goods must match no currency, so a null good fails before the comparison;
// otherwise two nulls would count as equal.
bool Is(const Ref<IGoodObject>& good, const Ref<IGoodObject>& currency) { return good && good == currency; }

// Looks at the first weapon only; an offer without weapons counts as not owned. SetBuyBtnSprite
// and BuySpecial both ask this, which keeps the grey button and the refused press in step.
bool FirstWeaponOwned(const PurchaseItem& goods) {
    return !goods.WeaponList.IsEmpty() && goods.WeaponList.First()->IsOwned();
}

std::string Thousands(int64_t value) { return Util::SpiteDot(static_cast<int>(value)); }

/// "{0}%", or the Turkish way round.
std::string PercentText(const std::string& number) {
    const bool isTurkish = LanguageController::Instance().currentLanguage == LanguageEnum::Turkish;
    // The trailing space of the Turkish form separates it from the word that DiscountText appends
    // directly: 25 gives "%25 " there and "25%" elsewhere.
    return Format(isTurkish ? "%{0} " : "{0}%", number);
}

/// (1 - 1/d) for a bonus above 1, (1 - d) for a discount; either way in percent.
std::string DiscountText(float factor) {
    // A bonus is restated as the share of the enlarged amount that comes free, cut to a whole
    // number: factor 2 gives 50, factor 1.5 gives 33. A discount keeps its decimals if it has
    // some: 0.75 gives 25. A factor of exactly 1 takes the second branch and gives 0.
    const std::string number =
        factor > 1 ? std::to_string(static_cast<int>((1 - 1 / factor) * 100)) : fmt::format("{:g}", (1 - factor) * 100);
    return PercentText(number) + Tr("Equip031");
}

}  // namespace

void VirtualListItem::Describe(Fields& fields) {
    FIELDS(diamondTopPointColor, diamondBottomPointColor, diamondtopBgColor, diamondbottomBgColor, countIcon,
           diamondLowGiftCanvas, diamondHightGiftCanvas, diamondBgAnimation, diamondOtherBg, goldLowGiftCanvas,
           goldHightGiftCanvas, areaText, WeaponText, countText, disCountText, regoinCountText, giftTopPointColor,
           giftBottomPointColor, giftTopColor, giftBottomColor, weaponImage, weaponMaskImage, typeIconImage,
           diamondImage, goldImage, pvpgoldImage, weaponCanvas, weaponMaskCanvas, giftTitleCanvans, weaponTitleCanvans,
           giftCountCanvans, giftAnimationCanvans, giftDisountCanvans, blackMask, greenBtnSprite, purpleBtnSprite,
           grayBtnSprite, buyBtn, topBg, bottomBg, btnPointImage, buyBtnIcon, iconImage, topPointImage,
           bottomPointImage, goodsIconImage, titleColor, purplePointColor, greenPointColor, grayPointColor, disColor,
           buyBtnText, titleText, diamondAndGoldText, diamondAndGoldCanvas, pvpgoldLowGiftCanvas,
           pvpgoldHightGiftCanvas, rect);
}

// Attached once per cell, not per binding: the handler reads purchaseItem when the press comes, so
// a re-bound cell needs no new listener.
void VirtualListItem::OnCreate() { buyBtn->AddListener({this, &VirtualListItem::OnClickButton}); }

void VirtualListItem::LoadInto(const Weak<Image>& image, const std::string& path) {
    OnLoadIconPic(Assets::Load<Sprite>(path), {image.Lock()});
}

void VirtualListItem::OnLoadIconPic(const Ref<Sprite>& sprite, const Args& args) {
    const Ref<Image> target = args.IsEmpty() ? nullptr : args[0].Or<Ref<Image>>(nullptr);
    // The target is null when the image is gone or the argument holds another type. A null sprite,
    // in contrast, is passed over silently and the image keeps the picture it had.
    if (!target) return GameDebug::LogError("A shop cell's picture came without a place to show it");
    if (sprite) target->SetSprite(sprite);
}

// Binding

void VirtualListItem::InitItemByType(const Ref<PurchaseItem>& goods, int group, int) {
    // Must come first: the steps below read the member, not the parameter.
    purchaseItem = goods;
    const bool isCurrency = group >= 1;
    // SetInfoShow tints the button's icon for the group and SetBtnPriceText may tint it again for
    // sold goods, so swapping the two would lose the sold tint.
    SetInfoShow(isCurrency);
    SetBtnPriceText();
    SetBuyBtnSprite();
    switch (group) {
        case 0: type = NewGiftType::Special; break;
        case 1: type = NewGiftType::Diamonds; break;
        case 2: type = NewGiftType::Coins; break;
        case 3: type = NewGiftType::PvpGold; break;
        // A group above 3 or below 0 stops here: type keeps its former value and no body is drawn,
        // though the common parts are already updated.
        default: return;
    }
    if (isCurrency) {
        ShowCurrency();
    } else {
        ShowSpecial();
    }
}

void VirtualListItem::SetInfoShow(bool isCurrency) {
    for (const Weak<CanvasGroup>* layer : {&diamondAndGoldCanvas, &diamondBgAnimation, &diamondOtherBg}) {
        Show(*layer, isCurrency);
    }
    // For a currency this turns on all six illustrations; ShowCurrency then narrows them to the
    // one of the product, or to none.
    for (const Weak<CanvasGroup>* layer : {&diamondLowGiftCanvas, &diamondHightGiftCanvas, &goldLowGiftCanvas,
                                           &goldHightGiftCanvas, &pvpgoldLowGiftCanvas, &pvpgoldHightGiftCanvas}) {
        Show(*layer, isCurrency);
    }
    for (const Weak<CanvasGroup>* layer :
         {&weaponCanvas, &giftTitleCanvans, &giftAnimationCanvans, &giftDisountCanvans}) {
        Show(*layer, !isCurrency);
    }
    // The special look's own layers, which it shows again where it needs them.
    if (isCurrency) {
        for (const Weak<CanvasGroup>* layer : {&weaponMaskCanvas, &weaponTitleCanvans, &giftCountCanvans})
            Show(*layer, false);
    }
    // Cleared on each binding because the mask may remain from sold goods. ShowSoldLook therefore
    // has to run after this.
    Show(blackMask, false);
    // Real money needs no currency sign on the button.
    if (buyBtnIcon) buyBtnIcon->entity->SetActive(purchaseItem->IsDiamondBuy);
    Paint(titleText, isCurrency ? titleColor : disColor);
    Paint(buyBtnIcon, isCurrency ? disColor : kWhite);
}

void VirtualListItem::SetBtnPriceText() {
    SetText(buyBtnText, purchaseItem->IapPrice());
    if (!purchaseItem->SoldOut) return;
    SetText(buyBtnText, Tr(kSoldKey));
    Paint(buyBtnIcon, disColor);
}

// Grey wins over the currency colours, so sold goods and an owned first weapon are tested first.
// Diamonds and gold turn green; the rest, arena coins included, keep the purple set at the start.
void VirtualListItem::SetBuyBtnSprite() {
    const Player& player = *Player::player;
    const Ref<IGoodObject> good = FirstGood(*purchaseItem);
    Ref<Sprite> sprite = purpleBtnSprite;
    Color point = purplePointColor;
    if (purchaseItem->SoldOut || FirstWeaponOwned(*purchaseItem)) {
        sprite = grayBtnSprite;
        point = grayPointColor;
    } else if (Is(good, player.diamond) || Is(good, player.gold)) {
        sprite = greenBtnSprite;
        point = greenPointColor;
    }
    if (const Ref<Image> face = buyBtn->entity->Get<Image>(); face && sprite) face->SetSprite(sprite);
    Paint(btnPointImage, point);
}

void VirtualListItem::ShowCurrency() {
    const Player& player = *Player::player;
    const PurchaseItem& goods = *purchaseItem;
    iconImage->entity->SetActive(true);
    SetText(titleText, Tr(goods.nameIndex));
    if (!goods.icon.empty()) LoadInto(iconImage, "UI/Gift/" + goods.icon);
    SetText(diamondAndGoldText, Util::SpiteDot(FirstCount(goods)));
    const Ref<IGoodObject> good = FirstGood(goods);
    if (Is(good, player.diamond)) LoadInto(goodsIconImage, "UI/Gift/Icon_diamond");
    if (Is(good, player.gold)) LoadInto(goodsIconImage, "UI/Gift/Icon_gold");
    // A cell is re-bound as the strip scrolls, so arena coins must not keep the badge of the gold before them.
    if (Is(good, player.pvpGold)) LoadInto(goodsIconImage, "UI/Gift/JingJiBi_ICON");
    Paint(topBg, diamondtopBgColor);
    Paint(bottomBg, diamondbottomBgColor);
    Paint(topPointImage, diamondTopPointColor);
    Paint(bottomPointImage, diamondBottomPointColor);

    const std::string& product = goods.iapID;
    const std::pair<const Weak<CanvasGroup>*, const char*> illustrations[] = {
        {&goldLowGiftCanvas, kLowGold},       {&goldHightGiftCanvas, kHighGold},
        {&diamondLowGiftCanvas, kLowDiamond}, {&diamondHightGiftCanvas, kHighDiamond},
        {&pvpgoldLowGiftCanvas, kLowPvpGold}, {&pvpgoldHightGiftCanvas, kHighPvpGold}};
    bool illustrated = false;
    // Each layer is set by an exact match of the product id, so at most one stays visible:
    // "21100008" leaves only goldHightGiftCanvas, and an id outside the table hides all six.
    for (const auto& [layer, id] : illustrations) {
        Show(*layer, product == id);
        illustrated = illustrated || product == id;
    }
    // White has to be set again without an illustration, since the former binding may have left
    // the icon tinted.
    Paint(iconImage, illustrated ? disColor : kWhite);

    // This badge follows the declared type of the goods, while goodsIconImage above follows the
    // first good they contain.
    if (goods.type == PurchaseItemType::Gold) LoadInto(countIcon, "UI/Gift/Icon_gold");
    if (goods.type == PurchaseItemType::Diamond) LoadInto(countIcon, "UI/Gift/Icon_diamond");
    if (goods.type == PurchaseItemType::pvpGold) LoadInto(countIcon, "UI/Gift/Icon_JingJiBi");
}

void VirtualListItem::ShowSpecial() {
    Paint(topBg, giftTopColor);
    Paint(bottomBg, giftBottomColor);
    Paint(topPointImage, giftTopPointColor);
    Paint(bottomPointImage, giftBottomPointColor);
    // ShowSpecialAmount comes after the kind, so the amount and discount texts it writes are the
    // final ones.
    SpecialOfferKind::For(*purchaseItem)->ShowInCell(*this);
    ShowSpecialAmount();
}

// Sets each layer in both directions. For a special offer SetInfoShow leaves the mask, weapon
// title and count layers alone, so they could still be in the state of the goods shown before.
void VirtualListItem::ShowArt(bool ownArt) {
    Show(weaponCanvas, ownArt);
    Show(weaponMaskCanvas, ownArt);
    Show(weaponTitleCanvans, ownArt);
    Show(giftCountCanvans, !ownArt);
    iconImage->entity->SetActive(!ownArt);
    SetText(titleText, ownArt ? "" : Tr(purchaseItem->nameIndex));
    Paint(buyBtnIcon, ownArt ? kWhite : disColor);
    Paint(iconImage, ownArt ? disColor : kWhite);
}

void VirtualListItem::ShowSpecialAmount() {
    const Player& player = *Player::player;
    const PurchaseItem& goods = *purchaseItem;
    const int64_t amount = SpecialOfferKind::For(goods)->CellAmount(goods);
    // The fraction is cut off, not rounded: an amount of 25 with factor 1.5 gives 37. The amount
    // without the factor goes to regoinCountText.
    const auto multiplied = static_cast<int64_t>(goods.SpecialDisCount * static_cast<float>(amount));
    SetText(countText, Thousands(multiplied));
    SetText(regoinCountText, Thousands(amount));
    SetText(disCountText, DiscountText(goods.SpecialDisCount));
    const Ref<IGoodObject> good = FirstGood(goods);
    // The texts above are written even if there is no good or no type image. A good that is none
    // of the three currencies leaves the icon as it is.
    if (!typeIconImage || !good) return;
    if (good == Ref<IGoodObject>(player.diamond)) typeIconImage->SetSprite(diamondImage);
    if (good == Ref<IGoodObject>(player.gold)) typeIconImage->SetSprite(goldImage);
    if (good == Ref<IGoodObject>(player.pvpGold)) typeIconImage->SetSprite(pvpgoldImage);
}

// Leaves the button's sprite alone: SetBuyBtnSprite has already chosen the grey one during binding
// if the goods are sold or their first weapon is owned.
void VirtualListItem::ShowSoldLook() {
    SetText(buyBtnText, Tr(kSoldKey));
    Show(blackMask, true);
    Paint(buyBtnIcon, disColor);
}

// Buying

int64_t VirtualListItem::DiamondCost(const PurchaseItem& goods) {
    return SpecialOfferKind::For(goods)->CellCost(goods);
}

void VirtualListItem::OnClickButton() {
    if (!purchaseItem) return;
    if (type == NewGiftType::Special) return BuySpecial();
    BuyCurrency();
}

void VirtualListItem::BuyCurrency() {
    // Either the store purchase starts at once, or the pop-up receives the goods and takes over;
    // on that second way this cell registers no callback.
    if (FirstBuyPopWin::GoesStraightToStore())
        return purchaseItem->BuyIap(1, "Shop", {this, &VirtualListItem::OnDiamondOrGoldBuySuccess});
    PopWinCtrl::Instance().PopWinImmediately(FirstBuyPopWinArgs{purchaseItem});
}

// Currency packs are not marked sold, unlike special offers: success only announces the event, and
// the sku is ignored.
void VirtualListItem::OnDiamondOrGoldBuySuccess(std::string) {
    Events::Event_OnBuyCurrencyRecommendationPopUI.Dispatch();
}

void VirtualListItem::BuySpecial() {
    // The local reference fixes the goods for the whole purchase, as the member may point to
    // others by the time the answer arrives.
    const Ref<PurchaseItem> goods = purchaseItem;
    if (goods->SoldOut || FirstWeaponOwned(*goods)) return;
    if (!goods->IsDiamondBuy)
        return goods->BuyIap(1, "Shop", {this, [this, goods](std::string) { OnGiftBuySuccess(goods); }});
    const int64_t cost = DiamondCost(*goods);
    const Ref<Diamond> diamonds = Player::player->diamond;
    // A balance equal to the cost is enough. A shortfall opens the recommendation with just the
    // missing part: a cost of 300 with 120 owned asks for 180.
    if (diamonds->OwnCount() < cost) {
        UIController::Instance().PopupWin(
            CurrencyRecommendationPopUIArgs{PurchaseType::Diamond, cost - diamonds->OwnCount()});
        return;
    }
    // The cost is handed on, so the confirmation works with the same figure that was checked
    // against the balance.
    SpecialOfferKind::For(*goods)->ConfirmInCell(*this, goods, cost);
}

void VirtualListItem::OnGiftBuySuccess(const Ref<PurchaseItem>& goods) {
    Events::Event_OnBuySpecial.Dispatch();
    Sold(goods);
}

void VirtualListItem::OnBuyWeaponSuccess(const Ref<PurchaseItem>& goods) {
    Events::Event_RefreshGift.Dispatch();
    Events::Event_OnBuySpecial.Dispatch();
    // The tip of the offer's first line, with its factor, which is the weapon.
    const List<Ref<PurchaseItemInfo>> lines = goods->itemInfo();
    if (!lines.IsEmpty()) {
        RewardTipController::AddReward(
            RewardTipController::RewardTipInfo::Of(*lines.First(), goods->SpecialDisCount, 0));
    } else if (!goods->WeaponList.IsEmpty()) {
        // Without lines the tip is built from the first weapon itself and carries no factor.
        RewardTipController::AddReward({TipType::Weapon, 1, goods->WeaponList.First()});
    }
    RewardTipController::ShowRewardTip();
    Sold(goods);
}

void VirtualListItem::OnBuyCardSucces(const Ref<PurchaseItem>& goods, int64_t cost) {
    Events::Event_RefreshGift.Dispatch();
    Events::Event_OnBuySpecial.Dispatch();
    // The pack is bought here, not by the caller. On false the method ends without a tip, and the
    // offer stays unsold.
    if (!goods->BuyCardPack(PurchaseType::Diamond, cost, goods->skillCardPage)) return;
    RewardTipController::AddReward({TipType::skillCard, goods->skillCardPage});
    RewardTipController::ShowRewardTip();
    Sold(goods);
}

void VirtualListItem::Sold(const Ref<PurchaseItem>& goods) {
    if (!goods) return;
    // The kind chooses the key, so an offer for one item can be stored under that item's id
    // instead of its own.
    SpeacialSystem::Instance().SaveSingleData(true, SpecialOfferKind::For(*goods)->SoldKey(*goods),
                                              goods->SpecialDisCount);
    // Set on the goods themselves, so a cell bound to them later draws them as sold and BuySpecial
    // refuses them, even if this cell has moved on.
    goods->SoldOut = true;
    // The cell may show other goods by now; then only the goods and their row change.
    if (goods == purchaseItem) {
        Show(blackMask, true);
        if (const Ref<Image> face = buyBtn->entity->Get<Image>(); face && grayBtnSprite) face->SetSprite(grayBtnSprite);
        Paint(btnPointImage, grayPointColor);
        SetText(buyBtnText, Tr(kSoldKey));
        Paint(buyBtnIcon, disColor);
    }
    Events::Event_RefreshFreePurchaseTip.Dispatch();
}

}  // namespace game
