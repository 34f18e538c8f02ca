/*
 * Carries one equipment piece from its table row through purchase and timed level-ups. A paid
 * level-up sets `levelTime`, the mark that a wait is running, stores it and hooks
 * `OnUpdateEquipment` to the game's update. Once the time has passed, or diamonds are paid,
 * `CompleteLevelUp` settles the piece at the next level, clears the mark and removes the hook.
 * `SetPlayerData` hooks a stored wait again after loading. Purchases end in `GetEquipMent`, which
 * inserts the player's row that `Store` later updates.
 */
#include "game/progression/equipment/EquipmentInfo.h"

#include "game/app/GameHooks.h"
#include "game/core/events/Events.h"
#include "game/core/time/TimerMgr.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/progression/equipment/EquipmentMaterial.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/shop/OfferPopUps.h"
#include "game/skills/talents/PVPTalentSystem.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

constexpr double kSkipStepSeconds = 600;
constexpr int kSkipStepPrice = 10;

// A `value5` of 0.25 gives 0.75, by which `CostTime` multiplies a subscriber's wait.
float PremiumTimeFactor() { return 1 - Util::ToFloat(Constant::Of(ConstantGroup::PVPPremium)->value5); }

Ref<PVPTalentRoleInfo> TalentsOf(int roleID) { return PVPTalentSystem::Instance().pvpTalentRoleDic.GetOr(roleID); }

void RefreshScreens() { EquipmentSystem::Instance().refreshEquipmentLevelUp(); }

}  // namespace

EquipmentInfo::EquipmentInfo(const Ref<EquipmentData>& data)
    : EquipmentValues(*data),
      equipmentData(data),
      ID(data->ID),
      icon(data->pic),
      type(data->position),
      aniType(data->animation),
      equipmentSkillId(data->skill),
      unlock(data->unLock),
      prefabPath(data->path) {
    if (const Ref<GoodsData> goods = GoodsData::Of(data->goodsID)) {
        goodsID = goods->goodsID;
        purchases = Purchase::GetPurchase(goods->cost_type, goods->cost);
    }
}

void EquipmentInfo::SetPlayerData(const PlayerEquipment& data) {
    owned = true;
    // A skin has a single level, so a stored 3 is read as 1.
    level = type == EquipmentType::Skin ? Min(data.level, 1) : data.level;
    levelTime = data.levelUpTime;
    // The test reads `levelTime`, so that must be set first. A wait that ran out while the game
    // was closed completes at the next update.
    if (AlreadyPayForEquipment()) GameHooks::OnGameUpdate += {this, &EquipmentInfo::OnUpdateEquipment};
}

// Stats and prices

const EquipmentUpData& EquipmentInfo::GetEquipmentUpData(int atLevel) {
    // The table must hold a row for `atLevel`, since the result is dereferenced at once.
    return *Table<EquipmentUpData>().Where([atLevel](const EquipmentUpData& row) { return row.level == atLevel; });
}

EquipmentInfo::Stats EquipmentInfo::StatsAt(int atLevel) const {
    const EquipmentUpData& factors = GetEquipmentUpData(atLevel);
    // Each stat is rounded down by itself: a base of 25 at a factor of 1.5 gives 37.
    return {.damage = FloorToInt(equipmentData->damage * factors.property1),
            .health = FloorToInt(equipmentData->health * factors.property1),
            .defense = FloorToInt(equipmentData->defense * factors.property1),
            .hawkEye = FloorToInt(equipmentData->hawkEye * static_cast<float>(factors.property2))};
}

int EquipmentInfo::levelMax() const {
    const Ref<PVPTalentRoleInfo> talents = TalentsOf(PVPRote);
    // The talent value loses its fraction, so 2.9 adds two levels. A role without talents keeps
    // the plain cap.
    return levelCap + (talents ? TruncateToInt(talents->GetTalentValue(TalentType::EquipmentLevelUpMax)) : 0);
}

int EquipmentInfo::GetLevelUpCost() const {
    // The price comes from the next level's row, while `CostTime` reads the present level's: at
    // level 3 the rows are 4 and 3.
    return TruncateToInt(equipmentData->cast * static_cast<float>(GetEquipmentUpData(level + 1).cast));
}

float EquipmentInfo::CostTime() const {
    const float factor = Player::player->CheckHavePVPPremium() ? PremiumTimeFactor() : 1;
    const float saved =
        TalentsOf(PVPRote) ? PVPTalentSystem::Instance().GetAllTalentValue(TalentType::EquipmentLevelUpTime) : 0;
    // The talents' minutes come off after the premium factor: 60 minutes at 0.8, less 10, are 38.
    // Large savings stop at 0.
    return Max(0.0f, factor * static_cast<float>(equipmentData->time * GetEquipmentUpData(level).time) - saved);
}

int EquipmentInfo::GetEquipmentUpRemoveTimeNum() const {
    // A started step is paid in full: 1500 seconds fill two steps and begin a third, so they cost
    // 30. The added 1 makes exactly 600 seconds cost 20, and a wait that has just run out still
    // cost 10.
    return kSkipStepPrice * (FloorToInt(Max(remainLevelUpTime, 0.0) / kSkipStepSeconds) + 1);
}

// The timed level-up

void EquipmentInfo::PayForUpLevel(Callback<> callback) {
    const DataMgr::SaveScope saving;
    // The completion given to `Spend` runs this method from the top, so both conditions are tested
    // again by then.
    if (AlreadyPayForEquipment() || !CanUp()) return;
    if (!Player::player->pvpGold->Spend(GetLevelUpCost(), {this, [this, callback] { PayForUpLevel(callback); }}))
        return;
    Events::Event_PVPLevelUpEquipment.Dispatch(PVPRote);
    GetPartWithTimer(callback);
}

void EquipmentInfo::GetPartWithTimer(Callback<> callback) {
    // The moment of the end is kept rather than the time left, so the wait goes on while the game
    // is closed.
    levelTime = TimerMgr::GetNow().AddMinutes(CostTime());
    Store();
    remainLevelUpTime = SecondsLeft();
    GameHooks::OnGameUpdate += {this, &EquipmentInfo::OnUpdateEquipment};
    updateCallback = std::move(callback);
    RefreshScreens();
}

double EquipmentInfo::SecondsLeft() const { return (levelTime - TimerMgr::GetNow()).TotalSeconds(); }

void EquipmentInfo::OnUpdateEquipment() {
    if (!CanCollectEquipment()) return;
    // Runs while `level` still holds the old value.
    updateCallback();
    RefreshScreens();
    // A listener may have collected the level already.
    Collect();
}

bool EquipmentInfo::CanCollectEquipment() {
    if (!AlreadyPayForEquipment()) return false;
    // Asking also refreshes `remainLevelUpTime`, from which the price of skipping is worked out.
    remainLevelUpTime = SecondsLeft();
    return remainLevelUpTime <= 0;
}

void EquipmentInfo::Collect() {
    if (CanCollectEquipment()) CompleteLevelUp();
}

void EquipmentInfo::RemoveUpTime() {
    const DataMgr::SaveScope saving;
    // The wait may end before the completion below runs this again; `levelTime` is then unset and
    // no diamonds are spent.
    if (!AlreadyPayForEquipment()) return;
    if (Player::player->diamond->Spend(GetEquipmentUpRemoveTimeNum(), {this, &EquipmentInfo::RemoveUpTime}))
        CompleteLevelUp();
}

void EquipmentInfo::CompleteLevelUp() {
    const DataMgr::SaveScope saving;
    // Settling comes before the notifications, so listeners see the new level, and one that calls
    // `Collect` finds no wait left to complete.
    SettleAt(level + 1);
    RefreshScreens();
    Events::Event_PVPGetEquipment.Dispatch();
    if (const auto suit = EquipmentSystem::Instance().GetRoleSuitInfo(PVPRote)) suit->SDKUpgradeRolePoint();
}

void EquipmentInfo::OnVipChange() {
    if (!AlreadyPayForEquipment() || !Player::player->CheckHavePVPPremium()) return;
    const int64_t tenthsOff = Util::ToLong(ToText(PremiumTimeFactor() * 10));
    levelTime -= TimeSpan(tenthsOff * (levelTime - TimerMgr::GetNow()).Ticks() / 10);
    Store();
}

void EquipmentInfo::DebugLevelUpToMax() {
    // The row has to exist first, because `Store` only updates rows.
    GetEquipMent();
    SettleAt(levelMax());
}

void EquipmentInfo::SettleAt(int newLevel) {
    level = newLevel;
    levelTime = {};
    remainLevelUpTime = 0;
    Store();
    // Also drops the hook of a wait that is still running, as happens when a developer sets the
    // level.
    GameHooks::OnGameUpdate -= {this, &EquipmentInfo::OnUpdateEquipment};
}

void EquipmentInfo::Store() const {
    Table<PlayerEquipment>().UpdateAll([this](const PlayerEquipment& row) { return row.EquipmentID == ID; },
                                       {{"level", level}, {"levelUpTime", levelTime}});
}

// Ownership

void EquipmentInfo::GetEquipMent() {
    // The exchange sets the mark and tests its old value at once, so a second grant inserts no
    // second row.
    if (!std::exchange(owned, true)) Table<PlayerEquipment>().Insert(PlayerEquipment::ConvertToData(ID, 1));
}

bool EquipmentInfo::Buy(PurchaseType currency, bool needcallback) {
    const DataMgr::SaveScope saving;
    const Completion<> retry{this, [this, currency, needcallback] { Buy(currency, needcallback); }};
    // A free piece skips both tests and succeeds even when owned. For other pieces, being owned
    // ends the purchase before anything is paid.
    if (!isFree && (owned || !PayListedPrice(purchases, currency, retry))) return false;
    GetEquipMent();
    if (needcallback) RefreshScreens();
    return true;
}

bool EquipmentInfo::PayListedPrice(const List<Purchase>& prices, PurchaseType currency, const Completion<>& retry) {
    if (currency != PurchaseType::PVPGold && currency != PurchaseType::Diamond) return false;
    const std::optional<int64_t> amount = Purchase::FindPrice(prices, currency);
    return amount && Player::player->CurrencyOf(currency)->Spend(*amount, retry);
}

bool EquipmentInfo::BuyGood(PurchaseType currency, int64_t count) {
    const DataMgr::SaveScope saving;
    const Ref<Currency> wallet = Player::player->CurrencyOf(currency);
    if (owned || !wallet) return false;
    if (!wallet->Spend(count, {this, [this, currency, count] { BuyGood(currency, count); }})) return false;
    GetObjDirect(count);
    return true;
}

bool EquipmentInfo::BuyFormSpecialShop(int64_t fullPrice, PurchaseType currency, float discount) {
    // `discount` is the share still to pay: 300 at 0.8 costs 240.
    return BuyGood(currency, RoundToInt(static_cast<float>(fullPrice) * discount));
}

// The amount plays no part, since a piece is either owned or not; `BuyGood` passes the price here.
void EquipmentInfo::GetObjDirect(int64_t) {
    GetEquipMent();
    PopWinCtrl::Instance().PushPopWin(
        UIController::Instance().CurrentWinName(),
        ShowGoodsFormShopWindowUIArgs{.type = SpecialType::Equipment, .equipment = Ref(this)});
}

void EquipmentInfo::CheckUI3DModelMaterial() {
    // Entries whose material is gone are dropped first. A single survivor is enough to keep the
    // list and skip the search.
    UI3DModelMaterial.RemoveIf([](const auto& material) { return !material; });
    if (!UI3DModelMaterial.IsEmpty()) return;
    for (const auto& material :
         UICommpont::Instance()->parent3D.As<Component>()->entity->GetAllInChildren<EquipmentMaterial>()) {
        if (material->type == type) UI3DModelMaterial.Add(material);
    }
}

}  // namespace game
