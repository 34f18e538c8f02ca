/*
 * Builds one chapter from its table row and the mission rows that carry its ID, then answers what
 * is open, won or waiting there. Construct sorts the missions into one mode per ModeType, and
 * InitPlayerData hands the modes the stored progress and makes Main the current one, so it must
 * run before currentMode is read. A finished mode reports to OnPlayModeComplete, which passes a
 * won chapter on to ChapterController.
 */
#include "game/campaign/Chapter.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/modes/SideModes.h"
#include "game/campaign/modes/StoryModes.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/core/GameDebug.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

constexpr int kStarsPerMission = 3;

/// Empty for the kinds of battle that are no part of a chapter.
Ref<PlayMode> CreateMode(int chapterID, ModeType type) {
    const PlayMode::Rows rows = Table<MissionData>().WhereList(
        [&](const MissionData& row) { return row.chapterID == chapterID && row.playMode == type; });
    switch (type) {
        case ModeType::Main: return New<MainMode>(chapterID, type, rows);
        case ModeType::Land: return New<LandMode>(chapterID, type, rows);
        case ModeType::BlackList: return New<BlackListMode>(chapterID, type, rows);
        case ModeType::BossGovern: return New<BossGovernMode>(chapterID, type, rows);
        case ModeType::PlayerGovern: return New<PlayerGovernMode>(chapterID, type, rows);
        case ModeType::DailyMission: return New<DailyMissionMode>(chapterID, type, rows);
        case ModeType::MultipleHits: return New<MultipleHitsMode>(chapterID, type, rows);
        case ModeType::Reward: return New<RewardMode>(chapterID, type, rows);
        case ModeType::BloodyBattle: return New<BloodeBattleMode>(chapterID, type, rows);
        case ModeType::SneakIn: return New<SneakInMode>(chapterID, type, rows);
        case ModeType::PrecisionKill: return New<PrecisionKillMode>(chapterID, type, rows);
        case ModeType::Christmas: return New<ChristmasMode>(chapterID, type, rows);
        default: return nullptr;
    }
}

}  // namespace

// The lock columns are read inverted: a column of 0 gives a lock of true, and a set column leaves
// the mode open.
Chapter::Chapter(const ChapterData& chapterData)
    : chapterID(chapterData.ID),
      index(chapterData.num),
      chapterName(chapterData.name),
      ChapDescription(chapterData.ChapDescription),
      k2(chapterData.k2),
      pg(chapterData.pg),
      levelBreak(chapterData.levelBreak),
      BloodyBattleLock(!chapterData.modeLock8),
      MultipleHitsBattleLock(!chapterData.modeLock4),
      SneakINBattleLock(!chapterData.modeLock9),
      rewardBattleLock(!chapterData.modeLock5),
      PrecisionKillLock(!chapterData.modeLock11),
      LandLock(!chapterData.LandLock),
      needRedDotJudgment(chapterData.needRedDotJudgment),
      landChapterID(chapterData.landChapterIndex) {}

void Chapter::Construct() {
    governInfo = New<GovernInfo>(this, chapterID);
    for (const Ref<MissionData>& row : Table<MissionData>().WhereList()) {
        // The first row of a type creates its mode with all rows of that type, so later ones are
        // skipped: rows Main, Main, Land call CreateMode twice. A type that yields nullptr is not
        // added, and GetMode stays empty for it.
        if (row->chapterID != chapterID || modeList.Contains(row->playMode)) continue;
        if (const Ref<PlayMode> mode = CreateMode(chapterID, row->playMode)) modeList.Set(row->playMode, mode);
    }
    // A chapter with no landing of its own gets a separate LandMode over the first chapter's rows,
    // so a Land entry exists in every chapter.
    if (!modeList.Contains(ModeType::Land))
        modeList.Set(ModeType::Land, CreateMode(ChapterController::kFirstChapter, ModeType::Land));

    // Matched by index, not by chapterID. The weapon system must exist before a chapter is built.
    missionWeapon = CultivateSystem::Instance().weaponSystem->weaponList.Where(
        [&](const Ref<WeaponInfo>& weapon) { return weapon->unlock_chapter == index; });
}

void Chapter::InitPlayerData(const List<Ref<PlayerProgressData>>& playerData) {
    for (const auto& [type, mode] : modeList) mode->InitPlayerMode(playerData);
    SelectPlayMode(ModeType::Main);
    governInfo->InitGovernInfo();
}

void Chapter::InitCurrentMission() {
    for (const auto& [type, mode] : modeList) mode->InitMission();
}

Ref<PlayMode> Chapter::SelectPlayMode(ModeType type) {
    // On a missing mode currentMode keeps its old value, so callers must test the result.
    if (modeList.Contains(type)) return currentMode = modeList[type];
    GameDebug::LogError("chapter {} has no missions of the mode {}", chapterID, ToString(type));
    return nullptr;
}

void Chapter::OnPlayModeComplete(const Ref<PlayMode>& playMode) {
    // The switch comes first, so listeners to the chapter's completion already find PlayerGovern
    // as its current mode.
    if (playMode->type == ModeType::BossGovern) SelectPlayMode(ModeType::PlayerGovern);
    if (IsComplete()) ChapterController::Instance().OnChapterComplete();
}

bool Chapter::IsComplete() const {
    const Ref<PlayMode> bossGovern = GetMode(ModeType::BossGovern);
    return bossGovern && bossGovern->IsComplete();
}

bool Chapter::MissionUnlock(ModeType type) const {
    const Ref<PlayMode> mode = GetMode(type);
    return mode && mode->missionList.First()->IsUnlocked();
}

// Reads modeList directly, so the chapter must have a Main mode. Ten missions give 3 * 10 = 30.
int Chapter::GetTotalStarsCount() const { return kStarsPerMission * modeList[ModeType::Main]->missionList.Count(); }

int Chapter::GetCollectStarsCount() const {
    int stars = 0;
    if (const Ref<PlayMode> main = GetMode(ModeType::Main)) {
        // Each stored task ID is one star: missions with 3, 2 and 0 of them add up to 5.
        for (const Ref<Mission>& mission : main->missionList) stars += mission->completeTaskIDs.Count();
    }
    return stars;
}

bool Chapter::HaveRedTip() const {
    const PlayerGovernState state = governInfo->playerGovernState;
    return governInfo->governType == GovernType::Player && state != PlayerGovernState::None &&
           state != PlayerGovernState::Wait;
}

bool Chapter::ChaperNeedTip(const Ref<Chapter>& chapter) { return chapter && chapter->HaveRedTip(); }

bool Chapter::HavePreRedTip() const {
    // The strict comparison leaves this chapter out: at index 3 only chapters 1 and 2 are asked.
    return ChapterController::Instance().chapters.Any(
        [&](const Ref<Chapter>& other) { return other->index < index && other->HaveRedTip(); });
}

bool Chapter::HaveNextRedTip() const {
    return ChapterController::Instance().chapters.Any(
        [&](const Ref<Chapter>& other) { return other->index > index && other->HaveRedTip(); });
}

}  // namespace game
