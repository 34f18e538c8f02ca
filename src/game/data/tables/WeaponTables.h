#pragma once

#include "game/data/enums/CampaignEnums.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/store/SqlData.h"
#include "game/data/tables/WeaponStats.h"

namespace game {

/// A weapon of the catalogue, its eight stats, their maxima, its battle values and its place in the store among its
/// columns. The game names it by `weaponID`, never by its row key.
struct WeaponData : SqlData, IWeaponProperty, IWeaponPropertyMax, WeaponBattleValues, WeaponStoreValues {
    float deviationAngle = 0;
    int weaponID = 0;
    std::string name;  ///< Text key, and the name of the model and pictures.
    int nameIndex = 0;
    int descriptionIndex = 0;
    WeaponType type{};
    int goodsID = 0;         ///< Its GoodsData price list, or 0.
    int iapID = 0;           ///< The purchase item that sells it, or 0.
    int arrowCountOnce = 0;  ///< Arrows per shot; 0 counts as 1.
    float ringRadius_min = 0;
    float ringRadius_max = 0;
    float ringRadius_k1 = 0;
    float ringRadius_k2 = 0;
    float angleOffect_max = 0;
    int timeLine = 0;      ///< 1: has a showcase timeline.
    std::string holiday;   ///< A HolidayType name.
    int levelBreak = 0;    ///< Highest level of a breakable part.
    int breakChapter = 0;  ///< Chapter factor of the break price.
    int randomWeapon = 0;
    float breakCost = 0;  ///< Base factor of the break price.
    int goldRandomWeapon = 0;
    bool isIapWeapon = false;  ///< May be recommended for purchase or by the daily mission.
    bool isPrush = false;      ///< May be recommended after a battle.

    void Describe(Fields& fields) override;
};

/// One of the parts that every weapon of a type has.
struct WeaponPartTypeData : SqlData {
    WeaponPartName partID{};
    WeaponType weaponType{};
    int updateShowModel = 0;  ///< 1: an upgrade changes the weapon's looks.
    std::string nameIndex;    ///< Text key.
    bool isBreak = false;     ///< Goes on past level 6, up to the weapon's `levelBreak`.

    void Describe(Fields& fields) override;
};

/// The stats and price of one level of a weapon's part. Break levels are derived from the highest row.
struct WeaponPartData : SqlData, IWeaponProperty {
    int weaponID = 0;
    WeaponType weaponType{};
    WeaponPartName partID{};
    std::string cost_type;  ///< PurchaseType numbers joined by "_".
    std::string cost;       ///< One price per entry of `cost_type`.
    int level = 0;
    int maxLevel = 0;
    float costTime = 0;  ///< Minutes that the upgrade to this level takes.
    float amplifierStability = 0;

    /// Empty when the table does not list that level.
    static Ref<WeaponPartData> Of(int weaponID, WeaponPartName partID, int level);
    void Describe(Fields& fields) override;
};

/// The full-scale values of the stat bars of a weapon type.
struct Attribute : SqlData {
    WeaponType weaponType{};
    float max_shotInterval = 0;
    float max_reloadTime = 0;
    int max_damage = 0;
    int max_range = 0;
    float max_stability = 0;
    float max_fullBowTime = 0;
    int max_arrowSpeed = 0;
    int max_maxArrow = 0;
    float max_reactionTime = 0;

    void Describe(Fields& fields) override;
};

/// Discounts of the recommended weapon (row 1) and of the discounted weapon of each type (row 2).
struct WeaponOff : SqlData {
    std::string off;  ///< Candidate factors joined by "_".

    void Describe(Fields& fields) override;
};

/// The weapon type to recommend after a battle of a mode.
struct WeaponPush : SqlData {
    ModeType mode{};
    WeaponType win{};
    WeaponType fail{};

    void Describe(Fields& fields) override;
};

}  // namespace game
