/*
 * Draws the shop's set of special offers once a day, stores it, and rebuilds it at later starts.
 * Init fills the pool of packs, then CheckFlash compares the clock with the saved time of the next
 * set: Flash draws a new one, GetSqlData restores the old one. Both paths fill `itemDataArray`,
 * whose order is also the key of the stored rows, and share SetWeaponItemData for weapons. Packs
 * come from `GoldAndDiamonditems`, which shrinks with each draw and so has to be refilled before a
 * new set. Purchases are recorded in the stored rows through SaveSingleData.
 */
#include "game/shop/SpeacialSystem.h"

#include <cmath>

#include "game/campaign/ChapterController.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/IGameGood.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/gve/GameData.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/shop/ShopRandom.h"

namespace game {
namespace {

// Flash fills the set up to this number and SaveSet stores no more than this, even when card packs
// have pushed the set past it.
constexpr int kSetSize = 6;
constexpr int kTurnHour = 5;
// Card packs join the daily set only once this mission is complete.
constexpr int kCardPackMission = 200101;
// Skipped in the ordinary CompositeArch pick only; FindVIPWeapon does not check it.
constexpr int kExcludedBow = 140213;
// Compared with iapID, not with ID.
constexpr std::array kCardGifts{"23600003", "23600004"};
constexpr float kFallbackTimerSeconds = 60;

/// The next 05:00 after `now`.
DateTime NextTurn(DateTime now) {
    const DateTime today = now.Date().AddHours(kTurnHour);
    // Exactly 05:00 counts as already turned: 04:59 gives today's 05:00, while 05:00 gives
    // tomorrow's. The result therefore lies after `now`, and a set drawn on the hour does not
    // expire at once.
    return now >= today ? today.AddDays(1) : today;
}

float DiscountOf(ConstantGroup group) {
    const Ref<Constant> range = Constant::Of(group);
    // Without a configured range the factor is 1.
    if (!range) return 1;
    return SpeacialSystem::GetDisCount(Util::ToFloat(range->value1), Util::ToFloat(range->value2));
}

float ItemDiscount() { return DiscountOf(ConstantGroup::SpecialOffers); }
float PackDiscount() { return DiscountOf(ConstantGroup::CurrencyOffers); }

Ref<Chapter> Nearest() { return ChapterController::Instance().GetNearestChapter(); }

List<Ref<WeaponInfo>> ChapterWeapons() {
    const Ref<Chapter> chapter = Nearest();
    // Weapons are matched by the chapter's index, not its chapterID; with no nearest chapter,
    // those of index 1 are used.
    const int index = chapter ? chapter->index : 1;
    return WeaponSystem::Instance().weaponList.Where(
        [index](const Ref<WeaponInfo>& weapon) { return weapon->unlock_chapter == index; });
}

/// An offer made up for something that the offer table does not list.
Ref<PurchaseItem> MadeUpOffer(PurchaseItemType type, std::string name, std::string icon) {
    // Gives only what the kinds have in common. RestoreRow then fills in the field that names the
    // piece, seal or talent.
    const Ref<PurchaseItemData> row = New<PurchaseItemData>();
    row->type = type;
    row->nameIndex = std::move(name);
    row->iconPath = std::move(icon);
    row->isOffer = true;
    row->isShow = 1;
    return New<PurchaseItem>(row);
}

}  // namespace

float SpeacialSystem::GetDisCount(float min, float max) {
    // Works in whole tenths, with both ends included: 0.5 and 0.8 become 5 and 8, Range(5, 9)
    // draws 5 to 8, and the result is 0.5, 0.6, 0.7 or 0.8. Finer values are cut off, so 0.75
    // counts as 0.7. A maximum below the minimum gives the minimum.
    const int low = static_cast<int>(std::floor(min * 10));
    const int high = static_cast<int>(std::floor(max * 10));
    return static_cast<float>(ShopRandom::Range(low, std::max(low, high) + 1)) / 10;
}

void SpeacialSystem::Init(const Ref<AsyncLoadProcess>& process) {
    FillPool();
    CheckFlash();
    // Flash may have started a timer already; SetTimer disposes of the old one, so only one is
    // left running.
    SetTimer();
    process->SetComplete();
}

void SpeacialSystem::FillPool() {
    GoldAndDiamonditems = PurchaseSystem::Instance().GetPurchaseItemsWithSpecialRecommond();
}

void SpeacialSystem::CheckFlash() {
    FlashTime = Player::player->data->SpecialFlashTime;
    // The pop-up and the ad tab's red dot are raised only when a new set is drawn, not when the
    // saved one is restored.
    if (DateTime::Now() > FlashTime) {
        SpeacialSystem::isPopSpecial = true;
        ShopAdRewardSystem::isClickShopAdFreeRedDot = true;
        Flash();
    } else {
        GetSqlData();
    }
}

void SpeacialSystem::Flash() {
    // The day's set, its super gift and the time of the next set are saved together.
    const DataMgr::SaveScope flashing;
    itemDataArray.Clear();
    weaponInfoArray.Clear();
    // Drawing takes packs out of the pool, so it is refilled here; otherwise a later draw would
    // find only what the last one left.
    FillPool();
    FindWeapon();
    FindVIPWeapon();
    SetSuperSpecialGift();
    if (ChapterController::Instance().IsMissionComplete(kCardPackMission)) AddCardPacks();
    // The earlier steps decide how many packs are needed: three offers from FindWeapon, one from
    // FindVIPWeapon and one card pack leave room for one. When no pack can be drawn the set stays
    // shorter, and the break keeps the loop from running forever.
    while (itemDataArray.Count() < kSetSize) {
        const Ref<PurchaseItem> pack = SetSpecialDiamond();
        if (!pack) break;
        itemDataArray.Add(pack);
    }
    FlashTime = NextTurn(DateTime::Now());
    Player::player->SetSpeacialFlashTime(FlashTime);
    SetTimer();
    SaveSet();
    // Listeners are told last, when the set, its next time and the stored rows agree.
    Events::Event_SpecialGiftFalsh.Dispatch();
}

void SpeacialSystem::FindWeapon() {
    const List<Ref<WeaponInfo>> weapons = ChapterWeapons();
    const auto first = [&](auto test) {
        // Ordinary picks take weapons with `member` 0; those with 1 are left to FindVIPWeapon.
        return weapons.Find([&](const Ref<WeaponInfo>& weapon) { return weapon->member == 0 && test(*weapon); });
    };
    const Ref<WeaponInfo> picks[] = {
        first([](const WeaponInfo& weapon) { return weapon.type == WeaponType::HandArch; }),
        first([](const WeaponInfo& weapon) { return weapon.type == WeaponType::Hidden; }),
        first([](const WeaponInfo& weapon) {
            // The offer is sold for diamonds, so a weapon of this type without a diamond price is
            // passed over.
            return weapon.type == WeaponType::CompositeArch && weapon.weaponID != kExcludedBow &&
                   Purchase::FindPrice(weapon.purchases, PurchaseType::Diamond).has_value();
        }),
    };
    for (const Ref<WeaponInfo>& weapon : picks) {
        const Ref<PurchaseItem> offer = weapon && !weapon->IsOwned() ? SetWeaponItemData(weapon) : nullptr;
        // A weapon that is missing or already owned gives its place to a pack. The pack is drawn
        // only in that case, because each draw uses up the pool.
        const Ref<PurchaseItem> chosen = offer ? offer : SetSpecialDiamond();
        if (chosen) itemDataArray.Add(chosen);
    }
}

void SpeacialSystem::FindVIPWeapon() {
    const Ref<WeaponInfo> weapon = ChapterWeapons().Find([](const Ref<WeaponInfo>& candidate) {
        return candidate->type == WeaponType::CompositeArch && candidate->member == 1;
    });
    Ref<PurchaseItem> offer;
    if (weapon && Player::player->IsVip() && !weapon->IsOwned()) {
        offer = SetWeaponItemData(weapon);
        // SetWeaponItemData marks its offers as Weapon, so the type is changed afterwards. SaveSet
        // stores it, and RestoreRow keeps the two kinds apart by it.
        if (offer) offer->SpecialType = static_cast<int>(SpecialType::VipWeapon);
    }
    if (!offer) offer = SetSpecialDiamond();
    if (offer && offer->isShow) itemDataArray.Add(offer);
}

void SpeacialSystem::SetSuperSpecialGift() {
    const List<Ref<PurchaseItem>> gifts =
        PurchaseSystem::Instance().GetPurchaseItems(PurchaseItemType::SuperSpecialGift);
    if (gifts.IsEmpty()) return GameDebug::LogError("The shop has no super gift");
    const int current = Player::player->data->SpecialGiftID;
    // Gifts take turns: with three of them, the one at index 2 is followed by (2 + 1) % 3 = 0, the
    // first. An id no longer in the list also starts again at the first, and a single gift follows
    // itself.
    const int index = gifts.FindIndex([current](const Ref<PurchaseItem>& gift) { return gift->ID == current; });
    const Ref<PurchaseItem> next = index < 0 ? gifts.First() : gifts[(index + 1) % gifts.Count()];
    Player::player->SetSpeacialGiftID(next->ID);
}

void SpeacialSystem::AddCardPacks() {
    List<Ref<PurchaseItem>> packs = PurchaseSystem::Instance()
                                        .GetPurchaseItems(PurchaseItemType::SkillCard)
                                        .Where([](const Ref<PurchaseItem>& item) { return item->costDiamond > 0; });
    for (const Ref<PurchaseItem>& master : packs) {
        // The copy takes the discount, the type and the diamond price flag, so the shop's own card
        // pack keeps its normal terms.
        const Ref<PurchaseItem> pack = master->Clone();
        pack->SpecialType = static_cast<int>(SpecialType::SkillCard);
        pack->IsDiamondBuy = true;
        pack->isShow = true;
        pack->SpecialDisCount = ItemDiscount();
        itemDataArray.Add(pack);
    }
    // These gifts are put back on sale in the shop's main list; they are not added to the day's
    // set.
    for (const Ref<PurchaseItem>& item : PurchaseSystem::Instance().itemList) {
        if (std::ranges::find(kCardGifts, item->iapID) != kCardGifts.end()) item->SoldOut = false;
    }
}

Ref<PurchaseItem> SpeacialSystem::SetWeaponItemData(const Ref<WeaponInfo>& weapon) {
    const std::string id = std::to_string(weapon->weaponID);
    // A weapon that the shop lists as an offer keeps that offer's settings through a copy; for
    // others a row is built from the weapon itself. Price, discount, type and sold state are then
    // set the same way for both.
    const Ref<PurchaseItem> master = PurchaseSystem::Instance().itemList.Find(
        [&](const Ref<PurchaseItem>& item) { return item->m_data->weapon == id && item->isOffer; });
    Ref<PurchaseItem> offer;
    if (master) {
        offer = master->Clone();
    } else {
        const Ref<PurchaseItemData> row = New<PurchaseItemData>();
        row->type = PurchaseItemType::Special;
        row->weapon = id;
        row->iconPath = "weapon/" + weapon->name;
        row->nameIndex = weapon->name;
        row->isShow = 1;
        offer = New<PurchaseItem>(row);
    }
    offer->IsDiamondBuy = true;
    offer->DiamondPrice = static_cast<int>(Purchase::PriceIn(weapon->purchases, PurchaseType::Diamond));
    offer->SpecialDisCount = ItemDiscount();
    offer->SpecialType = static_cast<int>(SpecialType::Weapon);
    // The copied offer may have been sold, so the state is cleared. RestoreRow puts the saved one
    // back afterwards.
    offer->SoldOut = false;
    // Holds weapons only, so its positions do not match those of `itemDataArray`.
    weaponInfoArray.Add(weapon);
    return offer;
}

Ref<PurchaseItem> SpeacialSystem::SetSpecialDiamond() {
    // A free offer is paid by an advertisement, so it is never sold at a discount.
    for (int draw = 0; draw < 2 && !GoldAndDiamonditems.IsEmpty(); ++draw) {
        const int index = ShopRandom::Range(0, GoldAndDiamonditems.Count());
        // Taking the pack out keeps it from being drawn twice for one set. A free offer is taken
        // out as well and costs one of the two draws, so two are enough while the pool holds at
        // most one free offer and some other pack.
        const Ref<PurchaseItem> pack = GoldAndDiamonditems.TakeAt(index);
        if (pack.Is<FreeTimerPurchaseItem>()) continue;
        pack->SpecialType = static_cast<int>(SpecialType::Gift);
        pack->SpecialDisCount = PackDiscount();
        pack->SoldOut = false;
        return pack;
    }
    GameDebug::LogError("The special offers have run out of packs");
    return nullptr;
}

void SpeacialSystem::SaveSet() {
    SqlService<SpeacialData>& table = Table<SpeacialData>();
    for (int index = 0; index < std::min(kSetSize, itemDataArray.Count()); ++index) {
        const PurchaseItem& offer = *itemDataArray[index];
        const bool isWeapon = offer.SpecialType == static_cast<int>(SpecialType::Weapon) ||
                              offer.SpecialType == static_cast<int>(SpecialType::VipWeapon);
        // Weapon offers store the weapon's id and others the offer's own, since an offer built by
        // SetWeaponItemData is not in the shop's list to be found again. RestoreRow chooses its
        // lookup by the type, and SaveSingleData has to be given the same id.
        const int giftID = isWeapon && !offer.WeaponList.IsEmpty() ? offer.WeaponList.First()->weaponID : offer.ID;
        // The slot number is the key, so a new set overwrites the old rows in place.
        table.Upsert([index](const SpeacialData& row) { return row.index == index; },
                     [&](SpeacialData& row) {
                         row.index = index;
                         row.Type = static_cast<SpecialType>(offer.SpecialType);
                         row.GiftID = giftID;
                         row.discount = offer.SpecialDisCount;
                         row.isbuy = offer.SoldOut;
                         row.DiamondPrice = offer.DiamondPrice;
                         row.itemCount = offer.countDown;
                     });
    }
}

void SpeacialSystem::GetSqlData() {
    itemDataArray.Clear();
    weaponInfoArray.Clear();
    SqlService<SpeacialData>& table = Table<SpeacialData>();
    for (int index = 0; index < table.GetTableLength(); ++index) {
        // Going by slot number gives the offers back in the order in which they were saved. A slot
        // without a row, or one whose item can no longer be found, is left out, and the later
        // offers move up.
        const Ref<SpeacialData> row = table.Where([index](const SpeacialData& slot) { return slot.index == index; });
        if (!row) continue;
        if (const Ref<PurchaseItem> offer = RestoreRow(*row)) itemDataArray.Add(offer);
    }
}

Ref<PurchaseItem> SpeacialSystem::RestoreRow(const SpeacialData& row) {
    Ref<PurchaseItem> offer;
    switch (row.Type) {
        case SpecialType::Weapon:
        case SpecialType::VipWeapon: {
            const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(row.GiftID);
            if (!weapon) return nullptr;
            // This also draws a new discount and marks the offer unsold; both are replaced by the
            // saved values before the offer is returned.
            offer = SetWeaponItemData(weapon);
            break;
        }
        case SpecialType::Equipment: {
            const Ref<EquipmentInfo> piece = EquipmentSystem::Instance().GetEquipmentInfo(row.GiftID);
            if (!piece) return nullptr;
            offer = MadeUpOffer(PurchaseItemType::Equipment, piece->name, piece->icon);
            offer->m_data->equipment = std::to_string(row.GiftID);
            break;
        }
        case SpecialType::Seal: {
            const Ref<SealInfo> seal = SealSystem::Instance().GetSealInfo(row.GiftID);
            if (!seal) return nullptr;
            offer = MadeUpOffer(PurchaseItemType::SealChest, seal->Data->name, seal->Data->icon);
            offer->m_data->Seal = std::to_string(row.GiftID);
            break;
        }
        case SpecialType::talent:
            offer = MadeUpOffer(PurchaseItemType::RolePoint, "", "");
            offer->m_data->Talent = std::to_string(row.GiftID);
            // For a talent the stored count is the amount sold, which BuyItem passes on with the
            // talent's id.
            offer->countDown = row.itemCount;
            break;
        default:
            // Gifts and card packs are stored under their offer id and come from the shop's list.
            // An id that the list lacks drops the row.
            offer = PurchaseSystem::Instance().GetPurchaseItems(row.GiftID);
            if (!offer) return nullptr;
            break;
    }
    switch (row.Type) {
        case SpecialType::Weapon:
        case SpecialType::VipWeapon: offer->SpecialType = static_cast<int>(row.Type); break;
        case SpecialType::Equipment:
        case SpecialType::Seal:
        case SpecialType::talent:
            offer->SpecialType = static_cast<int>(row.Type);
            offer->IsDiamondBuy = true;
            // Made-up offers have no other source for their price, so the saved one is used.
            // Weapons keep the price that SetWeaponItemData has just read from the weapon.
            offer->DiamondPrice = row.DiamondPrice;
            break;
        case SpecialType::SkillCard:
            offer->SpecialType = static_cast<int>(SpecialType::SkillCard);
            offer->IsDiamondBuy = true;
            break;
        default: offer->SpecialType = static_cast<int>(SpecialType::Gift); break;
    }
    offer->SpecialDisCount = static_cast<float>(row.discount);
    offer->SoldOut = row.isbuy;
    return offer;
}

// Looks at the first offer alone, so the order in which Flash adds offers matters here. An empty
// set gives false.
bool SpeacialSystem::HaveFreePurchase() const { return !itemDataArray.IsEmpty() && !itemDataArray.First()->SoldOut; }

bool SpeacialSystem::BuyItem(const SpecialItemSale& sale, const Completion<>& sold) {
    const DataMgr::SaveScope saving;
    // Pays and hands over in one step and answers whether both happened. Types without a case,
    // such as weapons and gifts, give false, so `sold` is not called for them.
    const auto deliver = [&sale] {
        switch (sale.type) {
            case SpecialType::Equipment: return sale.equipment && sale.equipment->BuyGood(sale.currency, sale.price);
            case SpecialType::Seal: return sale.seal && sale.seal->BuyGood(sale.currency, sale.price);
            case SpecialType::talent: {
                // The talent is checked before the price is taken, so nothing is spent when there
                // is nothing to give, and a failed Spend gives nothing.
                if (!sale.talent || !Player::player->CurrencyOf(sale.currency)->Spend(sale.price)) return false;
                Completion<> noWindow;
                // Talent id and amount travel as one text: id 3 with a count of 5 becomes "3_5".
                Util::GetReward(CheakPassRewardType::talent,
                                sale.talent->Talent + "_" + std::to_string(sale.talent->countDown), false, noWindow,
                                true);
                return true;
            }
            default: return false;
        }
    };
    if (!deliver()) return false;
    // Runs only after a successful delivery and inside the same save scope, so what it records is
    // saved along with the purchase.
    sold();
    return true;
}

void SpeacialSystem::SaveSingleData(bool SoldOut, int GiftID, float discount) {
    SqlService<SpeacialData>& table = Table<SpeacialData>();
    const Ref<SpeacialData> row = table.Where([GiftID](const SpeacialData& slot) { return slot.GiftID == GiftID; });
    // The set keeps six offers; anything past them was never stored.
    if (!row) return;
    row->isbuy = SoldOut;
    // A discount of 1 means that the stored one stays.
    if (discount != 1) row->discount = discount;
    table.Update(row);
}

Ref<PurchaseItem> SpeacialSystem::GetSuperSpecialGift() const {
    return PurchaseSystem::Instance().GetPurchaseItems(Player::player->data->SpecialGiftID);
}

void SpeacialSystem::SetTimer() {
    // Without this the earlier timer would still fire, and OnNewDay would run twice.
    if (remainTimer) remainTimer->Dispose();
    const DateTime now = DateTime::Now();
    // The extra second carries the timer past the turn, because CheckFlash asks for a time later
    // than FlashTime, not equal to it. At 04:00 it runs for 3601 seconds.
    double seconds = (NextTurn(now) - now).TotalSeconds() + 1;
    if (seconds <= 0) seconds = kFallbackTimerSeconds;
    remainTimer = New<Timer>(static_cast<float>(seconds));
    remainTimer->SetUpdate(false);
    remainTimer->OnComplete += {this, &SpeacialSystem::OnNewDay};
    remainTimer->Start();
}

void SpeacialSystem::OnNewDay() {
    // The next day's timer is started before the listeners are called. No set is drawn here; that
    // is done by Flash, which CheckFlash calls.
    SetTimer();
    onTimerUpdateDay();
}

// Hands out the same flag that CheckFlash sets, so a change through either name is seen by both.
bool& GameData::isPopSpecial() { return SpeacialSystem::isPopSpecial; }

}  // namespace game
