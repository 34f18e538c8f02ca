/*
 * Decides how the story, black-list and governor modes advance and what the governor's fights
 * demand of a weapon. Finishing the last mission of either boss list reports to the chapter; the
 * governor's also ends his rule and may record a newly unlocked chapter. Progress in the black
 * list feeds back into the governor's limits.
 */
#include "game/campaign/modes/StoryModes.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/core/ConstKey.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

int MainMode::GetCurrentMissionIndex() const {
    const int open =
        missionList.FindIndex([](const Ref<Mission>& mission) { return mission->station == MissionStation::Running; });
    return open < 0 ? missionList.Count() : open;
}

void BlackListMode::OnMissionComplete(const Ref<Mission>& mission) {
    // The index, counted from 1, is the next mission's position, so Select fails only after the
    // last one.
    if (missionList.Contains(mission) && !Select(mission->index)) chapter->OnPlayModeComplete(this);
}

void BossGovernMode::OnMissionComplete(const Ref<Mission>& mission) {
    if (!missionList.Contains(mission) || Select(mission->index)) return;
    chapter->OnPlayModeComplete(this);
    chapter->governInfo->OnBossGovernFinish();
    const Ref<Chapter> next = ChapterController::Instance().GetNextChapter(chapter);
    if (next && next->IsUnLock()) LocalFileMgr::SetInt(ConstKey::UNLOCK_CHAPTER, next->chapterID);
}

float BossGovernMode::GetBlackListPassedPercent() const {
    const Ref<PlayMode> blackList = chapter->GetMode(ModeType::BlackList);
    return static_cast<float>(blackList->GetCompleteMissionCount()) /
           static_cast<float>(blackList->missionList.Count());
}

// Slides from the weapon's best value down to the mission's own limit. With a base of 100, a top
// of 200 and one of four bosses beaten, it asks 100 + 75 = 175; with all beaten, 100.
float BossGovernMode::GetLimitProperty(WeaponPropertyType property) const {
    const float base = PlayMode::GetLimitProperty(property);
    if (base == 0) return 0;
    Ref<WeaponInfo> weapon = chapter->governInfo->targetWeaponInfo;
    if (!weapon) weapon = CultivateSystem::Instance().weaponSystem->currentWeapon;
    const float top = WeaponPropertyExtension::GetWeaponPropertyMaxValue(*weapon, property);
    // Truncation drops the fraction of the added part, so a difference below 1 adds nothing.
    return base + std::trunc((1 - GetBlackListPassedPercent()) * (top - base));
}

}  // namespace game
