#pragma once

#include "game/data/enums/GVEEnums.h"
#include "game/data/enums/RoleEnums.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// A weapon that the player owns.
struct PlayerWeaponData : SqlData {
    int weaponID = 0;

    void Describe(Fields& fields) override;
};

/// The level of a part of a weapon.
struct PlayerWeaponPartData : SqlData {
    int weaponID = 0;
    WeaponPartName partType{};
    int level = 0;
    DateTime levelUpTime;  ///< Game time at which the running upgrade ends; zero if none runs.

    /// The unsaved row of a part that is not being upgraded.
    static Ref<PlayerWeaponPartData> ConvertToData(int weaponID, WeaponPartName partType, int level);
    static List<Ref<PlayerWeaponPartData>> DefineDefault();
    void Describe(Fields& fields) override;
};

/// A piece of equipment that the player owns.
struct PlayerEquipment : SqlData {
    int EquipmentID = 0;
    int level = 0;
    DateTime levelUpTime;  ///< Game time at which the running upgrade ends; zero if none runs.

    /// The unsaved row of a piece that is not being upgraded.
    static Ref<PlayerEquipment> ConvertToData(int equipmentID, int level);
    void Describe(Fields& fields) override;
};

/// The player's standing with a PVP role.
struct RoleSuit : SqlData {
    int RoleID = 0;
    game::RoleState RoleState{};
    game::RoleState GVERoleState{};  ///< 0 until one is saved.
    bool Equiped = false;
    bool GVEEquiped = false;
    int GveLevel = 0;      ///< 0 counts as 1.
    int64_t RoleGold = 0;  ///< The role's own currency.

    void Describe(Fields& fields) override;
};

/// The copies of a seal that the player holds.
struct PlayerSeal : SqlData {
    int SealID = 0;
    int SealNum = 0;
    bool Equiped = false;

    void Describe(Fields& fields) override;
};

/// A seal that the player has ever held.
struct PlayerGetSealsData : SqlData {
    int sealID = 0;

    void Describe(Fields& fields) override;
};

/// A portrait that the player owns.
struct PlayerHeadsData : SqlData {
    int headID = 0;

    void Describe(Fields& fields) override;
};

/// A campaign talent that the player owns.
struct PlayerGeniusData : SqlData {
    TalentName skillID{};
    int num = 0;  ///< The chapter that unlocked it.

    void Describe(Fields& fields) override;
};

/// The level of a PVP talent.
struct PlayerPVPTalentData : SqlData {
    int talentID = 0;
    int level = 0;

    void Describe(Fields& fields) override;
};

/// A PVP map that is unlocked.
struct PlayerUnlockPVPMapData : SqlData {
    int mapID = 0;
    int relieve = 0;  ///< Its unlock tier.

    void Describe(Fields& fields) override;
};

/// The player's copies of a magicka at one level.
struct PlayerMagickaData : SqlData {
    int MagickaID = 0;
    MagickaEquipEnum equipCellType{};
    std::string timeType;
    DateTime timeEndLimit;  ///< Server time at which the equipped copy runs out; zero if none does.
    int level = 0;
    int ownedNum = 0;
    int exp = 0;

    void Describe(Fields& fields) override;
};

/// A GVE role. Archives carry this table; the roles' state itself is in RoleSuit.
struct PlayerMagickaRoleData : SqlData {
    int RoleDataID = 0;
    bool OwnState = false;
    bool equiped = false;

    void Describe(Fields& fields) override;
};

}  // namespace game
