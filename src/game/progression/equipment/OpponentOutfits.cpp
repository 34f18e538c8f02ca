/*
 * Builds outfits as maps from slot to piece: by role, by the player's cups, or by family at a
 * fixed level. A listed piece is picked for a slot and copied, so the opponent's level never
 * touches the player's own piece. The first two ways leave out a slot without a fitting piece,
 * while the family way fills it from the slot's whole list.
 */
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/progression/equipment/EquipmentSystem.h"

namespace game {
namespace {

/// Slots are drawn this often for the named family; repeats leave fewer.
constexpr int kFamilySlotDraws = 6;

Ref<EquipmentInfo> CopyAtLevel(const Ref<EquipmentInfo>& piece, int level) {
    const Ref<EquipmentInfo> copy = New<EquipmentInfo>(piece->equipmentData);
    copy->level = level;
    return copy;
}

// A draw above the piece's own maximum is cut to it: 9 drawn for a piece that ends at 7 gives 7.
Ref<EquipmentInfo> CopyAtRandomLevel(const Ref<EquipmentInfo>& piece, const AIEquipWeaponEngData& range) {
    return CopyAtLevel(piece,
                       Min(Random::Range(range.equipmentMinLevel, range.equipmentMaxLevel + 1), piece->levelMax()));
}

}  // namespace

EquipmentSystem::Outfit EquipmentSystem::GetSuitInfo(const CustomEquementData& customEquementData,
                                                     const AIEquipWeaponEngData& data) const {
    const auto ofRole = [&](const auto& piece) { return piece->PVPRote == customEquementData.rote; };
    Outfit outfit;
    for (EquipmentType slot : EnumValues<EquipmentType>()) {
        if (const auto piece = GetEquipmentList(slot).Find(ofRole)) outfit.Set(slot, CopyAtRandomLevel(piece, data));
    }
    return outfit;
}

EquipmentSystem::Outfit EquipmentSystem::GetNoSuitInfo(const AIEquipWeaponEngData& data) const {
    Outfit outfit;
    for (const auto& [slot, pieces] : equipmentInfoDir) {
        // A piece whose unlock equals the player's cups already counts.
        const Pieces reached =
            pieces.Where([](const auto& piece) { return piece->unlock <= Player::player->data->cup; });
        if (!reached.IsEmpty()) outfit.Set(slot, CopyAtRandomLevel(Random::Pick(reached), data));
    }
    return outfit;
}

EquipmentSystem::Outfit EquipmentSystem::GetNoSuitInfo(SuitEnum suitEnum, int equipLevel) const {
    const auto ofFamily = [suitEnum](const auto& piece) { return piece->equipmentData->type == suitEnum; };
    Outfit outfit;
    // A slot drawn again finds the same first match, so it adds nothing new.
    for (int draw = 0; draw < kFamilySlotDraws; ++draw) {
        const EquipmentType slot = RandomSuitType();
        if (const auto piece = GetEquipmentList(slot).Find(ofFamily)) outfit.Set(slot, CopyAtLevel(piece, equipLevel));
    }
    for (EquipmentType slot : EnumValues<EquipmentType>()) {
        // Covers slots that the draws missed and those without a piece of the family, so other
        // families can mix in.
        if (!outfit.Contains(slot) && equipmentInfoDir.Contains(slot))
            outfit.Set(slot, CopyAtLevel(Random::Pick(equipmentInfoDir[slot]), equipLevel));
    }
    return outfit;
}

// Relies on the enum's order, because IsSuitType tests the range from Eyes to Foot.
EquipmentType EquipmentSystem::RandomSuitType() { return Random::Pick(EnumValues<EquipmentType>().Where(IsSuitType)); }

}  // namespace game
