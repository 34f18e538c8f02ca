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

void EquipmentData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, unLock, position, animation, type, price, levelCap, isFree, damage, health, defense, hawkEye, skill,
           PVPRote, time, path, pic, unLockCup, goodsID, cast, rolePath, isOffer, AIPath);
}

void EquipmentUpData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(level, property1, property2, cast, time);
}

void EquipmentSkillData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, describe, suitName, icon1, icon2, attributes, maxValue, speed, killValue, element, partCount, unlock);
}

void RoleData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(roleID, prefabPath);
}

void RoleLevelData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(level, exp, reward, genius);
}

void LevelData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(level, maxExp);
}

void PortraitData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, icon, describe, season, rank, isFree, cup, isRandom, damage);
}

void Seal::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, describe, shapeType, attributeType, quality, levelUpNumber, nextLevel, cast, attributeValue,
           des_attrributes, battleSeal, icon, grade, upgradeConsumption, level, isLock);
}

void SealRecommendationData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(seal1, seal2, seal3, seal4, equipmentType);
}

Ref<LevelData> LevelData::operator*(float factor) const {
    auto scaled = New<LevelData>();
    scaled->level = level;
    scaled->maxExp = TruncateToInt(static_cast<float>(maxExp) * factor);
    return scaled;
}
}  // namespace game
