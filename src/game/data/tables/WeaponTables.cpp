/*
 * Ties the six weapon row types to tables of the data store, lists the columns of each, and finds
 * the row for one level of a weapon's part.
 */
#include "game/data/tables/WeaponTables.h"

#include "game/data/store/DataMgr.h"
#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(WeaponData);
CONFIG_TABLE(WeaponPartTypeData);
CONFIG_TABLE(WeaponPartData);
CONFIG_TABLE(Attribute);
CONFIG_TABLE(WeaponOff);
CONFIG_TABLE(WeaponPush);

// Many of these columns, such as `damage` and `max_damage`, are not declared in WeaponData itself
// but come from the structs it derives from.
SQL_COLUMNS(WeaponData, deviationAngle, weaponID, name, nameIndex, descriptionIndex, unlock_chapter, type, order,
            showchapter, member, goodsID, iapID, drawLength_D0, drawMaxLength, drawSpeed_V, drawLengthPercent,
            abortArcheryTime, arrowRealSpeed, accumulatingTime, damage, range, stability, reloadTime, fullBowTime,
            maxArrow, max_height, shotInterval, amplifierStability, max_damage, max_distance, max_range, max_stability,
            max_reloadTime, max_fullBowTime, max_arrowSpeed, max_maxArrow, max_shotInterval, max_amplifierStability,
            arrowCountOnce, arrowSpeed, ringRadius_min, ringRadius_max, ringRadius_k1, ringRadius_k2, angleOffect,
            angleOffect_max, timeLine, holiday, superscript, buttOn, buttOff, levelBreak, breakChapter, randomWeapon,
            breakCost, goldRandomWeapon, unlockStar, reactionTime, breachMaxDamage, isSpecialWeapon, specialWeaponSort,
            specialObtain, isNotGVERandomWeapon, score, isNotPVPRandomWeapon, isIapWeapon, isPrush);
SQL_COLUMNS(WeaponPartTypeData, partID, weaponType, updateShowModel, nameIndex, isBreak);
SQL_COLUMNS(WeaponPartData, weaponID, weaponType, partID, cost_type, cost, level, maxLevel, costTime, damage, range,
            stability, reloadTime, fullBowTime, arrowSpeed, maxArrow, shotInterval, amplifierStability);
SQL_COLUMNS(Attribute, weaponType, max_shotInterval, max_reloadTime, max_damage, max_range, max_stability,
            max_fullBowTime, max_arrowSpeed, max_maxArrow, max_reactionTime);
SQL_COLUMNS(WeaponOff, off);
SQL_COLUMNS(WeaponPush, mode, win, fail);

// Weapon, part and level must all match exactly; `weaponType` is not compared. There is no
// fallback to a lower level: if a part's rows end at level 6, asking for 7 gives an empty
// reference, not row 6, so callers have to test the result.
Ref<WeaponPartData> WeaponPartData::Of(int weaponID, WeaponPartName partID, int level) {
    // The filter captures its three arguments by value and so holds no reference to this call's
    // parameters.
    return Table<WeaponPartData>().Where([=](const WeaponPartData& row) {
        return row.weaponID == weaponID && row.partID == partID && row.level == level;
    });
}

}  // namespace game
