/*
 * Fills shop cards with an offer's title, amount, price and pictures, and starts the purchase when
 * the buy button is pressed. The owner's two-argument Refresh stores the offer, which the amount,
 * icon and buying code then read, so it has to run first. Subclasses let the base fill the card,
 * then overwrite the labels that differ. A click goes through OnClickBuyButton to BuyOffer, and a
 * success returns through onBuySuccess, where subclasses add their own event after the base's.
 */
#include "game/shop/ui/GoodsItems.h"

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/ui/FirstBuyPopWin.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIParts.h"

namespace game {

REGISTER_CLASS(GoodsItemBase);
REGISTER_CLASS(DiamondGoodsItem);
REGISTER_CLASS(GoldGoodsItem);
REGISTER_CLASS(PVPGoodsItem);
REGISTER_CLASS(SpecializationItem);
REGISTER_CLASS(CurrencyRecommendGoodsItem);
REGISTER_CLASS(FreeGoodsItem);
REGISTER_CLASS(FreeDiamondGoodsItem);

namespace {

constexpr Color kFreeButtonColor{0, 227 / 255.0f, 156 / 255.0f, 1};
// These four are compared with an offer's iapID to choose an illustration; no file is loaded by
// them.
constexpr char kLowDiamondArt[] = "21200007";
constexpr char kHighDiamondArt[] = "21200008";
constexpr char kLowGoldArt[] = "21100007";
constexpr char kHighGoldArt[] = "21100008";

/// The first "_" field of a talent text, as the amount of role points.
int64_t TalentAmount(const std::string& talent) {
    // Without an underscore, find gives npos and substr keeps the whole text, so "30_5" and "30"
    // both give 30. Text that does not parse counts as 0.
    return TryParseInt64(talent.substr(0, talent.find('_'))).value_or(0);
}

/// The first argument read as a truth, as the contents pass the first-purchase flag.
bool FirstArgIsFalse(const Args& args) {
    // No argument, or one of another type, counts as not false, so a pack shows its double only
    // when the caller explicitly passes a false value.
    if (args.IsEmpty()) return false;
    const Value& value = args[0];
    if (value.Is<bool>()) return !value.As<bool>();
    if (value.Is<int>()) return value.As<int>() == 0;
    if (value.Is<std::string>()) return !Util::ToBool(value.As<std::string>());
    return false;
}

using UIParts::SetActive;

}  // namespace

// GoodsItemBase

void GoodsItemBase::Describe(Fields& fields) {
    FIELDS(titleText, countText, discountObj, discountText, priceText, image, buyButton);
    // These may be unbound in a card's layout, so code that touches them has to check first.
    OPTIONAL_FIELDS(Tip, MoneyType, MidMoneyType);
}

// The member is virtual, so a press reaches the subclass's override.
void GoodsItemBase::Start() { buyButton->AddListener({this, &GoodsItemBase::OnClickBuyButton}); }

// Being free is decided by the offer's runtime type, not by its price. A card without an offer is
// not free.
bool GoodsItemBase::IsFree() const { return m_purchaseItem && m_purchaseItem.Is<FreeTimerPurchaseItem>(); }

// Needs a stored offer. Role points are read from the talent text; other offers use their first
// content line, or 0 if they have none.
int64_t GoodsItemBase::Amount() const {
    if (m_purchaseItem->type == PurchaseItemType::RolePoint) return TalentAmount(m_purchaseItem->Talent);
    const List<Ref<PurchaseItemInfo>> lines = m_purchaseItem->itemInfo();
    return lines.IsEmpty() ? 0 : lines.First()->count();
}

// The cast drops the fraction: a multiplier of 1.5 on 25 gives 37.5, shown as 37.
int64_t GoodsItemBase::MultipliedAmount() const {
    return static_cast<int64_t>(m_purchaseItem->SpecialDisCount * static_cast<float>(Amount()));
}

void GoodsItemBase::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args&) {
    // Stored before anything else because Amount, IsFree and LoadCurrencyIcon read the member, not
    // the parameter.
    m_purchaseItem = purchaseItem;
    purchaseItemType = purchaseItem->type;
    titleText->SetText(Tr(purchaseItem->nameIndex));
    countText->SetText(Util::SpiteDot(Amount()));
    discountObj->SetActive(purchaseItem->dicount != 0);
    discountText->SetText(Format("{0}%", purchaseItem->dicount * 100) + Tr("Equip031"));
    priceText->SetText(purchaseItem->IapPrice());
    if (!purchaseItem->icon.empty()) Util::LoadSprite(image, "UI/Gift/" + purchaseItem->icon);
    if (MoneyType) LoadCurrencyIcon();
    // Comes after the price was written, since ShowFree replaces that text.
    if (IsFree()) {
        ShowFree();
    } else {
        SetActive(Tip, false);
    }
}

// Called only when MoneyType is bound. The first content is compared with the player's own
// currency objects, and anything else leaves the current icon in place.
void GoodsItemBase::LoadCurrencyIcon() {
    const List<Ref<PurchaseItemInfo>> lines = m_purchaseItem->itemInfo();
    const Ref<IGoodObject> good = lines.IsEmpty() ? nullptr : lines.First()->item;
    const Player& player = *Player::player;
    std::string icon;
    if (good == Ref<IGoodObject>(player.diamond)) icon = "UI/Gift/Icon_diamond";
    if (good == Ref<IGoodObject>(player.gold)) icon = "UI/Gift/Icon_gold";
    if (good == Ref<IGoodObject>(player.pvpGold)) icon = "UI/Gift/JingJiBi_ICON";
    if (!icon.empty()) OnLoadIconPic(Assets::Load<Sprite>(icon));
    // Copies whatever MoneyType now shows, so both icons agree even when no currency matched or no
    // sprite was loaded.
    if (MidMoneyType) MidMoneyType->SetSprite(MoneyType->GetSprite());
}

void GoodsItemBase::OnLoadPic(const Ref<Sprite>& sprite) { image->SetSprite(sprite); }

void GoodsItemBase::OnLoadIconPic(const Ref<Sprite>& sprite) {
    if (!sprite) return;
    if (MidMoneyType) MidMoneyType->SetSprite(sprite);
    MoneyType->SetSprite(sprite);
    MoneyType->SetNativeSize();
}

void GoodsItemBase::ShowFree() {
    priceText->SetText(Tr("mall23"));
    buyButton->SetInteractable(true);
    if (const Ref<Image> face = buyButton->entity->Get<Image>()) face->color = kFreeButtonColor;
    SetActive(Tip, true);
}

void GoodsItemBase::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    // The window's refresh can reach a card that has not been given an offer yet.
    if (!m_purchaseItem) return;
    if (IsFree()) return ShowFree();
    priceText->SetText(m_purchaseItem->IapPrice());
}

void GoodsItemBase::OnClickBuyButton() { BuyOffer(); }

// A free offer takes only a success callback, while a paid one also reports failure. Both
// callbacks point to virtual members, so a subclass's onBuySuccess runs.
void GoodsItemBase::BuyOffer() {
    if (!m_purchaseItem) return;
    if (const Ref<FreeTimerPurchaseItem> free = m_purchaseItem.As<FreeTimerPurchaseItem>())
        return free->BuyFree(1, {this, &GoodsItemBase::onBuySuccess});
    m_purchaseItem->BuyIap(1, "Shop", {this, &GoodsItemBase::onBuySuccess}, {this, &GoodsItemBase::OnBuyFail});
}

void GoodsItemBase::onBuySuccess(std::string) {
    Events::Event_OnBuyCurrencyRecommendationPopUI.Dispatch();
    // Applies the free look again after the event's listeners have run.
    if (IsFree()) ShowFree();
}

// CurrencyPackItem

void CurrencyPackItem::Describe(Fields& fields) {
    GoodsItemBase::Describe(fields);
    FIELDS(oldCountText, DoubleCount, MidCount, newcountText);
}

void CurrencyPackItem::ShowDouble(bool isDouble) {
    DoubleCount->SetActive(isDouble);
    MidCount->SetActive(!isDouble);
}

std::string CurrencyPackItem::PlainAmount() const { return Util::SpiteDot(Amount()); }

// A false first argument means the pack was not bought before: the multiplied amount then appears
// beside the plain one.
void CurrencyPackItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    GoodsItemBase::Refresh(purchaseItem, args);
    const bool isDouble = FirstArgIsFalse(args);
    ShowDouble(isDouble);
    if (isDouble) {
        newcountText->SetText(Util::SpiteDot(MultipliedAmount()));
        oldCountText->SetText(PlainAmount());
    } else {
        countText->SetText(Util::SpiteDot(Amount()));
    }
}

// When the player does not go straight to the store, the click only opens the pop-up with this
// offer and starts no purchase itself.
void CurrencyPackItem::OnClickBuyButton() {
    if (FirstBuyPopWin::GoesStraightToStore()) return BuyOffer();
    PopWinCtrl::Instance().PopWinImmediately(FirstBuyPopWinArgs{m_purchaseItem});
}

// IllustratedPackItem

void IllustratedPackItem::Describe(Fields& fields) {
    CurrencyPackItem::Describe(fields);
    FIELDS(canvans, nameText, lowGiftObj, highGiftObj);
}

void IllustratedPackItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    CurrencyPackItem::Refresh(purchaseItem, args);
    nameText->SetText(Tr(purchaseItem->nameIndex));
    const auto [low, high] = IllustratedProducts();
    const std::string& product = purchaseItem->iapID;
    // The shared image gives way to an illustration. For diamonds, iapID "21200007" turns on
    // lowGiftObj and hides the other two.
    image->entity->SetActive(product != low && product != high);
    lowGiftObj->SetActive(product == low);
    highGiftObj->SetActive(product == high);
}

// DiamondGoodsItem

std::pair<std::string_view, std::string_view> DiamondGoodsItem::IllustratedProducts() const {
    return {kLowDiamondArt, kHighDiamondArt};
}

// Prints bare digits for the old amount of a doubled pack; the undoubled count still goes through
// SpiteDot.
std::string DiamondGoodsItem::PlainAmount() const { return std::to_string(Amount()); }

void DiamondGoodsItem::onBuySuccess(std::string sku) {
    GoodsItemBase::onBuySuccess(sku);
    // Written before Event_SwitchType goes out, so its listeners run with the flag already set.
    if (m_purchaseItem->FirstBuy) Player::player->Write(&PlayerData::DiamondFirstBuy, true);
    Events::Event_SwitchType.Dispatch(NewGiftType::Diamonds, -1);
}

// GoldGoodsItem

std::pair<std::string_view, std::string_view> GoldGoodsItem::IllustratedProducts() const {
    return {kLowGoldArt, kHighGoldArt};
}

void GoldGoodsItem::onBuySuccess(std::string sku) {
    GoodsItemBase::onBuySuccess(sku);
    if (m_purchaseItem->FirstBuy) Player::player->Write(&PlayerData::CashFirstBuy, true);
    Events::Event_SwitchType.Dispatch(NewGiftType::Coins, -1);
}

// PVPGoodsItem

void PVPGoodsItem::onBuySuccess(std::string sku) {
    GoodsItemBase::onBuySuccess(sku);
    Events::Event_SwitchType.Dispatch(NewGiftType::Special, -1);
}

// SpecializationItem

void SpecializationItem::Describe(Fields& fields) {
    GoodsItemBase::Describe(fields);
    FIELDS(oldCountText, DoubleCount, MidCount, newcountText);
}

// Never shows a double, whatever the arguments say. The count is read from the talent text even if
// the offer's type is not RolePoint, replacing what the base wrote.
void SpecializationItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    GoodsItemBase::Refresh(purchaseItem, args);
    DoubleCount->SetActive(false);
    MidCount->SetActive(true);
    countText->SetText(Util::SpiteDot(TalentAmount(purchaseItem->Talent)));
}

void SpecializationItem::onBuySuccess(std::string sku) {
    GoodsItemBase::onBuySuccess(sku);
    Events::Event_SwitchType.Dispatch(NewGiftType::Special, -1);
}

// CurrencyRecommendGoodsItem

void CurrencyRecommendGoodsItem::Describe(Fields& fields) {
    GoodsItemBase::Describe(fields);
    FIELDS(oldCountText, DoubleCount, MidCount, MidCountText);
}

void CurrencyRecommendGoodsItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    GoodsItemBase::Refresh(purchaseItem, args);
    const float factor = purchaseItem->SpecialDisCount;
    // The offer's multiplier decides here, not the arguments. Both 0 and 1 mean no bonus; 1.5 on
    // 100 puts 150 in countText and 100 in oldCountText.
    const bool isDouble = factor != 1 && factor != 0;
    DoubleCount->SetActive(isDouble);
    MidCount->SetActive(!isDouble);
    if (isDouble) {
        countText->SetText(Util::SpiteDot(MultipliedAmount()));
        oldCountText->SetText(Util::SpiteDot(Amount()));
    } else {
        MidCountText->SetText(Util::SpiteDot(Amount()));
    }
}

void CurrencyRecommendGoodsItem::OnLoadPic(const Ref<Sprite>& sprite) {
    GoodsItemBase::OnLoadPic(sprite);
    // The native size comes from the sprite, so this must follow the base call that sets it.
    image->SetNativeSize();
}

}  // namespace game
