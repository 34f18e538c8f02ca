/*
 * Registers the enemies' row classes as configuration tables and names the columns that SqlTable
 * reads and writes for them.
 */
#include "game/data/tables/EnemyTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(BotProperty);
CONFIG_TABLE(AIData);
CONFIG_TABLE(AiHurtData);
CONFIG_TABLE(KillWayData);
CONFIG_TABLE(AIWeaponData);

SQL_COLUMNS(BotProperty, turnSpeed, DataID, WeaponID, weaponprefabName, Type, SubType, WalkSpeed, RunSpeed, Damage,
            ShotSpeed, hp, ReloadTime, FixedFireCount, DamageReduction, ExplosionDamage, ExplosionRange, k1, r1, r2);
SQL_COLUMNS(AIData, turnSpeed, scareTime, checkTime, warnTime, aimmingMinTime, aimmingMaxTime, shootingMinTime,
            shootingMaxTime, crouchTime, explorationSpeed, seekEnemyTime, vigilanceTime, shootingTime, viewRange,
            viewDistance, fieldOfViewAngle);
SQL_COLUMNS(AiHurtData, partical, percent);
// The name order is a reserved word in SQL and works as a column because SqlTable quotes it; a
// statement written by hand must quote it too.
SQL_COLUMNS(KillWayData, name, bonus, order);
SQL_COLUMNS(AIWeaponData, FixedFireCount, Damage, ShotSpeed, ReloadTime, ProfebName);

}  // namespace game
