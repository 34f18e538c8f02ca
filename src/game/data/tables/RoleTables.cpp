/*
 * Lists the columns of the equipment, role, level, portrait and seal rows, all configuration
 * tables, and lets a level row be scaled without touching the original.
 */
#include "game/data/tables/RoleTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(EquipmentData);
CONFIG_TABLE(EquipmentUpData);
CONFIG_TABLE(EquipmentSkillData);
CONFIG_TABLE(RoleData);
CONFIG_TABLE(RoleLevelData);
CONFIG_TABLE(LevelData);
CONFIG_TABLE(PortraitData);
CONFIG_TABLE(Seal);
CONFIG_TABLE(SealRecommendationData);

// The list mixes EquipmentData's own members with those inherited from EquipmentValues, so a
// member moved between the two structs keeps its entry.
SQL_COLUMNS(EquipmentData, name, unLock, position, animation, type, price, levelCap, isFree, damage, health, defense,
            hawkEye, skill, PVPRote, time, path, pic, unLockCup, goodsID, cast, rolePath, isOffer, AIPath);
SQL_COLUMNS(EquipmentUpData, level, property1, property2, cast, time);
SQL_COLUMNS(EquipmentSkillData, name, describe, suitName, icon1, icon2, attributes, maxValue, speed, killValue, element,
            partCount, unlock);
SQL_COLUMNS(RoleData, roleID, prefabPath);
SQL_COLUMNS(RoleLevelData, level, exp, reward, genius);
SQL_COLUMNS(LevelData, level, maxExp);
SQL_COLUMNS(PortraitData, name, icon, describe, season, rank, isFree, cup, isRandom, damage);
SQL_COLUMNS(Seal, name, describe, shapeType, attributeType, quality, levelUpNumber, nextLevel, cast, attributeValue,
            des_attrributes, battleSeal, icon, grade, upgradeConsumption, level, isLock);
SQL_COLUMNS(SealRecommendationData, seal1, seal2, seal3, seal4, equipmentType);

Ref<LevelData> LevelData::operator*(float factor) const {
    auto scaled = New<LevelData>();
    scaled->level = level;
    // The fraction is dropped, not rounded: 101 at factor 1.5 gives 151.5 and so 151. Above
    // 16777216 a float can't hold every whole number, so large values may shift.
    scaled->maxExp = TruncateToInt(static_cast<float>(maxExp) * factor);
    return scaled;
}
}  // namespace game
