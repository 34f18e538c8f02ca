/*
 * Makes up the four prizes of a ring and adds the one that was won to the run's totals. `Draw`
 * chooses the mix by the ring's number, with amounts from the `Gamble` constants and weapons drawn
 * by weight, then fills up with coins and shuffles. `Bank` later takes one of these items and
 * turns a weapon the player already has into coins before counting it.
 */
#include "game/battle/kinds/gamble/GambleRewards.h"

#include "game/campaign/ChapterController.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/WeaponTables.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

using Type = GambleRewardItem::RewardType;
using Items = List<Ref<GambleRewardItem>>;

// Has to agree with `GambleTargetController::kTargets`, since a board's index is used to read the
// list made here.
constexpr int kTargets = 4;
constexpr int kWeaponRingInterval = 5;
// A multiple of the weapon interval too, so `Draw` tests it first: ring 5 offers one weapon, ring
// 25 the golden ones.
constexpr int kGoldenRingInterval = 25;

const Constant& Tuning() { return *Constant::Of(ConstantGroup::Gamble); }

int ChapterIndex() { return ChapterController::Instance().GetNearestChapter()->index; }

float Grown(const std::string& base, const std::string& growth, int ring) {
    // Growth is linear and starts after the first ring: a base of 100 with a growth of 0.1 gives
    // 100 at ring 1 and 200 at ring 11.
    return Util::ToFloat(base) * (Util::ToFloat(growth) * static_cast<float>(ring - 1) + 1);
}

Ref<GambleRewardItem> Money(Type type, float amount) {
    return New<GambleRewardItem>(static_cast<int64_t>(Round(amount)), type);
}

/// The last weapon when no weight is positive; empty for an empty pool.
Ref<WeaponData> DrawWeapon(const List<Ref<WeaponData>>& pool, int WeaponData::* weight) {
    int total = 0;
    for (const Ref<WeaponData>& weapon : pool) total += (*weapon).*weight;
    int draw = Random::Range(0, total);
    // Takes each weight off the draw until it falls below zero, which depends on visiting the pool
    // in order. With weights 2, 3 and 5, a draw of 4 goes to 2 and then -1, so the second weapon
    // is chosen.
    const Ref<WeaponData> drawn =
        pool.Find([&](const Ref<WeaponData>& weapon) { return (draw -= (*weapon).*weight) < 0; });
    return drawn || pool.IsEmpty() ? drawn : pool.Last();
}

Ref<GambleRewardItem> OrdinaryWeapon() {
    // Weapons of later chapters can appear: at chapter 3, a `value11` of 2 admits those unlocked
    // up to chapter 5.
    const int lastChapter = ChapterIndex() + Util::ToInt(Tuning().value11);
    const auto pool =
        Table<WeaponData>().WhereList([&](const WeaponData& row) { return row.unlock_chapter <= lastChapter; });
    const Ref<WeaponData> weapon = DrawWeapon(pool, &WeaponData::randomWeapon);
    return New<GambleRewardItem>(1, Type::Weapon, weapon ? weapon->weaponID : 0);
}

/// Different ones, and fewer than four when the table has no more.
Items GoldenWeapons() {
    auto pool = Table<WeaponData>().WhereList([](const WeaponData& row) { return row.goldRandomWeapon > 0; });
    Items weapons;
    while (weapons.Count() < kTargets && !pool.IsEmpty()) {
        const Ref<WeaponData> weapon = DrawWeapon(pool, &WeaponData::goldRandomWeapon);
        // Taken out of the pool so that the ring cannot offer it twice; the next draw adds up the
        // remaining weights.
        pool.Remove(weapon);
        weapons.Add(New<GambleRewardItem>(1, Type::Weapon, weapon->weaponID));
    }
    return weapons;
}

int64_t WorthInGold(const WeaponInfo& weapon) {
    if (weapon.purchases.IsEmpty()) return 1;
    // Only the first way to buy the weapon counts. A price of 300 with a factor of 10 is worth
    // 3000; no price, or one in another currency, is worth 1.
    const Purchase price = weapon.purchases.First();
    if (price.type != PurchaseType::Gold && price.type != PurchaseType::Diamond) return 1;
    const float factor = Util::ToFloat(price.type == PurchaseType::Gold ? Tuning().value9 : Tuning().value10);
    return static_cast<int64_t>(Round(static_cast<float>(price.price) * factor));
}

}  // namespace

RoundReward RoundReward::Draw(int ring) {
    // The gold doubles with each chapter, times 1 at chapter 1 and times 8 at chapter 4; the
    // diamonds below do not.
    const float gold = Grown(Tuning().value7, Tuning().value8, ring) * std::ldexp(1.0f, ChapterIndex() - 1);
    Items items;
    if (ring % kGoldenRingInterval == 0) {
        items = GoldenWeapons();
    } else {
        items = {Money(Type::Coin, gold), Money(Type::Diamond, Grown(Tuning().value3, Tuning().value4, ring)),
                 ring % kWeaponRingInterval == 0 ? OrdinaryWeapon() : New<GambleRewardItem>()};
    }
    while (items.Count() < kTargets) items.Add(Money(Type::Coin, gold));
    // The items were added in a fixed order, which would otherwise tie each kind of prize to the
    // same board.
    Random::Shuffle(items);
    return {items};
}

int CurrentReward::Bank(GambleRewardItem& item) {
    const Ref<WeaponInfo> weapon =
        item.rewardType == Type::Weapon ? WeaponSystem::Instance().GetWeapon(item.weaponId) : nullptr;
    // A weapon won earlier in this run counts as well, even when it is not owned yet.
    const bool isDuplicate = weapon && (weapon->IsOwned() || weaponIds.Contains(item.weaponId));
    if (isDuplicate) {
        // The item itself is changed, so the caller sees the coins, and the switch below counts it
        // as gold. The returned id still tells which weapon it was.
        item.rewardType = Type::Coin;
        item.count = WorthInGold(*weapon);
    }
    switch (item.rewardType) {
        case Type::Coin: gold += item.count; break;
        case Type::Diamond: diamond += item.count; break;
        case Type::PVPGold: pvpGold += item.count; break;
        case Type::Weapon: weaponIds.Add(item.weaponId); break;
        case Type::Empty: break;
    }
    return isDuplicate ? item.weaponId : 0;
}

}  // namespace game
