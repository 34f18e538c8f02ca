/*
 * Keeps pools of energy that refill with time, and sells energy for gold or diamonds. Init first
 * adds what recovered since energyTime, then hooks the pool to the game's update, which about once
 * a second turns whole intervals passed into points. Changes to the value end in GetObjDirect,
 * which stores and announces them but sets no limit; ChangeEnergy checks the limits before calling
 * it. An EnergyGood takes its price first and then adds to the player's pool.
 */
#include "game/data/profile/EnergyValue.h"

#include "game/app/GameHooks.h"
#include "game/core/events/Events.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/time/TimerMgr.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/profile/DayCount.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/TalentTables.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game {
namespace {

constexpr int kLevelUpEnergy = 5;

/// What sets one kind of pool apart.
struct PoolKind {
    /// In the Stamina constants.
    std::string Constant::* secondsPerPoint;
    // The maximum before VIP or premium adds to it.
    std::string Constant::* baseMaximum;
    /// What a pool that was never used holds.
    int startingEnergy = 0;
    // Null, as in the third kind, means that changes are not written to the player's row from
    // here.
    int PlayerData::* valueColumn = nullptr;
    DateTime PlayerData::* timeColumn = nullptr;
};

// The number of the type is the index, so the rows must keep the order of energyType.
const PoolKind& KindOf(energyType type) {
    static const List<PoolKind> kinds = {
        {&Constant::value1, &Constant::value2, 0, &PlayerData::energyValue, &PlayerData::energyTime},
        {&Constant::value5, &Constant::value6, 6, &PlayerData::pvpEnergyValue, &PlayerData::pvpEnergyTime},
        {&Constant::value7, &Constant::value8, 10},
    };
    return kinds[static_cast<int>(type)];
}

// Anything but pvp gets the GVE perks, so callers deal with the campaign pool before they ask.
Ref<Constant> PremiumPerksOf(energyType type) {
    return Constant::Of(type == energyType::pvp ? ConstantGroup::PVPPremium : ConstantGroup::GVEPremium);
}

float ReductionBy(TalentName talent) {
    if (!Player::player->talent->CheckTalent(talent)) return 0;
    return Util::ToFloat(Table<Genius>().WithID(static_cast<int>(talent))->parameter);
}

// The id must name a row of GoodsData.
Ref<EnergyGood> GoodOf(const std::string& goodsID) {
    return New<EnergyGood>(*Table<GoodsData>().Where([&](const GoodsData& row) { return row.goodsID == goodsID; }));
}

DateTime ServerToday() { return TimeUtil::GetServerTimeNow().Date(); }

}  // namespace

EnergyGood::EnergyGood(const GoodsData& data) {
    goodsID = data.goodsID;
    purchases = Purchase::GetPurchase(data.cost_type, data.cost);
}

bool EnergyGood::BuyGood(PurchaseType type, int64_t count, energyType energytype) {
    const DataMgr::SaveScope saving;
    const Ref<EnergyValue> pool = Player::player->EnergyOf(energytype);
    // The campaign pool takes nothing beyond its maximum, so the price would be lost.
    if (energytype == energyType::pve && pool->energyValue >= pool->MaxEnergy()) return false;

    // A pvp purchase skips payment when its price in this currency is 0 or when a premium player
    // has a free one left today.
    if (energytype == energyType::pvp && (Purchase::PriceIn(purchases, type) == 0 || pool->PvpVipFree())) {
        pool->SavePvpVipFree();
    } else if (!Pay(type, {this, [=, this] { BuyGood(type, count, energytype); }})) {
        // Either the currency is not accepted or the balance is short. In the second case the
        // retry runs this whole method again, so the room in the pool is checked afresh after the
        // top-up.
        return false;
    }
    GetObjDirect(count, energytype);
    return true;
}

bool EnergyGood::BuyGood(PurchaseType type, int64_t count) {
    const DataMgr::SaveScope saving;
    if (!Pay(type, {this, [=, this] { BuyGood(type, count); }})) return false;
    GetObjDirect(count);
    return true;
}

bool EnergyGood::Pay(PurchaseType type, const Completion<>& retry) const {
    // Other currencies fail here without a prompt or a retry.
    if (type != PurchaseType::Gold && type != PurchaseType::Diamond) return false;
    return Player::player->CurrencyOf(type)->Spend(Purchase::PriceIn(purchases, type), retry);
}

void EnergyGood::GetObjDirect(int64_t count) { Player::player->energyValue->GetObjDirect(count); }

void EnergyGood::GetObjDirect(int64_t count, energyType energytype) {
    const Ref<EnergyValue> pool = Player::player->EnergyOf(energytype);
    // ChangeEnergy cuts a campaign gain at the maximum: 5 points with room for 3 add 3. The other
    // pools may go above theirs.
    if (energytype == energyType::pve) {
        pool->ChangeEnergy(static_cast<float>(count));
    } else {
        pool->GetObjDirect(count);
    }
}

EnergyValue::EnergyValue(int energy, DateTime time, energyType energytype) : energytype(energytype) {
    const Constant& stamina = *Constant::Of(ConstantGroup::Stamina);
    energyOne = GoodOf(stamina.value3);
    energyFull = GoodOf(stamina.value4);
    // These are the plain values. RecoveryTime and MaxEnergy apply the perks at each call, so a
    // perk gained or lost counts at once.
    recoveryTime = Util::ToInt(stamina.*KindOf(energytype).secondsPerPoint);
    MaxNotVIPEnergy = Util::ToInt(stamina.*KindOf(energytype).baseMaximum);
    Restore(energy, time);
}

void EnergyValue::Init() {
    RefreshTimerEnergy();
    GameHooks::OnGameUpdate += {this, &EnergyValue::OnUpdate};
    GameHooks::OnGameQuit += {this, &EnergyValue::OnGameQuit};
    OnEnergyChanged(energyValue);
}

void EnergyValue::OnGameQuit() {
    // The pool lives on in the profile's holders, but its save has closed.
    GameHooks::OnGameUpdate -= {this, &EnergyValue::OnUpdate};
    GameHooks::OnGameQuit -= {this, &EnergyValue::OnGameQuit};
}

void EnergyValue::Restore(int energy, DateTime time) {
    // Zero energy alone does not mark an unused pool, since one spent to nothing holds 0 too; the
    // minimum time tells them apart.
    energyValue = energy == 0 && time == DateTime::Min() ? KindOf(energytype).startingEnergy : energy;
    energyTime = time;
    OnEnergyChanged(energyValue);
}

int EnergyValue::MaxEnergy() const {
    Player& player = *Player::player;
    if (energytype == energyType::pve) return MaxNotVIPEnergy + (player.IsVip() ? Player::kVipEnergyBonus : 0);
    return MaxNotVIPEnergy + (player.CheckHavePVPPremium() ? Util::ToInt(PremiumPerksOf(energytype)->value1) : 0);
}

int EnergyValue::RecoveryTime() const {
    // A reduction of 0.25 on 300 seconds gives 225. A reduction of 1 or more leaves no positive
    // interval, and RefreshTimerEnergy then adds nothing.
    return TruncateToInt((1 - RecoveryReduction()) * static_cast<float>(recoveryTime));
}

// The two campaign talents add up. The other perks do not: premium comes first, and the check pass
// counts just for a pvp pool without premium.
float EnergyValue::RecoveryReduction() const {
    if (energytype == energyType::pve) {
        return Max(ReductionBy(TalentName::PhysicalTraining) + ReductionBy(TalentName::PhysicalTraining2), 0);
    }
    if (Player::player->CheckHavePVPPremium()) return Util::ToFloat(PremiumPerksOf(energytype)->value2);
    if (energytype == energyType::pvp && Player::player->HaveCheckPass()) {
        return Util::ToFloat(Constant::Of(ConstantGroup::Vip)->value6);
    }
    return 0;
}

// With 120 of 300 seconds passed this gives 180. It can drop to zero or below until the next
// refresh, and it is not const because asking may start the clock.
int EnergyValue::GetRemainSecondsToNext() { return RecoveryTime() - SecondsIntoInterval(); }

bool EnergyValue::ChangeEnergy(float count) {
    // The pool, the time of its recovery and whatever counts the change (a rank task of stamina spent) in one save.
    const DataMgr::SaveScope changing;
    const int room = MaxEnergy() - energyValue;
    if (count < 0) {
        // A spend is all or nothing: taking 5 from 3 changes nothing.
        if (static_cast<float>(energyValue) + count < 0) return false;
        // Recovery starts when the pool leaves its maximum. A pool already below it keeps its
        // running interval, or each spend would throw away the time already waited.
        if (room <= 0) SetEnergyTime(TimerMgr::GetNow());
        GetObjDirect(TruncateToInt(count));
    } else if (count > 0) {
        if (room == 0) return false;
        GetObjDirect(Min(TruncateToInt(count), room));
    }
    return true;
}

// Sets no bounds, so a caller that needs them must check first, as ChangeEnergy does.
void EnergyValue::GetObjDirect(int64_t count) {
    const DataMgr::SaveScope changing;
    const int amount = static_cast<int>(count);
    energyValue += amount;
    if (const auto column = KindOf(energytype).valueColumn) Player::player->Write(column, energyValue);
    OnEnergyChanged(energyValue);
    // An amount of 0 still announces the total but is not reported here as a change.
    if (amount != 0) OnEnergyChangedValue(amount);
    Events::Event_OnEnergyChanged.Dispatch(energyValue);
    Events::Event_OnEnergyChangedWithOffset.Dispatch(energyValue, amount, energytype);
}

// Bypasses ChangeEnergy, so a full pool gains the points as well and goes above its maximum.
void EnergyValue::LevelUpAddEnergy() { GetObjDirect(kLevelUpEnergy); }

// Trims a pool whose maximum has fallen: 130 held against 100 spends 30.
void EnergyValue::ChangeMaxEnergy() {
    const int excess = energyValue - MaxEnergy();
    if (excess > 0) ChangeEnergy(static_cast<float>(-excess));
}

void EnergyValue::RefreshTimerEnergy() {
    const int elapsed = SecondsIntoInterval();
    const int interval = RecoveryTime();
    if (interval <= 0) return;
    // With 650 seconds passed and an interval of 300 this gives 2 points, if there is room. A pool
    // at or above its maximum gets zero or less and is left alone.
    const int points = Min(elapsed / interval, MaxEnergy() - energyValue);
    if (points > 0) TimerAddEnergy(points);
}

void EnergyValue::OnUpdate() {
    if (energyValue >= MaxEnergy()) return;
    // Only paces the check. The points come from the clock, so a late or skipped frame loses none,
    // and unscaled time keeps it going while the game is slowed.
    tempTime += Time::UnscaledDelta();
    if (tempTime < 1) return;
    RefreshTimerEnergy();
    tempTime = 0;
}

int EnergyValue::SecondsIntoInterval() {
    // The minimum time means that no clock is running, so one starts now with nothing passed.
    if (energyTime == DateTime::Min()) energyTime = TimerMgr::GetNow();
    return TruncateToInt((TimerMgr::GetNow() - energyTime).TotalSeconds());
}

// The points go in first because the test for a full pool needs the new value. RefreshTimerEnergy
// has already limited them to the room left, so filling up lands exactly on the maximum and stops
// the clock.
void EnergyValue::TimerAddEnergy(int value) {
    GetObjDirect(value);
    // Moving on by whole intervals keeps the part of one that has already passed.
    SetEnergyTime(energyValue == MaxEnergy() ? DateTime::Min() : energyTime.AddSeconds(value * RecoveryTime()));
}

void EnergyValue::SetEnergyTime(DateTime time) {
    energyTime = time;
    if (const auto column = KindOf(energytype).timeColumn) Player::player->Write(column, time);
}

bool EnergyValue::PvpVipFree() const {
    if (!Player::player->CheckHavePVPPremium()) return false;
    const DayCount used = DayCount::Parse(Player::player->data->FreePvpEnergyVip);
    // A later day means that the clock was set back.
    if (used.day != ServerToday()) return used.day < ServerToday();
    // Reached only when the stored day is today. A count from an earlier day has lapsed and has
    // already returned true above.
    return used.count < Util::ToInt(Constant::Of(ConstantGroup::PVPPremium)->value3);
}

void EnergyValue::SavePvpVipFree() const {
    DayCount used = DayCount::Parse(Player::player->data->FreePvpEnergyVip);
    // A new day starts from 0, so yesterday's 3 becomes today's 1 after the increment. A stored
    // day later than today is kept and counted on, so turning the clock back brings no fresh
    // allowance.
    if (used.day < ServerToday()) used = {ServerToday()};
    ++used.count;
    Player::player->Write(&PlayerData::FreePvpEnergyVip, used.ToText());
}

}  // namespace game
