#include "game/data/tables/PlayerCollectionTables.h"

#include "game/data/store/Tables.h"
#include "game/data/tables/StartingIds.h"

namespace game {

PLAYER_TABLE(PlayerWeaponData);
PLAYER_TABLE(PlayerWeaponPartData);
PLAYER_TABLE(PlayerEquipment);
PLAYER_TABLE(RoleSuit);
PLAYER_TABLE(PlayerSeal);
PLAYER_TABLE(PlayerGetSealsData);
PLAYER_TABLE(PlayerHeadsData);
PLAYER_TABLE(PlayerGeniusData);
PLAYER_TABLE(PlayerPVPTalentData);
PLAYER_TABLE(PlayerUnlockPVPMapData);
PLAYER_TABLE(PlayerMagickaData);
PLAYER_TABLE(PlayerMagickaRoleData);

void PlayerWeaponData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(weaponID);
}

void PlayerWeaponPartData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(weaponID, partType, level, levelUpTime);
}

void PlayerEquipment::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(EquipmentID, level, levelUpTime);
}

void RoleSuit::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(RoleID, RoleState, GVERoleState, Equiped, GVEEquiped, GveLevel, RoleGold);
}

void PlayerSeal::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(SealID, SealNum, Equiped);
}

void PlayerGetSealsData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(sealID);
}

void PlayerHeadsData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(headID);
}

void PlayerGeniusData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(skillID, num);
}

void PlayerPVPTalentData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(talentID, level);
}

void PlayerUnlockPVPMapData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(mapID, relieve);
}

void PlayerMagickaData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(MagickaID, equipCellType, timeType, timeEndLimit, level, ownedNum, exp);
}

void PlayerMagickaRoleData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(RoleDataID, OwnState, equiped);
}

Ref<PlayerWeaponPartData> PlayerWeaponPartData::ConvertToData(int weaponID, WeaponPartName partType, int level) {
    auto row = New<PlayerWeaponPartData>();
    row->weaponID = weaponID;
    row->partType = partType;
    row->level = level;
    return row;
}

List<Ref<PlayerWeaponPartData>> PlayerWeaponPartData::DefineDefault() {
    using enum WeaponPartName;
    List<Ref<PlayerWeaponPartData>> rows;
    for (WeaponPartName part : {Rest, Arrow, Body, String, Sight, Quiver, Muffler}) {
        rows.Add(ConvertToData(starting::kWeapon, part, 1));
    }
    return rows;
}

Ref<PlayerEquipment> PlayerEquipment::ConvertToData(int equipmentID, int level) {
    auto row = New<PlayerEquipment>();
    row->EquipmentID = equipmentID;
    row->level = level;
    return row;
}
}  // namespace game
