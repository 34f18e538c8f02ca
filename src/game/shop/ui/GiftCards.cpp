/*
 * Fills the cards that sell gift packs and redraws them after a purchase. Each card's Refresh
 * hands the PurchaseItem to GoodsItemBase for the common parts, then searches the offer's lines
 * for gold, diamonds or a weapon and fills its own widgets from what it finds. The time left comes
 * from three sources: the pack card polls its push record in Update, the holiday card listens to a
 * named Clock, and the daily card listens to SpeacialSystem's timer. After a purchase the base
 * handler runs first and the shop events go out after it.
 */
#include "game/shop/ui/GiftCards.h"

#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/shop/OfferPopUps.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/ShopContents.h"
#include "game/ui/framework/UIParts.h"

namespace game {

REGISTER_CLASS(SetWeaponIconAndMask);
REGISTER_CLASS(GiftGoodsItem);
REGISTER_CLASS(HolidayGiftGoodItem);
REGISTER_CLASS(SuperSpecialGoodsItem);

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;

using UIParts::SetActive;

/// The first line whose good is exactly of that kind.
template <class Good>
Ref<PurchaseItemInfo> LineOf(const PurchaseItem& offer) {
    // With two lines of the same kind the first one wins. Null means the offer has no such line,
    // and callers use that to hide the matching part of a card.
    for (const Ref<PurchaseItemInfo>& line : offer.itemInfo()) {
        if (line->item.IsExactly<Good>()) return line;
    }
    return nullptr;
}

// Yields the weapon of the first line that holds one, or null when the offer has none.
Ref<WeaponInfo> FirstWeapon(const PurchaseItem& offer) {
    for (const Ref<PurchaseItemInfo>& line : offer.itemInfo()) {
        if (const Ref<WeaponInfo> weapon = line->item.As<WeaponInfo>()) return weapon;
    }
    return nullptr;
}

/// Shows a line's holder and its amount in the child "Text" (or another name) when the offer has that line.
void ShowLine(const Weak<Entity>& holder, const Ref<PurchaseItemInfo>& line, std::string_view child) {
    if (!holder) return;
    // The holder is switched before the line is tested, so a card drawn again for an offer without
    // this line hides the amount it showed before.
    holder->SetActive(static_cast<bool>(line));
    if (!line) return;
    if (const Ref<Entity> text = holder->Find(child)) {
        if (const Ref<Label> label = text->Get<Label>()) label->SetText(Util::SpiteDot(line->count()));
    }
}

}  // namespace

// SetWeaponIconAndMask

void SetWeaponIconAndMask::Describe(Fields& fields) {
    FIELDS(path, maskPath);
    OPTIONAL_FIELDS(rect, mask, icon);
}

void SetWeaponIconAndMask::Refresh(const std::string& name) {
    // The name replaces {0} in a path that content may override. With the default paths, a weapon
    // named X loads UI/Gift/weapon/X as its icon and UI/Gift/weapon/X_mask as its mask. Either
    // image may be left out of the content.
    if (icon) Util::LoadSprite(icon.Lock(), Format(path, name));
    if (mask) Util::LoadSprite(mask.Lock(), Format(maskPath, name));
}

// GiftGoodsItem

void GiftGoodsItem::Describe(Fields& fields) {
    GoodsItemBase::Describe(fields);
    FIELDS(weaponImage, weaponText, weaponNameObj, DiamondContent, GoldContent, DiamondImage_obj, GoldImage_obj,
           HeadFrameImage, HeadFrameImage_obj, Timer, timeText);
    OPTIONAL_FIELDS(ADImage, ADContent);
}

void GiftGoodsItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    purchaseItemType = purchaseItem->type;
    id = purchaseItem->ID;
    if (id == PurchaseSystem::kNoAdsPack && Player::player->data->UnAdVertising) entity->SetActive(false);
    GoodsItemBase::Refresh(purchaseItem, args);

    const PurchaseItem& offer = *purchaseItem;
    // Gold, diamonds, weapon and portrait are each switched on or off whether or not the offer has
    // them. One card can therefore show different offers in turn without keeping parts of the last
    // one.
    const Ref<PurchaseItemInfo> gold = LineOf<Gold>(offer);
    ShowLine(GoldContent, gold, "Text");
    SetActive(GoldImage_obj, static_cast<bool>(gold));
    const Ref<PurchaseItemInfo> diamonds = LineOf<Diamond>(offer);
    ShowLine(DiamondContent, diamonds, "Text");
    SetActive(DiamondImage_obj, static_cast<bool>(diamonds));

    const Ref<WeaponInfo> weapon = FirstWeapon(offer);
    weaponNameObj->SetActive(static_cast<bool>(weapon));
    weaponImage->entity->SetActive(static_cast<bool>(weapon));
    if (weapon) {
        weaponText->SetText(Tr(weapon->name));
        weaponImage->Refresh(weapon->name);
        if (weaponImage->rect) weaponImage->rect->SetAnchoredPosition({0, 0});
    }

    const Ref<PurchaseItemInfo> frame = LineOf<HeadFrame>(offer);
    HeadFrameImage_obj->SetActive(static_cast<bool>(frame));
    if (frame) Util::LoadSprite(HeadFrameImage.Lock(), "UI/Jibie/" + frame->item->Icon());

    // The countdown starts out hidden and without a record. Only a record whose end still lies
    // ahead turns it on, so a pack that was not pushed to the player shows no time and Update
    // returns at once.
    Timer->SetActive(false);
    playerGiftNumData = nullptr;
    const Ref<PlayerGiftNumData> record = PlayerGiftSystem::Instance().GetData(id);
    if (record && record->countDownTime > TimeUtil::GetLocalTimeNow()) {
        playerGiftNumData = record;
        Timer->SetActive(true);
    }
    SetActive(ADImage, offer.unAdvertising);
    SetActive(ADContent, offer.unAdvertising);
}

void GiftGoodsItem::Update() {
    if (!playerGiftNumData) return;
    const DateTime now = TimeUtil::GetLocalTimeNow();
    if (playerGiftNumData->countDownTime <= now) {
        entity->SetActive(false);
        // The record is dropped before the event goes out, so later updates stop at the first test
        // and one expiry sends the event once.
        playerGiftNumData = nullptr;
        Events::Event_RefreshGift.Dispatch();
        return;
    }
    // Shows whole days and the hours left over, and drops the rest. 93784 seconds give 93784 /
    // 86400 = 1 day and 7384 / 3600 = 2 hours; under an hour both numbers are 0.
    const auto seconds = static_cast<int64_t>((playerGiftNumData->countDownTime - now).TotalSeconds());
    timeText->SetText(Format("{0}{1}{2}{3}", seconds / kSecondsPerDay, Tr("Member10"),
                             seconds % kSecondsPerDay / kSecondsPerHour, Tr("mp28")));
}

void GiftGoodsItem::onBuySuccess(std::string sku) {
    // Lives until the method returns, so the base handler and the listeners of both events run
    // inside the scope.
    const DataMgr::SaveScope saving;
    GoodsItemBase::onBuySuccess(sku);
    Events::Event_SwitchType.Dispatch(NewGiftType::GigBag, -1);
    Events::Event_BuyGiftSuccess.Dispatch();
}

// HolidayGiftGoodItem

void HolidayGiftGoodItem::Describe(Fields& fields) {
    GoodsItemBase::Describe(fields);
    FIELDS(DiamondContent, GoldContent, WeaponImage, Timer, timeText, WeaponText);
}

void HolidayGiftGoodItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    purchaseItemType = purchaseItem->type;
    id = purchaseItem->ID;
    GoodsItemBase::Refresh(purchaseItem, args);
    const PurchaseItem& offer = *purchaseItem;
    ShowLine(GoldContent, LineOf<Gold>(offer), "count");
    ShowLine(DiamondContent, LineOf<Diamond>(offer), "count");
    if (const Ref<WeaponInfo> weapon = FirstWeapon(offer)) {
        WeaponText->SetText(Tr(weapon->name));
        WeaponImage->Refresh(weapon->name);
    }
    Timer->SetActive(true);
    // Leaves the old clock before looking up the new one. Otherwise a second Refresh would leave
    // the card subscribed twice, or still listening to another holiday's clock.
    if (listenedClock) listenedClock->OnClockRunning -= {this, &HolidayGiftGoodItem::OnHolidayRunning};
    // The holiday's name is part of the key, so each holiday has its own end time. If no clock is
    // found, nothing writes to timeText.
    listenedClock = Clock::Get(offer.holidayName + ConstKey::EndTimeName);
    if (listenedClock) listenedClock->OnClockRunning += {this, &HolidayGiftGoodItem::OnHolidayRunning};
}

void HolidayGiftGoodItem::OnHolidayRunning(double seconds) {
    timeText->SetText(Util::formatDateTimeToDay(seconds, false));
}

void HolidayGiftGoodItem::onBuySuccess(std::string sku) {
    const DataMgr::SaveScope saving;
    GoodsItemBase::onBuySuccess(sku);
    Events::Event_BuyGiftSuccess.Dispatch();
}

// SuperSpecialGoodsItem

void SuperSpecialGoodsItem::Describe(Fields& fields) {
    GoodsItemBase::Describe(fields);
    FIELDS(grayColor, greenColor, pointImage, DiamondImage, GoldImage, DiamondCount, GoldCount, Off, timeText,
           Disableimage, Enableimage, TextGroup, blackMask);
}

void SuperSpecialGoodsItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) {
    GoodsItemBase::Refresh(purchaseItem, args);
    priceText->SetText(purchaseItem->IapPrice());
    const bool soldOut = args.IsEmpty() || args[0].Or<bool>(true);
    const Ref<Image> face = buyButton->entity->Get<Image>();
    if (face) face->SetSprite(soldOut ? Disableimage : Enableimage);
    pointImage->color = soldOut ? grayColor : greenColor;
    blackMask->alpha = soldOut ? 1 : 0;
    buyButton->SetInteractable(!soldOut);
    // Replaces the price written at the top of the method, so it has to come after it.
    if (soldOut) priceText->SetText(Tr("mall_new07"));
    TextGroup->SetActive(!soldOut);

    const PurchaseItem& offer = *purchaseItem;
    if (const Ref<PurchaseItemInfo> gold = LineOf<Gold>(offer)) {
        SetGoldDiamondImage(PurchaseItemType::Gold, gold->count());
        GoldCount->SetText(Util::SpiteDot(gold->count()));
    }
    if (const Ref<PurchaseItemInfo> diamonds = LineOf<Diamond>(offer)) {
        SetGoldDiamondImage(PurchaseItemType::Diamond, diamonds->count());
        DiamondCount->SetText(Util::SpiteDot(diamonds->count()));
    }
    discountObj->SetActive(offer.dicount != 0);
    // The g format drops trailing zeros: 0.25 becomes 25% and 0.125 becomes 12.5%.
    Off->SetText(fmt::format("{:g}%", offer.dicount * 100) + Tr("Equip031"));

    const Ref<game::Timer> daily = SpeacialSystem::Instance().remainTimer;
    if (daily) {
        // Unsubscribing first keeps a single subscription however often the card is refreshed.
        daily->OnUpdate -= {this, &SuperSpecialGoodsItem::UpdateTime};
        daily->OnUpdate += {this, &SuperSpecialGoodsItem::UpdateTime};
    }
    // Writes the time at once instead of waiting for the timer's next update, and also covers the
    // case without a timer, which counts as 0 left.
    UpdateTime();
}

void SuperSpecialGoodsItem::SetGoldDiamondImage(PurchaseItemType type, int64_t count) {
    const Ref<PurchaseItem> pack = SpecialPopWin::PictureOffer(type, count);
    // Without a matching pack the image keeps the sprite it has.
    if (!pack) return;
    const Weak<Image>& target = type == PurchaseItemType::Gold ? GoldImage : DiamondImage;
    Util::LoadSprite(target.Lock(), "UI/Gift/" + pack->icon);
}

void SuperSpecialGoodsItem::UpdateTime() {
    const Ref<game::Timer> daily = SpeacialSystem::Instance().remainTimer;
    timeText->SetText(CountdownText(daily ? daily->RemainTime() : 0));
}

void SuperSpecialGoodsItem::onBuySuccess(std::string sku) {
    const DataMgr::SaveScope saving;
    GoodsItemBase::onBuySuccess(sku);
    Events::Event_SwitchType.Dispatch(NewGiftType::Packages, -1);
    Events::Event_BuyGiftSuccess.Dispatch();
    // Comes after the base handler and the events, and reads the sold-out state from the profile
    // instead of assuming it, so the card shows what the purchase has left there.
    Refresh(m_purchaseItem, {Player::player->data->SpecialGiftSoldOut});
}

}  // namespace game
