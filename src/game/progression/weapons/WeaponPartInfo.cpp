/*
 * Runs the upgrade to one part level, from payment through the wait to the grant. Update takes the
 * price, then either grants at once or lets RunTimer store an end time that a per-frame countdown
 * watches. Collecting, paying diamonds or skipping the wait all end in GetObjDirect, which runs
 * Grant in a transaction. The saved row is shared by the records of all levels of a part: it holds
 * the level reached and the end time of the upgrade to the one after it.
 */
#include "game/progression/weapons/WeaponPartInfo.h"

#include "game/app/GameHooks.h"
#include "game/core/GameDebug.h"
#include "game/core/time/TimerMgr.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/TalentTables.h"
#include "game/data/tables/WeaponTables.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/weapons/BreakLevels.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game {
namespace {

constexpr float kMinutesPerAdReward = 10;

float MinutesSavedBy(TalentName talent) {
    if (!Player::player->talent->CheckTalent(talent)) return 0;
    return Util::ToFloat(Table<Genius>().WithID(static_cast<int>(talent))->parameter);
}

}  // namespace

WeaponPartInfo::WeaponPartInfo(const WeaponPartData& data, const Ref<WeaponInfo>& winfo)
    : weaponInfo(winfo),
      weaponID(data.weaponID),
      partID(data.partID),
      weaponType(data.weaponType),
      NotVipcostTime(data.costTime),
      amplifierStability(data.amplifierStability) {
    CopyStats(data);
    level = data.level;
    maxLevel = data.maxLevel;
    // Must be set before the next line, since UpdateCost reads it.
    purchase = Purchase::GetPurchase(data.cost_type, data.cost);
    diamondPrice = UpdateCost(PurchaseType::Diamond);
}

void WeaponPartInfo::Construct() {
    if (const auto row = WeaponPartData::Of(weaponID, partID, level + 1)) next = New<WeaponPartInfo>(*row, weaponInfo);

    const Ref<PlayerWeaponPartData> stored = StoredRow();
    // The stored time belongs to the level after the stored one. With a row at level 3, the record
    // of level 4 takes the time over and resumes its countdown, while those of 3 and 5 stay
    // unpaid.
    if (stored && stored->level == level - 1) levelTime = stored->levelUpTime;
    if (AlreadyPayForPart()) StartCountdown();
}

Ref<PlayerWeaponPartData> WeaponPartInfo::StoredRow() const {
    return Table<PlayerWeaponPartData>().Where(
        [this](const PlayerWeaponPartData& row) { return row.weaponID == weaponID && row.partType == partID; });
}

Ref<WeaponPartInfo> WeaponPartInfo::nextLevel() {
    // Levels from the table were linked in Construct; break levels are generated here on first
    // request and then kept. With levelBreak 8, a part at level 6 that has break levels gets a
    // generated level 7, and at 8 the result is empty.
    if (next || IsMaxLevel() || level >= weaponInfo->levelBreak) return next;
    if (const auto row = BreakLevels::GetNewWeaponPartData(*weaponInfo, partID, level + 1))
        next = New<WeaponPartInfo>(*row, weaponInfo);
    return next;
}

// A part type without a row counts as having no break levels.
bool WeaponPartInfo::HasBreakLevels() const {
    const auto kind = Table<WeaponPartTypeData>().Where(
        [this](const WeaponPartTypeData& row) { return row.partID == partID && row.weaponType == weaponInfo->type; });
    return kind && kind->isBreak;
}

bool WeaponPartInfo::IsMaxLevel() const { return level >= kLastNormalLevel + GetBreakMaxLevel(); }

int WeaponPartInfo::GetBreakMaxLevel() const {
    // With levelBreak 10 this gives 4, so IsMaxLevel is reached at 6 + 4 = 10; a part without
    // break levels stops at 6.
    return HasBreakLevels() ? weaponInfo->levelBreak - kLastNormalLevel : 0;
}

// Talents are subtracted before the membership factor applies. For 30 minutes, talents worth 5 and
// 10 and a factor of 0.5, the wait is (30 - 15) * 0.5 = 7.5 minutes. The clamp keeps large savings
// from giving a negative wait.
float WeaponPartInfo::CostTime() const {
    const float saved = MinutesSavedBy(TalentName::TransactionMaster) + MinutesSavedBy(TalentName::TransactionMaster2);
    const float minutes = Max(NotVipcostTime - saved, 0.0f);
    return Player::player->IsVip() ? minutes * Util::ToFloat(Constant::Of(ConstantGroup::Vip)->value2) : minutes;
}

int64_t WeaponPartInfo::UpdateCost(PurchaseType type) const { return Purchase::PriceIn(purchase, type); }

bool WeaponPartInfo::Update(PurchaseType type) {
    return Update(type, {this, [this, type] { Update(type); }});
}

bool WeaponPartInfo::Update(PurchaseType type, const Completion<>& retry) {
    // The payment is saved with the level, or with the end of the wait for it.
    const DataMgr::SaveScope upgrade;
    const bool paid = Pay(type, retry);
    // A wait of zero is granted like a diamond purchase, without starting a timer.
    if (paid && (type == PurchaseType::Diamond || CostTime() <= 0)) {
        GetObjDirect(0);
    } else if (paid) {
        StartRoutine(RunTimer());
    }
    // The levels beyond this one cost PVP gold, so the player gets to see that currency.
    if (level >= kLastNormalLevel && !Player::player->data->PlayerUnlockPVPgold)
        Player::player->SetPlayerUnlockPVPgold();
    // True means that the price was taken; the level itself may still be waiting.
    return paid;
}

bool WeaponPartInfo::Pay(PurchaseType type, const Completion<>& retry) {
    // Diamonds pass even after another currency was paid, because they end the wait at once. A
    // second payment in another currency would buy nothing.
    if (isGranted || (AlreadyPayForPart() && type != PurchaseType::Diamond)) return false;
    const std::optional<int64_t> price = Purchase::FindPrice(purchase, type);
    const Ref<Currency> currency = Player::player->CurrencyOf(type);
    if (!price || !currency) {
        GameDebug::LogError("找不到指定的类型：{}", ToString(type));
        return false;
    }
    return currency->Spend(*price, retry);
}

Routine WeaponPartInfo::RunTimer() {
    // weaponInfo is weak, so this reference keeps the weapon alive across the frame wait.
    const Ref<WeaponInfo> weapon = weaponInfo;
    // Set before the wait, so AlreadyPayForPart refuses a second payment in the meantime.
    SetLevelTime(TimerMgr::GetNow().AddMinutes(CostTime()));
    co_await NextFrame();

    remainLevelUpTime = SecondsLeft();
    // Passes the part on show, not this record, whose level is not reached yet.
    WeaponSystem::Instance().UpdateWeaponPartCallBack(weapon, weapon->currentShowWeaponPart, true);
    StartCountdown();
}

// Keeps the record and the saved row in step. The end is an absolute time, so a reloaded record
// can work out what is left of the wait.
void WeaponPartInfo::SetLevelTime(DateTime end) {
    levelTime = end;
    if (const Ref<PlayerWeaponPartData> row = StoredRow()) {
        row->levelUpTime = end;
        Table<PlayerWeaponPartData>().Update(row);
    }
}

double WeaponPartInfo::SecondsLeft() const { return (levelTime - TimerMgr::GetNow()).TotalSeconds(); }

void WeaponPartInfo::StartCountdown() {
    // Removing the handler first keeps it from being registered twice when a running countdown is
    // started again, as ReduceCdByAd does.
    StopCountdown();
    GameHooks::OnGameUpdate += {this, &WeaponPartInfo::OnUpdateWeaponPart};
}

void WeaponPartInfo::StopCountdown() { GameHooks::OnGameUpdate -= {this, &WeaponPartInfo::OnUpdateWeaponPart}; }

void WeaponPartInfo::OnUpdateWeaponPart() {
    remainLevelUpTime = SecondsLeft();
    if (remainLevelUpTime > 0) return;
    StopCountdown();
    // The end of the wait is only reported; this method does not grant the level.
    WeaponSystem::Instance().refreshLevelUp();
}

bool WeaponPartInfo::CanCollectWeaponPart() {
    // An unset levelTime would look like a wait that ended long ago, so the payment is checked
    // first.
    if (!AlreadyPayForPart()) return false;
    remainLevelUpTime = SecondsLeft();
    return remainLevelUpTime <= 0;
}

void WeaponPartInfo::CollectWeaponPart() {
    if (CanCollectWeaponPart()) GetObjDirect(0);
}

int WeaponPartInfo::GetUpdatePrice() const {
    const Ref<Constant> rates = Constant::Of(ConstantGroup::PartSpeedUp);
    const float stepSeconds = Util::ToFloat(level > kLastNormalLevel ? rates->value3 : rates->value1);
    const float stepPrice = Util::ToFloat(rates->value2);
    // Begun steps count in full: with 60 seconds and 2 diamonds a step, 130 seconds make 3 steps
    // and cost 6. Once nothing remains the product is 0 or less, and the price falls back to one
    // step, 2.
    const int price = RoundToInt(stepPrice * std::ceil(static_cast<float>(remainLevelUpTime) / stepSeconds));
    return price <= 0 && stepPrice > 0 ? TruncateToInt(stepPrice) : price;
}

void WeaponPartInfo::BuyUpdateRemoveTimer() {
    if (isGranted || !AlreadyPayForPart()) return;
    const DataMgr::SaveScope skip;
    // After a top-up the whole method runs again, so the price follows the time then left, and a
    // level collected meanwhile is not paid for.
    if (!Player::player->diamond->Spend(GetUpdatePrice(), {this, &WeaponPartInfo::BuyUpdateRemoveTimer})) return;
    GetObjDirect(0);
    Player::player->AddPartRemoveTimerTimes();
}

void WeaponPartInfo::ReduceCdByAd() {
    if (isGranted || !AlreadyPayForPart()) return;
    const float reward = UIAdsController::Instance().GetRewardResult(RewardAdsType::WeaponLevelUpCdAds);
    // The negative minutes move the end forward: a reward of 2 takes 20 minutes off. If that puts
    // it in the past, the next countdown update finishes the wait.
    SetLevelTime(levelTime.AddMinutes(-kMinutesPerAdReward * reward));
    StartCountdown();
}

void WeaponPartInfo::GetObjDirect(int64_t) {
    // The flag is set before Grant runs, so a repeated call does nothing. It is needed because
    // levelTime stays set on this record after the grant.
    if (!std::exchange(isGranted, true)) DataMgr::Instance().Transaction([this] { Grant(); });
}

bool WeaponPartInfo::StoreAsReached() const {
    const Ref<PlayerWeaponPartData> row = StoredRow();
    if (!row) {
        GameDebug::LogError("weaponID:{},partID:{},weaponData = null", weaponID, ToString(partID));
        return false;
    }
    // The time must go when the level rises. Left in a row that moves from 3 to 4, it would make
    // the record of level 5 look paid when it is next constructed.
    row->levelUpTime = {};
    row->level = level;
    Table<PlayerWeaponPartData>().Update(row);
    return true;
}

// Every step runs in the frame of the payment: waiting a frame between them would let a quit keep the price and
// lose the level.
void WeaponPartInfo::Grant() {
    const Ref<WeaponInfo> weapon = weaponInfo;
    UI3DManager::updateWeaponPart = true;
    if (!StoreAsReached()) {
        // The level was not stored, so the flag is cleared to let a later call try again.
        isGranted = false;
        return;
    }
    WeaponSystem::Instance().UpdateWeaponPartCallBack(weapon, this, false);
    // A diamond purchase can arrive in mid-wait; the countdown would otherwise run on and report
    // an upgrade already granted.
    StopCountdown();
    remainLevelUpTime = 0;
    WeaponSystem::Instance().RecordStrongestWeapon();
    Player::player->UpPlayerWeaponUpCount();
}

}  // namespace game
