/*
 * Registers the tables of what the player owns or has unlocked, from weapons and equipment to
 * seals, talents and magicka, and lists their columns. Two ConvertToData helpers build rows for
 * weapon parts and equipment, and the default weapon parts are made through the first of them.
 */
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

SQL_COLUMNS(PlayerWeaponData, weaponID);
SQL_COLUMNS(PlayerWeaponPartData, weaponID, partType, level, levelUpTime);
SQL_COLUMNS(PlayerEquipment, EquipmentID, level, levelUpTime);
SQL_COLUMNS(RoleSuit, RoleID, RoleState, GVERoleState, Equiped, GVEEquiped, GveLevel, RoleGold);
SQL_COLUMNS(PlayerSeal, SealID, SealNum, Equiped);
SQL_COLUMNS(PlayerGetSealsData, sealID);
SQL_COLUMNS(PlayerHeadsData, headID);
SQL_COLUMNS(PlayerGeniusData, skillID, num);
SQL_COLUMNS(PlayerPVPTalentData, talentID, level);
SQL_COLUMNS(PlayerUnlockPVPMapData, mapID, relieve);
SQL_COLUMNS(PlayerMagickaData, MagickaID, equipCellType, timeType, timeEndLimit, level, ownedNum, exp);
SQL_COLUMNS(PlayerMagickaRoleData, RoleDataID, OwnState, equiped);

// levelUpTime is left at its default, which stands for no running upgrade. The level is taken as
// given.
Ref<PlayerWeaponPartData> PlayerWeaponPartData::ConvertToData(int weaponID, WeaponPartName partType, int level) {
    auto row = New<PlayerWeaponPartData>();
    row->weaponID = weaponID;
    row->partType = partType;
    row->level = level;
    return row;
}

// Uses the same weapon constant that PlayerData::DefineDefault equips, so these parts belong to
// the weapon in hand.
List<Ref<PlayerWeaponPartData>> PlayerWeaponPartData::DefineDefault() {
    using enum WeaponPartName;
    List<Ref<PlayerWeaponPartData>> rows;
    // Seven parts give seven rows at level 1, from Rest to Muffler. A part missing from this list
    // gets no default row, so a new WeaponPartName value has to be added here by hand.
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
