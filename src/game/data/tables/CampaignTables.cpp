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

void ChapterData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(name, type, num, k2, pg, modeLock8, modeLock4, levelBreak, modeLock5, modeLock9, modeLock11, ChapDescription,
           LandLock, needRedDotJudgment, landChapterIndex);
}

void MissionData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(fullBowTime, arrowSpeed, maxArrow, shotInterval, chapterID, playMode, missionID, previousMission, gold,
           energyCost, exp, damage, stability, range, reloadTime, k3, weaponType, skipGold, RecommandWeapon, plotId,
           skillCardPacks, battleHard, isDailyChallenge, isHoldOut);
}

void LandData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(hard, dropPro, cardPack, fac, gold, energy, exp, needLevel);
}

void FileData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(chapter, order, unLock, awardType, awardNum, name, info, pic);
}

void GovernData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(chapterDataID, name, icon, award, missionID, targetWeapon, cd, probability, governMax, governDamping);
}

void PlotData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(names, descs, audios, icons, isGuide);
}

void DailyModifierData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    fields.Add("modifierID", id);
    FIELDS(name, desc, type, value, modeType);
}

void MissionPush::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(percent, goldDiscount, diamondDiscount);
}

void NewbieTaskData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(day, type, describe, info, infoNum, infoNumParame, reward, rewardNum, canAdJump);
}

void ResourceData::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(assetName, abName, chapter, type, abPath);
}

}  // namespace game
