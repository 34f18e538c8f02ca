/*
 * Draws the store's weapon offers, one special and one ordinary for each weapon type but None, and
 * tells which weapon is discounted and by what factor. UpdateDiscountWeaponInfo filters the
 * weapons, draws from them and writes weapon ID and discount to the preferences through
 * StoredOffer. The getters and StoredDiscount read them back from there, so the preferences are
 * the only state they share. The new offers must be stored before the weapons refresh their
 * discounts. The holiday list at the end is independent of the offers.
 */
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/util/Collections.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/WeaponTables.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

/// The special offer until the player owns it.
constexpr int kFirstSpecialOffer = 320101;
// Kept out of the special draw only; an ordinary offer can still fall on them.
constexpr std::array kNeverSpecialOffers{140103, 140213};

/// One of the day's offers, as the preferences keep it.
struct StoredOffer {
    std::string idKey;
    std::string discountKey;
    /// The WeaponOff row that its discount is drawn from.
    int discountRow;

    static StoredOffer Special() { return {"SpecialDiscountWeaponInfoID", "SpecialDiscountWeaponInfo", 1}; }
    static StoredOffer Ordinary(WeaponType type) {
        return {"NormalDiscountWeaponInfoID" + ToString(type), "NormalDiscountWeaponInfo" + ToString(type), 2};
    }

    int WeaponID() const { return LocalFileMgr::GetInt(idKey, -1); }

    // Without a weapon or a discount row, the offer is withdrawn by removing its ID alone. The old
    // discount stays behind unread, because StoredDiscount compares the ID first.
    void Set(const Ref<WeaponInfo>& weapon) const {
        const Ref<WeaponOff> discounts = Table<WeaponOff>().WithID(discountRow);
        if (!weapon || !discounts) {
            LocalFileMgr::RemoveKey(idKey);
            return;
        }
        LocalFileMgr::SetFLoat(discountKey, Util::Random(Util::ToFloatArray(discounts->off)));
        LocalFileMgr::SetInt(idKey, weapon->weaponID);
    }
};

bool MayBeOffered(const Ref<WeaponInfo>& weapon) {
    // Comparing with NoOwend also shuts out the states NoPrefab and Error, which a negated IsOwned
    // would let through.
    return weapon->owenState == OwnState::NoOwend && !weapon->IsSpanChapterWeapon() && weapon->specialObtain == 0 &&
           (weapon->member == 0 || Player::player->IsVip());
}

Ref<WeaponInfo> DrawSpecialOffer(const WeaponSystem::Weapons& candidates) {
    const int chapter = ChapterController::Instance().GetNearestChapter()->index;
    return Util::Random(candidates, [chapter](const Ref<WeaponInfo>& weapon) {
        return weapon->unlock_chapter == chapter && weapon->type != WeaponType::knife &&
               std::ranges::count(kNeverSpecialOffers, weapon->weaponID) == 0;
    });
}

}  // namespace

void WeaponSystem::UpdateDiscountWeaponInfo() {
    const Weapons candidates = weaponList.Where(MayBeOffered);
    const Ref<WeaponInfo> first = GetWeapon(kFirstSpecialOffer);
    // The first offer is tested for ownership alone and skips MayBeOffered.
    const Ref<WeaponInfo> special = first && !first->IsOwned() ? first : DrawSpecialOffer(candidates);
    StoredOffer::Special().Set(special);

    const int chapter = ChapterController::Instance().currentChapter->index;
    for (WeaponType type : EnumValues<WeaponType>()) {
        if (type == WeaponType::None) continue;
        StoredOffer::Ordinary(type).Set(Util::Random(candidates, [&](const Ref<WeaponInfo>& weapon) {
            // The special offer is drawn first so that it can be left out here; a weapon in both
            // offers would have two discounts. With current chapter 3, weapons qualify from unlock
            // chapter 4 on.
            return weapon->type == type && weapon != special && weapon->unlock_chapter > chapter;
        }));
    }
    RefreshAllWeaponDiscount();
}

void WeaponSystem::RefreshAllWeaponDiscount() const {
    for (const auto& weapon : weaponList) weapon->RefreshWeaponDiscount();
}

Ref<WeaponInfo> WeaponSystem::GetSpecialDiscountWeaponInfo() const {
    return GetWeapon(StoredOffer::Special().WeaponID());
}

Ref<WeaponInfo> WeaponSystem::GetNormalDiscountWeaponInfo(WeaponType type) const {
    return GetWeapon(StoredOffer::Ordinary(type).WeaponID());
}

std::optional<float> WeaponSystem::StoredDiscount(const WeaponInfo& weapon) {
    // An offer without a stored ID reads as -1 and so matches no regular weapon.
    for (const StoredOffer& offer : {StoredOffer::Ordinary(weapon.type), StoredOffer::Special()}) {
        if (offer.WeaponID() == weapon.weaponID) return LocalFileMgr::GetFloat(offer.discountKey);
    }
    return std::nullopt;
}

WeaponSystem::Weapons WeaponSystem::GetHaveHolidayWeapon(WeaponType type) const {
    const HolidaySystem& holidays = HolidaySystem::Instance();
    if (!holidays.isHoliday) return {};
    return weaponList.Where([&](const auto& weapon) {
        // The special page goes by the flag, whatever the weapon's type. The other pages leave
        // flagged weapons out, so none is listed twice.
        const bool onPage =
            type == WeaponType::Special ? weapon->isSpecialWeapon : weapon->type == type && !weapon->isSpecialWeapon;
        return onPage && weapon->holiday == holidays.runingDay.First();
    });
}

}  // namespace game
