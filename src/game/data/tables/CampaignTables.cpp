/*
 * Registers the campaign's row classes as configuration tables and names the columns of each for
 * SqlTable.
 */
#include "game/data/tables/CampaignTables.h"

#include "game/data/store/Tables.h"

namespace game {

CONFIG_TABLE(ChapterData);
CONFIG_TABLE(MissionData);
CONFIG_TABLE(LandData);
CONFIG_TABLE(FileData);
CONFIG_TABLE(GovernData);
CONFIG_TABLE(PlotData);
CONFIG_TABLE(DailyModifierData);
CONFIG_TABLE(MissionPush);
CONFIG_TABLE(NewbieTaskData);

SQL_COLUMNS(ChapterData, name, type, num, k2, pg, modeLock8, modeLock4, levelBreak, modeLock5, modeLock9, modeLock11,
            ChapDescription, LandLock, needRedDotJudgment, landChapterIndex);
SQL_COLUMNS(MissionData, fullBowTime, arrowSpeed, maxArrow, shotInterval, chapterID, playMode, missionID,
            previousMission, gold, energyCost, exp, damage, stability, range, reloadTime, k3, weaponType, skipGold,
            RecommandWeapon, plotId, skillCardPacks, battleHard, isDailyChallenge, isHoldOut, isBoxingRing,
            isAllSkillsLocked, bossBarTakesAnyEnemy, feedsSavingPot);
SQL_COLUMNS(LandData, hard, dropPro, cardPack, fac, gold, energy, exp, needLevel);
SQL_COLUMNS(FileData, chapter, order, unLock, awardType, awardNum, name, info, pic);
// The columns cd, probability, governMax and governDamping come from GovernValues, the row's
// second base.
SQL_COLUMNS(GovernData, chapterDataID, name, icon, award, missionID, targetWeapon, cd, probability, governMax,
            governDamping);
SQL_COLUMNS(PlotData, names, descs, audios, icons, isGuide);

void DailyModifierData::Describe(Fields& fields) {
    // Adds ID, without which the constructor of SqlTable throws.
    SqlData::Describe(fields);
    // Under the name "id" an older table would never gain this column: BringUpToDate compares
    // names without regard to case and would take it for ID.
    fields.Add("modifierID", id);
    FIELDS(name, desc, type, value, modeType);
}

SQL_COLUMNS(MissionPush, percent, goldDiscount, diamondDiscount);
SQL_COLUMNS(NewbieTaskData, day, type, describe, info, infoNum, infoNumParame, reward, rewardNum, canAdJump);
// No line above registers ResourceData, so this file does not add it to the tables that Tables::In
// lists.
SQL_COLUMNS(ResourceData, assetName, abName, chapter, type, abPath);

}  // namespace game
