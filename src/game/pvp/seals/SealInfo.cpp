/*
 * Handles one seal: how many copies are owned, whether it can level up, and how copies are used,
 * granted and bought. LevelUp asks CanUpLevel and then pays either with another seal or with gold,
 * and the next level arrives through GrantOne. Grants end in StoreGrant, which hands the seal to
 * SealSystem, stores it and raises the events.
 */
#include "game/pvp/seals/SealInfo.h"

#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/net/PVPServer.h"
#include "game/pvp/seals/SealSystem.h"

namespace game {
namespace {

/// Levels up only while its next level was never obtained.
constexpr int kOnceOnlyGrade = 1;
/// Levels up by using another seal as material, and is replaced.
constexpr int kMaterialGrade = 2;

}  // namespace

SealInfo::SealInfo(const Ref<Seal>& data) : Data(data), attrributes(Util::ToFloatArray(data->attributeValue)) {}

std::string SealInfo::DescriptionText() const { return TrList(Data->describe, Split(Data->des_attrributes, '_')); }

// A seal that its row locks is open once the server's list holds its pair of shape and attribute
// type.
bool SealInfo::IsLock() const {
    return Data->isLock &&
           !PVPServer::Instance().SealList.Contains(std::pair(static_cast<int>(shapeType), attributeType));
}

void SealInfo::Equip() { SealSystem::Instance().Equip(this, true); }

void SealInfo::UnEquip() { SealSystem::Instance().UnEquip(this); }

Ref<SealInfo> SealInfo::Material() const {
    return SealSystem::Instance().GetSealInfo(Data->grade == kMaterialGrade ? Data->upgradeConsumption : ID);
}

int SealInfo::CompareTypeTo(const SealInfo& other) const {
    const auto key = [](const SealInfo& seal) {
        // The shape is negated so that a higher one sorts first; within a shape, quality and then
        // ID rise.
        return std::tuple(-static_cast<int>(seal.shapeType), static_cast<int>(seal.quality), seal.ID);
    };
    const auto order = key(*this) <=> key(other);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

bool SealInfo::CanUpLevel() const {
    if (Data->grade == kOnceOnlyGrade && SealSystem::CheckGetedSeal(Data->nextLevel)) return false;
    // A negative levelUpNumber or a missing next level rules the upgrade out before the material
    // is looked up. Needing three copies and owning exactly three is enough.
    return Data->levelUpNumber >= 0 && Data->nextLevel > 0 && Material()->ownedNum >= Data->levelUpNumber;
}

Ref<SealInfo> SealInfo::GetNextLevel() const { return SealSystem::Instance().GetSealInfo(Data->nextLevel); }

Ref<SealInfo> SealInfo::LevelUp(const Completion<Ref<SealInfo>>& Callback) {
    if (!CanUpLevel()) return this;
    // The copies used, the price and the new level are one event.
    const DataMgr::SaveScope levelUp;
    return Data->grade == kMaterialGrade ? LevelUpWithMaterial(Callback) : LevelUpWithGold(Callback);
}

Ref<SealInfo> SealInfo::LevelUpWithMaterial(const Completion<Ref<SealInfo>>& Callback) {
    const Ref<SealInfo> next = GetNextLevel();
    Material()->Consume(Data->levelUpNumber);
    // The next level takes over the equipped state before this seal is deleted.
    next->GrantOne(Equiped, true);
    SealSystem::Instance().DeletSeal(this);
    Events::Event_UpLevelSeal.Dispatch(Material()->ID);
    Callback(next);
    return next;
}

Ref<SealInfo> SealInfo::LevelUpWithGold(const Completion<Ref<SealInfo>>& Callback) {
    // Payment comes before the copies are used, so a refused one leaves them untouched. The
    // handler passed along starts LevelUp over, which asks CanUpLevel again.
    if (!Player::player->pvpGold->Spend(Data->cast, {this, [this, Callback] { LevelUp(Callback); }})) return this;
    Consume(Data->levelUpNumber);
    const Ref<SealInfo> next = GetNextLevel();
    Prompts().ShowSealLevelledUp(next, next->Data->grade == kMaterialGrade);
    Events::Event_UpLevelSeal.Dispatch(next->ID);
    next->GrantOne(Equiped, true);
    Callback(this);
    return next;
}

void SealInfo::Consume(int count) {
    ownedNum -= count;
    SealSystem::UpdataSql(*this);
}

void SealInfo::GrantOne(bool equip, bool refreshUI) {
    RecordIfDazzle();
    // A negative count is raised to 0 first, so a copy granted at -1 gives 1 and not 0.
    ownedNum = std::max(ownedNum, 0) + 1;
    if (equip) Equip();
    StoreGrant(1, refreshUI);
}

void SealInfo::GrantMany(int count) {
    RecordIfDazzle();
    ownedNum += count;
    StoreGrant(count, true);
}

void SealInfo::GetObjDirectSpecifiedQuantity(int num) {
    ownedNum = std::max(ownedNum, 0) + num;
    StoreGrant(num, true);
}

void SealInfo::RecordIfDazzle() {
    if (quality == SealQuality::dazzle) SealSystem::SetPlayerGetSealData(*this);
}

void SealInfo::StoreGrant(int count, bool refreshUI) {
    SealSystem::Instance().GetSeal(this);
    // The row is updated before the events go out, so a listener that reads it finds the new
    // count.
    SealSystem::UpdataSql(*this);
    if (refreshUI) Events::Event_SealEquip.Dispatch();
    Events::Event_GetSeal.Dispatch(this, count);
}

bool SealInfo::BuyGood(PurchaseType type, int64_t count) {
    const DataMgr::SaveScope saving;
    const Ref<Currency> currency = Player::player->CurrencyOf(type);
    // Here count is the price; the purchase grants one seal whatever it costs. An unknown currency
    // and a refused payment both end with nothing granted.
    if (!currency || !currency->Spend(count, {this, [=, this] { BuyGood(type, count); }})) return false;
    GrantMany(1);
    Prompts().ShowSealBought(this);
    return true;
}

}  // namespace game
