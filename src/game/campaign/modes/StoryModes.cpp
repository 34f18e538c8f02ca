#include "game/campaign/modes/StoryModes.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/daily/DailyChallenge.h"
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

std::string LandMode::UnlockKey(int chapterID, BattleHard hard) {
    return fmt::format("LandModeIsUnlock_{}_{}", chapterID, static_cast<int>(hard));
}

bool LandMode::IsUnlock(int chapterID, BattleHard hard) {
    if (chapterID == ChapterController::kFirstChapter && hard == BattleHard::H1) return true;
    return LocalFileMgr::GetInt(UnlockKey(chapterID, hard), 0) == 1;
}

void LandMode::UnlockNextHard() const {
    if (hard == BattleHard::H1) LocalFileMgr::SetInt(UnlockKey(chapterID, BattleHard::H2), 1);
}

float LandMode::EnduranceBonus() {
    float enduranceBonus = 0;
    if (isDailyChallenge) {
        for (const Ref<DailyModifier>& modifier : DailyChallenge::Instance().allDailyModifiers) {
            if (const auto trial = modifier.As<EnduranceTrialModifier>()) enduranceBonus = trial->hpMultiplier;
        }
    }
    return enduranceBonus;
}

float LandMode::HpFactor() const {
    const Ref<LandData> rules = Table<LandData>().Where([this](const LandData& row) { return row.hard == hard; });
    return static_cast<float>(rules ? rules->fac : 1);
}

float LandMode::EnemyHp(float rowHp) const { return (EnduranceBonus() + 1) * rowHp * HpFactor(); }

float LandMode::ZombieHp(float rowHp) const { return (EnduranceBonus() + 1) * (rowHp * HpFactor()); }

void BlackListMode::OnMissionComplete(const Ref<Mission>& mission) {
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

float BossGovernMode::GetLimitProperty(WeaponPropertyType property) const {
    const float base = PlayMode::GetLimitProperty(property);
    if (base == 0) return 0;
    Ref<WeaponInfo> weapon = chapter->governInfo->targetWeaponInfo;
    if (!weapon) weapon = CultivateSystem::Instance().weaponSystem->currentWeapon;
    const float top = WeaponPropertyExtension::GetWeaponPropertyMaxValue(*weapon, property);
    return base + std::trunc((1 - GetBlackListPassedPercent()) * (top - base));
}

}  // namespace game
