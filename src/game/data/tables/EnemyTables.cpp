#include "game/data/tables/EnemyTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(BotProperty);
CONFIG_TABLE(AIData);
CONFIG_TABLE(AiHurtData);
CONFIG_TABLE(KillWayData);
CONFIG_TABLE(AIWeaponData);

void BotProperty::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(turnSpeed, DataID, WeaponID, weaponprefabName, Type, SubType, WalkSpeed, RunSpeed, Damage, ShotSpeed, hp,
           ReloadTime, FixedFireCount, DamageReduction, ExplosionDamage, ExplosionRange, k1, r1, r2);
}

void AIData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(turnSpeed, scareTime, checkTime, warnTime, aimmingMinTime, aimmingMaxTime, shootingMinTime, shootingMaxTime,
           crouchTime, explorationSpeed, seekEnemyTime, vigilanceTime, shootingTime, viewRange, viewDistance,
           fieldOfViewAngle);
}

void AiHurtData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(partical, percent);
}

void KillWayData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, bonus, order);
}

void AIWeaponData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(FixedFireCount, Damage, ShotSpeed, ReloadTime, ProfebName);
}

}  // namespace game
