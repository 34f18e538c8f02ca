/*
 * Builds one shared record for each row of the seal table and keeps the player's counts, slots and
 * chest rolls on these records, so a count changed through one list shows in the others.
 * Construction makes the records first and then fills them from the stored PlayerSeal rows; after
 * that, a change of slot goes back to the table through UpdataSql and is announced by events. A
 * chest draws a quality first, then an open seal of that quality among its shapes. Opponents' sets
 * are made of new records, which leave the player's counts alone.
 */
#include "game/pvp/seals/SealSystem.h"

#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/progression/CultivateSystem.h"
#include "game/sdk/ads/UIAdsController.h"

namespace game {
namespace {

// Plain qualities are numbered from 1, white, up to red, so red's number is also how many there
// are.
constexpr int kPlainQualities = static_cast<int>(SealQuality::red);
constexpr int kHandbookDazzleLevel = 10;
constexpr float kWeightScale = 100000;
constexpr int kDrawRange = 99999;

SealQuality DrawQuality(const ChestData& chest) {
    const float weights[] = {chest.white, chest.green, chest.blue, chest.purple, chest.orange, chest.red};
    const int draw = Random::Range(0, kDrawRange);
    // The truncated weights may add up to less than the range; the last quality in the chest takes the rest.
    SealQuality quality = SealQuality::white;
    for (int index = 0, bound = 0; index < kPlainQualities && draw >= bound; ++index) {
        bound += static_cast<int>(weights[index] * kWeightScale);
        // A weight of zero leaves the quality as it was, so the loop can run past a quality that
        // the chest lacks without choosing it.
        if (weights[index] > 0) quality = static_cast<SealQuality>(index + 1);
    }
    return quality;
}

int GetAttribute(ShapeType shape, const CustomEquementData& ced) {
    switch (shape) {
        case ShapeType::Second: return ced.shapeType2;
        case ShapeType::Third: return ced.shapeType3;
        case ShapeType::Four: return ced.shapeType4;
        default: return ced.shapeType1;
    }
}

// The list is kept as ids joined by slashes, as in "3/17". It is split before the search, because
// a search in the plain text would find 1 inside 17.
void AddToSeenList(const char* key, const std::string& id) {
    const std::string seen = LocalFileMgr::GetString(key);
    if (!Split(seen, '/').Contains(id)) LocalFileMgr::SetString(key, seen.empty() ? id : seen + "/" + id);
}

// The id is captured by value, since the predicate outlives this call.
auto RowsOf(int id) {
    return [id](const PlayerSeal& row) { return row.SealID == id; };
}

}  // namespace

SealSystem& SealSystem::Instance() { return *CultivateSystem::Instance().sealSystem; }

void SealSystem::Construct() {
    for (const Ref<Seal>& row : Table<Seal>().WhereList()) AllSeals.Add(New<SealInfo>(row));
    // Equip can write to this table during the loop: when two rows of one shape are both marked as
    // equipped, the later one takes the slot and TakeOff stores the earlier. Hence the snapshot,
    // and hence the count is set on the record before Equip, as UpdataSql writes both.
    for (const Ref<PlayerSeal>& row : Table<PlayerSeal>().WhereList().Snapshot()) {
        const Ref<SealInfo> seal = GetSealInfo(row->SealID);
        if (!seal) continue;
        seal->ownedNum = row->SealNum;
        if (row->Equiped) Equip(seal, false);
        GetSeal(seal);
    }
    // Saves from before the record was kept.
    if (Table<PlayerGetSealsData>().GetTableLength() > 0) return;
    // OwnSeals has just received the kind of each stored row, including those whose count is zero,
    // so used-up kinds are recorded too.
    for (const Ref<SealInfo>& seal : OwnSeals) SetPlayerGetSealData(*seal);
}

Ref<SealInfo> SealSystem::GetSealInfo(int id) const {
    return AllSeals.Find([&](const Ref<SealInfo>& seal) { return seal->ID == id; });
}

// The equipped flag belongs to the kind and not to a copy, so the spare copies of a worn seal are
// left out as well.
SealSystem::Seals SealSystem::GetShowAllSeal() const {
    return OwnSeals.Where([](const Ref<SealInfo>& seal) { return !seal->Equiped && seal->IsOwned(); });
}

// Each level of a dazzle seal is a record of its own; the one at level 10 stands for them all.
SealSystem::Seals SealSystem::GetHandBookAllSeal() const {
    return AllSeals.Where([](const Ref<SealInfo>& seal) {
        return !seal->IsLock() && (seal->quality != SealQuality::dazzle || seal->level == kHandbookDazzleLevel);
    });
}

List<int> SealSystem::GetRPPSealNum() const {
    List<int> counts(kPlainQualities, 0);
    for (const Ref<SealInfo>& seal : AllSeals) {
        const int index = static_cast<int>(seal->quality) - 1;
        // Dazzle seals have no place in this list, and the index test passes over them.
        if (counts.HasIndex(index)) counts[index] += seal->ownedNum;
    }
    return counts;
}

void SealSystem::Equip(const Ref<SealInfo>& info, bool SetSQL) {
    // The seal taken off and the one put on are stored together.
    const DataMgr::SaveScope swap;
    // The slot is emptied before the new flag is set, because the seal may be the one already
    // worn, and TakeOff would then clear its flag.
    TakeOff(info->shapeType);
    EquipSeals.Set(info->shapeType, info);
    info->Equiped = true;
    Events::Event_SealEquip.Dispatch();
    Events::Event_SealEquip_TX.Dispatch(info->shapeType);
    if (SetSQL) UpdataSql(*info);
}

void SealSystem::UnEquip(const Ref<SealInfo>& info) {
    TakeOff(info->shapeType);
    Events::Event_SealEquip.Dispatch();
}

void SealSystem::TakeOff(ShapeType shape) {
    const Ref<SealInfo> worn = EquipSeals.GetOr(shape);
    if (!worn) return;
    worn->Equiped = false;
    // The row takes its flag from the record, so the flag must be cleared before this call.
    UpdataSql(*worn);
    EquipSeals.Remove(shape);
}

void SealSystem::UpdataSql(const SealInfo& info) {
    Table<PlayerSeal>().Upsert(RowsOf(info.ID), [&](PlayerSeal& row) {
        row.SealID = info.ID;
        row.SealNum = info.ownedNum;
        row.Equiped = info.Equiped;
    });
}

void SealSystem::GetSeal(const Ref<SealInfo>& info) {
    if (!OwnSeals.Contains(info)) OwnSeals.Add(info);
}

// Does nothing for a seal outside the bag. The record itself lives on in AllSeals, so its count is
// set to zero along with the deletion of its rows; otherwise it would still pass as owned.
void SealSystem::DeletSeal(const Ref<SealInfo>& info) {
    if (!OwnSeals.Remove(info)) return;
    Table<PlayerSeal>().DeleteList(Table<PlayerSeal>().WhereList(RowsOf(info->ID)));
    info->ownedNum = 0;
    Events::Event_SealEquip.Dispatch();
}

void SealSystem::TypeSort() {
    // Quality and id are negated so that the higher comes first within a shape: red before white,
    // and id 9 before id 5 at equal quality.
    OwnSeals.SortBy([](const Ref<SealInfo>& seal) {
        return std::tuple(seal->shapeType, -static_cast<int>(seal->quality), -seal->ID);
    });
    Events::Event_SealSort.Dispatch();
}

void SealSystem::LevelSort() {
    OwnSeals.SortBy([](const Ref<SealInfo>& seal) {
        return std::tuple(-static_cast<int>(seal->quality), seal->shapeType, -seal->ID);
    });
    Events::Event_SealSort.Dispatch();
}

void SealSystem::SetPlayerGetSealData(const SealInfo& info) {
    if (CheckGetedSeal(info.ID)) return;
    const Ref<PlayerGetSealsData> row = New<PlayerGetSealsData>();
    row->sealID = info.ID;
    Table<PlayerGetSealsData>().Insert(row);
}

bool SealSystem::CheckGetedSeal(int id) {
    return Table<PlayerGetSealsData>().Where([&](const PlayerGetSealsData& row) { return row.sealID == id; }) !=
           nullptr;
}

// A draw that finds no open seal adds nothing, so the result may be shorter than the chest's
// number of draws.
SealSystem::Seals SealSystem::GetChestSeals(const Ref<ChestData>& data, bool GetObjDirect) {
    List<ShapeType> types;
    // A pool of "1_3" admits the shapes numbered 1 and 3.
    for (const std::string& shape : Split(data->poolType, '_')) types.Add(static_cast<ShapeType>(Util::ToInt(shape)));

    Seals seals;
    for (int draw = 0; draw < data->num; ++draw) {
        if (const Ref<SealInfo> seal = GetRandomSealformQuality(DrawQuality(*data), types)) seals.Add(seal);
    }
    // The chest's floor: if white, green and blue were drawn and the floor is purple, the blue one
    // gives way to a purple one. When no open seal has the floor's quality, the draws stand. The
    // test for an empty list guards Last(), since All holds for an empty list too.
    if (!seals.IsEmpty() && seals.All([&](const Ref<SealInfo>& seal) { return seal->quality < data->floors; })) {
        if (const Ref<SealInfo> guaranteed = GetRandomSealformQuality(data->floors, types)) seals.Last() = guaranteed;
    }
    if (GetObjDirect) {
        // A chest's seals are one event, whoever opens it.
        const DataMgr::SaveScope opening;
        Events::Event_OpenChest.Dispatch(data->chestLevel);
        for (const Ref<SealInfo>& seal : seals) seal->GrantOne(false, false);
    }
    // The grants above run with refreshUI off; this one event follows the whole batch.
    Events::Event_SealEquip.Dispatch();
    return seals;
}

// Unknown ids are skipped. A repeated id is granted again and listed again, as the same record.
SealSystem::Seals SealSystem::GetChestSeals(std::string_view str) {
    Seals seals;
    for (const std::string& id : Split(str, '|')) {
        const Ref<SealInfo> seal = GetSealInfo(Util::ToInt(id));
        if (!seal) continue;
        seal->GrantOne(false, false);
        seals.Add(seal);
    }
    return seals;
}

// "17_5" grants five copies of seal 17 but returns it once. Without a count nothing is granted.
SealSystem::Seals SealSystem::GetChestSealsSpecifiedQuantity(std::string_view str) {
    const List<std::string> parts = Split(str, '_');
    const Ref<SealInfo> seal = GetSealInfo(Util::ToInt(parts[0]));
    if (!seal || parts.Count() < 2) return {};
    seal->GetObjDirectSpecifiedQuantity(Util::ToInt(parts[1]));
    return {seal};
}

Ref<SealInfo> SealSystem::GetRandomSealformQuality(SealQuality quality, const List<ShapeType>& types) const {
    const Seals candidates = AllSeals.Where([&](const Ref<SealInfo>& seal) {
        return seal->quality == quality && types.Contains(seal->shapeType) && !seal->IsLock();
    });
    return candidates.IsEmpty() ? nullptr : Random::Pick(candidates);
}

Ref<ChestData> SealSystem::GetSpecialSeal() {
    const auto offered = Table<ChestData>().WhereList([](const ChestData& chest) { return chest.isOffer; });
    return offered.IsEmpty() ? nullptr : Random::Pick(offered);
}

bool SealSystem::CheckSealPoint() {
    Player& player = *Player::player;
    player.CheckGetSealNum();
    int remaining = 0;
    return player.CanGetSealformVideo(remaining) && UIAdsController::Instance().CanPlay(RewardAdsType::SealChest) &&
           player.data->SealUnlock;
}

// Level n owns the bounds at 2n-2 and 2n-1, the upper one excluded. With 0, 0.5, 0.5, 1 a draw of
// 0.5 misses the first pair and gives level 2. A last bound without a partner is ignored.
int SealSystem::GetLevel(std::string_view levelMatch) {
    const float draw = Random::Value();
    const List<float> bounds = Util::ToFloatArray(levelMatch);
    for (int level = 1; level * 2 <= bounds.Count(); ++level) {
        if (bounds[level * 2 - 2] <= draw && draw < bounds[level * 2 - 1]) return level;
    }
    return 0;
}

SealSystem::Seals SealSystem::GetSuitSeal(const CustomEquementData& ced, std::string_view levelMatch,
                                          int sealLevelReduce) const {
    Seals set;
    for (const ShapeType shape : {ShapeType::First, ShapeType::Second, ShapeType::Third, ShapeType::Four}) {
        // Each shape draws for itself, and the reduction touches the fourth alone: a draw of 8
        // reduced by 3 looks for quality 5.
        const int level = GetLevel(levelMatch) - (shape == ShapeType::Four ? sealLevelReduce : 0);
        const Ref<SealInfo> kind = AllSeals.Find([&](const Ref<SealInfo>& seal) {
            // Up to 6 the level is compared with the quality's number; above that, with the seal's
            // own level plus 6, so 8 looks for a seal of level 2.
            const int sealLevel =
                level > kPlainQualities ? seal->level + kPlainQualities : static_cast<int>(seal->quality);
            return seal->shapeType == shape && seal->attributeType == GetAttribute(shape, ced) && sealLevel == level;
        });
        if (kind) set.Add(New<SealInfo>(kind->Data));
    }
    return set;
}

// Locked seals are not left out here, unlike in a chest. A shape with no seal of the drawn quality
// is missing from the set.
SealSystem::Seals SealSystem::GetRandomSeal(std::string_view levelMatch) const {
    Seals set;
    for (const ShapeType shape : {ShapeType::First, ShapeType::Second, ShapeType::Third, ShapeType::Four}) {
        const auto quality = static_cast<SealQuality>(GetLevel(levelMatch));
        const Seals candidates = AllSeals.Where(
            [&](const Ref<SealInfo>& seal) { return seal->shapeType == shape && seal->quality == quality; });
        if (!candidates.IsEmpty()) set.Add(New<SealInfo>(Random::Pick(candidates)->Data));
    }
    return set;
}

void SealSystem::SetSealPref(const std::string& id) { AddToSeenList(ConstKey::SealItemRedPoing, id); }

void SealSystem::SetGetSealPref(const std::string& id) { AddToSeenList(ConstKey::SealGetItemRedPoint, id); }

}  // namespace game
