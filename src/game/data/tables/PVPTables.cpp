/*
 * Names the columns of the PVP tables: maps, roles, and the timed activities with their rotation
 * and milestones.
 */
#include "game/data/tables/PVPTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(PVPLevelData);
CONFIG_TABLE(PVPRoleData);
CONFIG_TABLE(PVPActivityData);
CONFIG_TABLE(PVPActivityTimeData);
CONFIG_TABLE(PVPRewardData);

SQL_COLUMNS(PVPLevelData, time, icon, name, unlock, describe1, describe2, cup, maxCup, map, mode, rebornTime,
            consumptionDiamond);
// The position numbers skip 4, 6 and 10 because they are EquipmentType numbers, so they must not
// be renumbered in sequence.
SQL_COLUMNS(PVPRoleData, name, position1, position2, position3, position5, position7, position8, position9, position11,
            initiativeSkills, passiveSkills, cost_type, price, unLock, isFree, member, sealRecommendation, timeLine,
            maxLevel, maxHP, maxDEF, superscript, order, verticalDrawing, PVPRole, MagickaRole, MagickaSkill,
            talentSkill, isTalent, talentIcon, talentName, isLock);
// With a `powerParameter` of "2_10_1" and a highest power of 3, the closing bonus is 2 * 10 * (1 +
// 3) = 80.
SQL_COLUMNS(PVPActivityData, type, icon, name, describe1, describe2, describe3, describe4, nextActivity, basicScore,
            powerUp, powerMax, extraParameter, powerParameter, max, time1Start, time1End, time2Start, time2End,
            time3Start, time3End, time4Start, time4End);
SQL_COLUMNS(PVPActivityTimeData, starTime, endTime, cycle, reward);
SQL_COLUMNS(PVPRewardData, type, num, reward1, num1, reward2, num2, condition, nextCondition);

}  // namespace game
