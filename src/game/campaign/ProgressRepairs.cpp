#include "game/campaign/ProgressRepairs.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/modes/land/LandQueries.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/guide/GuideSystem.h"
#include "game/resources/VersionManager.h"

namespace game::ProgressRepairs {
namespace {

Ref<PlayerProgressData> ProgressOf(int missionID) {
    return Table<PlayerProgressData>().Where([&](const PlayerProgressData& row) { return row.missionID == missionID; });
}

bool IsLocked(const Ref<Mission>& mission) { return mission && !mission->IsUnlocked(); }

void MarkGuideDone(int guideID) {
    const auto isGuide = [&](const PlayerGuideData& row) { return row.guideID == guideID; };
    Table<PlayerGuideData>().Upsert(isGuide, [&](PlayerGuideData& row) {
        row.guideID = guideID;
        row.station = 1;
    });
}

void CheckAndUnlockBlackListMode(const ChapterController& campaign) {
    constexpr int kOpensBlackList = 100104;
    constexpr int kFirstBlackList = 200101;
    const Ref<PlayerProgressData> opener = ProgressOf(kOpensBlackList);
    const Ref<Mission> first = campaign.FindMission(kFirstBlackList);
    if (!opener || opener->station != MissionStation::Complete || !first || ProgressOf(kFirstBlackList)) return;
    first->StoreStation(MissionStation::Running);
    MarkGuideDone(guides::kWantedCaptains);
}

void PassAllNorlLandMissionOnOverrideVision(const List<Ref<Mission>>& missions) {
    for (const Ref<Mission>& mission : missions) mission->StoreStation(MissionStation::Running);
}

/// Version 1.1.1 had every beach landing open, and its players keep them.
void OnOverrideVersion(const ChapterController& campaign) {
    constexpr int kLastNormalLanding = 1500108;
    const VersionManager& version = VersionManager::Instance();
    if (!version.isOverride || version.beforeVersion != "1.1.1" || !IsLocked(campaign.FindMission(kLastNormalLanding)))
        return;
    PassAllNorlLandMissionOnOverrideVision(campaign.GetMissionByChapterId(1, ModeType::Land));
}

/// The second chapter once waited on the first chapter's governor; a save that finished the story or the wanted
/// captains before then opens it now.
void OpenSecondChapter(const ChapterController& campaign) {
    constexpr int kSecondChapterStart = 100201;
    constexpr std::array kFirstChapterEnds{100110, 200103};
    const Ref<Mission> start = campaign.FindMission(kSecondChapterStart);
    if (!IsLocked(start)) return;
    if (std::ranges::any_of(kFirstChapterEnds, [&](int end) { return campaign.IsMissionComplete(end); }))
        start->UnlockMission();
}

/// The third chapter once waited on a mission that no row held; a save that beat the second chapter's governor
/// before then finds open everything that follows him: the third chapter's first mission, his rebels and the
/// second chapter's side missions, each once for every time it names him as the mission before it.
void SetMissionData(const ChapterController& campaign) {
    // Mission ids read mode, difficulty, chapter and number: 600201 is the boss-govern mode (6), normal (0), second
    // chapter (02), first mission (01), which in our content is the second chapter's one governor.
    constexpr int kSecondGovernor = 600201;
    constexpr int kThirdChapterStart = 100301;
    const auto missionOf = [&](int chapterIndex, ModeType modeType, int missionID) -> Ref<Mission> {
        const List<Ref<Mission>> missions = campaign.GetMissionByChapterId(chapterIndex, modeType);
        return missions.Find([&](const Ref<Mission>& mission) { return mission->missionID == missionID; });
    };
    const Ref<Mission> governor = missionOf(2, ModeType::BossGovern, kSecondGovernor);
    const Ref<Mission> start = missionOf(3, ModeType::Main, kThirdChapterStart);
    if (!governor || !governor->IsComplete() || !IsLocked(start)) return;
    for (const Ref<Mission>& successor : governor->SearchAllChapter()) successor->UnlockMission();
}

/// The first chapter's governor, the second chapter's wanted list and the first landing (which once waited on the
/// governor) came after saves that had already won the missions that open them; such a save finds them open.
void OpenLaterMissions(const ChapterController& campaign) {
    struct Later {
        int opener;
        int mission;
    };
    for (const Later later : {Later{200103, 600101}, Later{100204, 200201}, Later{100108, 1500101}}) {
        const Ref<Mission> mission = campaign.FindMission(later.mission);
        if (IsLocked(mission) && campaign.IsMissionComplete(later.opener)) mission->UnlockMission();
    }
}

void CheckAndUnLockLandModeMission() {
    const List<Ref<Mission>> second = LandQueries::GetMissionsByChapterIdAndHard(2, BattleHard::H1);
    const List<Ref<Mission>> third = LandQueries::GetMissionsByChapterIdAndHard(3, BattleHard::H1);
    if (second.IsEmpty() || third.IsEmpty()) return;
    if (second.Last()->IsComplete() && IsLocked(third.First())) third.First()->StoreStation(MissionStation::Running);
}

}  // namespace

void BeforeReadingProgress(const ChapterController& campaign) {
    CheckAndUnlockBlackListMode(campaign);
    OnOverrideVersion(campaign);
}

void AfterReadingProgress(const ChapterController& campaign) {
    OpenSecondChapter(campaign);
    OpenLaterMissions(campaign);
    SetMissionData(campaign);
    CheckAndUnLockLandModeMission();
}

}  // namespace game::ProgressRepairs
