/*
 * Finds landing missions for the menus and the daily challenge, and keeps the red dots that
 * announce newly opened landings. Missions come from the campaign's chapters, while unlocks and
 * dots are integers in the local preferences. The unlock keys are those of `LandMode`, and a dot's
 * own key records whether it has been seen.
 */
#include "game/campaign/modes/land/LandQueries.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/core/util/Collections.h"
#include "game/data/store/LocalFileMgr.h"

namespace game::LandQueries {
namespace {

constexpr int kFirstLanding = 1500101;
constexpr int kFirstHardLanding = 1510101;
constexpr int kSecondAnnouncedChapter = 103;
constexpr char kHardRedDotKey[] = "FirstUnlcokHardRedDot_1510101";

Ref<Chapter> FindLandChapter(int landChapter) {
    return ChapterController::Instance().chapters.Find(
        [&](const Ref<Chapter>& chapter) { return chapter->landChapterID == landChapter; });
}

Ref<Mission> WithID(const List<Ref<Mission>>& missions, int missionID) {
    return missions.Find([&](const Ref<Mission>& mission) { return mission->missionID == missionID; });
}

std::string AnnouncedUnlockKey(bool isFirst) {
    return LandMode::UnlockKey(isFirst ? ChapterController::kFirstChapter : kSecondAnnouncedChapter, BattleHard::H1);
}

std::string ChapterRedDotKey(int landChapter) { return fmt::format("LandModeChapterIsUnlock_{}_redDot", landChapter); }

}  // namespace

List<Ref<Mission>> GetMissionsByChapterIdAndHard(int landChapter, BattleHard battleHard) {
    const Ref<Chapter> chapter = FindLandChapter(landChapter);
    if (!chapter) return {};
    return chapter->GetMode(ModeType::Land)->missionList.Where([&](const Ref<Mission>& mission) {
        return mission->battleHard == battleHard;
    });
}

Ref<Mission> RandomMissionForLandMode(int chapter) {
    const ChapterController& campaign = ChapterController::Instance();
    const List<Ref<Mission>> missions = campaign.GetMissionByChapterId(chapter, ModeType::Land);
    if (LocalFileMgr::GetInt("FirstPlayLandMode", 0) != 0) return missions.IsEmpty() ? nullptr : Util::Random(missions);
    // Before the first win, a valid chapter index gives the fixed first landing, or nothing if
    // that chapter does not hold it. A number that is no index is tried as a chapter's ID instead.
    if (campaign.GetChapterByIndex(chapter)) return WithID(missions, kFirstLanding);
    const Ref<Chapter> withThatID = campaign.GetChapter(chapter);
    return withThatID ? withThatID->GetMode(ModeType::Land)->missionList.First() : nullptr;
}

Ref<Mission> RandomLandMissionByHardAndChapter(int landChapter, BattleHard battleHard) {
    if (!FindLandChapter(landChapter)) return nullptr;
    // An unknown land chapter has already returned, so it leaves the flag as it was.
    LandMode::isDailyChallenge = true;
    return Util::Random(GetMissionsByChapterIdAndHard(landChapter, battleHard), [](const Ref<Mission>& mission) {
        return mission->isLandDailyChallenge && mission->IsUnlocked();
    });
}

bool IsUnlock(int chapterID, BattleHard hard) {
    const bool isUnlocked = LandMode::IsUnlock(chapterID, hard);
    // The one that is open from the start gets its key here, and with it the hub's red dot.
    const std::string key = LandMode::UnlockKey(chapterID, hard);
    // `IsShowSubPageRedDot` reads the key itself and not `LandMode::IsUnlock`, so a difficulty
    // that is open without a key would get no dot.
    if (isUnlocked && !LocalFileMgr::ContainKey(key)) LocalFileMgr::SetInt(key, 1);
    return isUnlocked;
}

bool IsShowSubPageRedDot(bool isFirst) {
    const std::string key = AnnouncedUnlockKey(isFirst);
    if (LocalFileMgr::GetInt(key, 0) != 1 || LocalFileMgr::GetInt(key + "_redDot", 0) != 0) return false;
    // Asking uses the dot up: the next call finds the mark and returns false, so the answer must
    // be kept if it is needed twice.
    SetSubPageRedDot(isFirst);
    return true;
}

void SetSubPageRedDot(bool isFirst) { LocalFileMgr::SetInt(AnnouncedUnlockKey(isFirst) + "_redDot", 1); }

bool IsFirstUnlockHardRedDot() {
    const Ref<Mission> mission =
        WithID(ChapterController::Instance().GetMissionByChapterId(1, ModeType::Land), kFirstHardLanding);
    return mission && mission->IsUnlocked() && LocalFileMgr::GetInt(kHardRedDotKey, 0) == 0;
}

void SetFirstUnlockHardRedDot() { LocalFileMgr::SetInt(kHardRedDotKey, 1); }

// A missing key reads as 1, already seen, so a chapter that was never armed shows no dot.
bool IsShowChapterRedDot(int landChapter) { return LocalFileMgr::GetInt(ChapterRedDotKey(landChapter), 1) == 0; }

void ArmChapterRedDot(int landChapter) { LocalFileMgr::SetInt(ChapterRedDotKey(landChapter), 0); }

void SetChapterRedDot(int landChapter) { LocalFileMgr::SetInt(ChapterRedDotKey(landChapter), 1); }

}  // namespace game::LandQueries
