/*
 * Loads the chapters, keeps the one being shown in currentChapter, and tells the rest of the game
 * when the selection or the progress changes. Init must run first, since the selection methods use
 * currentChapter without a null test. News goes out in two ways: through the onXxx chains of this
 * object and through the global Events. Missions report a first completion to OnMissionComplete,
 * and chapters report theirs to OnChapterComplete, which moves the campaign on.
 */
#include "game/campaign/ChapterController.h"

#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ProgressRepairs.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/modes/SideModes.h"
#include "game/campaign/modes/land/LandQueries.h"
#include "game/campaign/settlement/WatchAdRewardSystem.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/ui/framework/WinName.h"

namespace game {
namespace {

constexpr int kOpensWeaponTryOut = 100105;
constexpr int kOpensVipChallenge = 100108;

}  // namespace

void ChapterController::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    chapters.Clear();
    // Rows are taken by position, so the table needs at least kChapterCount of them, sorted by
    // index; the neighbour look-ups and GetNearestChapter rely on that order.
    for (int position = 0; position < kChapterCount; ++position)
        chapters.Add(New<Chapter>(*Table<ChapterData>().WhereList()[position]));
    // With made false, IsUnLock fails whatever the missions say, so GetNearestChapter passes this
    // chapter over.
    chapters.Last()->made = false;

    ProgressRepairs::BeforeReadingProgress(*this);
    // Two separate passes, so that progress has been read in every chapter before any chapter sets
    // its current mission. The list must be complete by now, because Mission::InitMission looks
    // its chapter up here by ID.
    for (const Ref<Chapter>& chapter : chapters) chapter->InitPlayerData(Table<PlayerProgressData>().WhereList());
    for (const Ref<Chapter>& chapter : chapters) chapter->InitCurrentMission();
    ProgressRepairs::AfterReadingProgress(*this);

    currentChapter = GetNearestChapter();
    DailyChallenge::Instance().InitDailyModifier();
    process->SetComplete();
}

Ref<Chapter> ChapterController::GetNearestChapter() const {
    // Searches from the end, so gaps do not matter: with chapters 1, 2 and 4 open the answer is 4.
    // With none open it falls back to the first.
    const auto furthest = std::find_if(chapters.rbegin(), chapters.rend(),
                                       [](const Ref<Chapter>& chapter) { return chapter->IsUnLock(); });
    return furthest == chapters.rend() ? GetChapterByArrayIndex(0) : *furthest;
}

Ref<Chapter> ChapterController::GetChapter(int id) const {
    return chapters.Find([&](const Ref<Chapter>& chapter) { return chapter->chapterID == id; });
}

Ref<Chapter> ChapterController::GetChapterByIndex(int index) const {
    return chapters.Find([&](const Ref<Chapter>& chapter) { return chapter->index == index; });
}

Ref<Chapter> ChapterController::GetNextChapter(const Ref<Chapter>& chapter) const {
    // The Contains test keeps a foreign chapter from being given a neighbour. For the last chapter
    // the index runs past the end, and the result is empty.
    return chapters.Contains(chapter) ? GetChapterByArrayIndex(chapters.IndexOf(chapter) + 1) : nullptr;
}

Ref<Chapter> ChapterController::GetNextChapter() const {
    return IsLatestChapter() ? GetNextChapter(currentChapter) : currentChapter;
}

Ref<Chapter> ChapterController::GetPreviousChapter() const {
    return IsFristChapter() ? chapters[chapters.IndexOf(currentChapter) - 1] : currentChapter;
}

int ChapterController::GetPassChapterNum() const {
    return chapters.CountIf([](const Ref<Chapter>& chapter) { return chapter->IsComplete(); });
}

List<Ref<Mission>> ChapterController::AllMissions() const {
    List<Ref<Mission>> missions;
    for (const Ref<Chapter>& chapter : chapters) {
        for (const auto& [type, mode] : chapter->modeList) missions.AddAll(mode->missionList);
    }
    return missions;
}

Ref<Mission> ChapterController::FindMission(int missionID) const {
    for (const Ref<Chapter>& chapter : chapters) {
        for (const auto& [type, mode] : chapter->modeList) {
            // The first match in chapter order wins.
            if (Ref<Mission> found =
                    mode->missionList.Find([&](const Ref<Mission>& each) { return each->missionID == missionID; }))
                return found;
        }
    }
    return nullptr;
}

bool ChapterController::IsMissionComplete(int missionID) const {
    const Ref<Mission> mission = FindMission(missionID);
    return mission && mission->IsComplete();
}

// The number is matched with the chapter's index (1, 2, ...), not with its chapterID as the name
// suggests.
List<Ref<Mission>> ChapterController::GetMissionByChapterId(int index, ModeType modeType) const {
    const Ref<Chapter> chapter = GetChapterByIndex(index);
    const Ref<PlayMode> mode = chapter ? chapter->GetMode(modeType) : nullptr;
    return mode ? mode->missionList : List<Ref<Mission>>();
}

Ref<LevelInfo> ChapterController::GetLevelData(int levelID) { return DataMgr::Instance().GetLevelInfo(levelID); }

void ChapterController::SelectChapter(int chapterId, bool DontDispatch) {
    const Ref<Chapter> chapter = GetChapter(chapterId);
    if (!chapter) return;
    currentChapter = chapter;
    // isDaily goes back to true unless the chapter is already in its daily mode, so a try-out
    // choice does not carry over to the next visit.
    if (chapter->currentMode->type != ModeType::DailyMission) isDaily = true;
    AnnounceMission();
    onSelectChapter(chapter);
    // DontDispatch holds back the global events only; the chains above have already run.
    if (!DontDispatch) RaiseSelectionEvents();
}

void ChapterController::SelectNextChapter() {
    if (!IsLatestChapter()) return;
    AudioController::Instance().PlayOneShot(AudioName::Page_slide);
    currentChapter = GetNextChapter();
    onSelectChapter(currentChapter);
    AnnounceMission();
    RaiseSelectionEvents();
}

void ChapterController::SelectPreviousChapter() {
    if (!IsFristChapter()) return;
    AudioController::Instance().PlayOneShot(AudioName::Page_slide);
    currentChapter = GetPreviousChapter();
    AnnounceMission();
    onSelectChapter(currentChapter);
    RaiseSelectionEvents();
}

void ChapterController::SelectMode(ModeType type) {
    const Ref<PlayMode> mode = currentChapter->SelectPlayMode(type);
    if (!mode) return;
    if (const Ref<DailyMissionMode> daily = mode.As<DailyMissionMode>()) {
        // The flag has to be set before SetCurrrentMission, which picks the mission for the mode
        // just entered.
        daily->isDaily = isDaily;
        daily->SetCurrrentMission();
    }
    onSelectPlayMode(mode);
    AnnounceMission();
    Events::Event_OnSelectMode.Dispatch(currentChapter->currentMode);
    Events::Event_OnSelectLevel.Dispatch(CurrentMission());
}

void ChapterController::SelectNextMission(bool autoNextChapter) {
    AnnounceMove(currentChapter->currentMode->SelectNextMission(), autoNextChapter ? GetNextChapter() : nullptr);
}

void ChapterController::SelectPreviousMission(bool autoPreviousChapter) {
    AnnounceMove(currentChapter->currentMode->SelectPreviousMission(),
                 autoPreviousChapter ? GetPreviousChapter() : nullptr);
}

void ChapterController::ResetCurrentChapter() {
    if (!currentChapter->IsUnLock()) SelectChapter(GetNearestChapter()->chapterID);
}

void ChapterController::AnnounceMission() const {
    onSelectMission(currentChapter, currentChapter->currentMode, CurrentMission());
}

// An empty `reached` means that the mode had no mission to move to; then the fallback chapter
// becomes current and its current mission is announced. At the end of the campaign the fallback is
// the current chapter itself, so the same mission is announced again. Without a fallback nothing
// happens. onSelectChapter is not raised here; listeners see the new chapter through
// onSelectMission.
void ChapterController::AnnounceMove(Ref<Mission> reached, const Ref<Chapter>& fallback) {
    if (!reached && fallback) {
        currentChapter = fallback;
        reached = CurrentMission();
    }
    if (!reached) return;
    AnnounceMission();
    Events::Event_OnSelectLevel.Dispatch(CurrentMission());
}

void ChapterController::RaiseSelectionEvents() const {
    Events::Event_OnSelectLevel.Dispatch(CurrentMission());
    // Tutorials take a change of chapter for a fresh visit to level select.
    Events::Envnt_UI_Open.Dispatch(WinName::LevelSelectUI, "Start");
    Events::Event_EnterLevelSelect.Dispatch();
    Events::Event_SelectChapter.Dispatch(currentChapter->chapterID);
}

void ChapterController::OnMissionComplete(const Ref<Mission>& mission, const List<Ref<Mission>>& next) {
    onMissionComplete(mission, next);
    // A mission can be skipped before its layout is on the device.
    const Ref<LevelInfo> layout = mission->LevelData();
    // The two numbers can differ, as the layout is fetched by missionID but has an ID of its own.
    // Without a layout the missionID stands in.
    const int levelID = layout ? layout->ID : mission->missionID;

    Player& player = *Player::player;
    if (levelID == kOpensVipChallenge && !player.data->hadBeVip) player.SetOpenChallengeForVip(true);
    if (levelID != kOpensWeaponTryOut) return;
    const auto row = Table<PlayerProgressData>().Where(
        [](const PlayerProgressData& each) { return each.missionID == kOpensWeaponTryOut; });
    // This works because Mission::OnFirstCompleteMission calls here before it stores the new
    // station: on a first win the row still says Running. Storing earlier would make each win look
    // like a repeat.
    const bool isFirstWin = row && row->station == MissionStation::Running;
    if (isFirstWin || player.data->unlockWeaponTryUse == DateTime::Min()) player.UpdateWeaponTryUseTime();
}

void ChapterController::OnChapterComplete() {
    const Ref<Chapter> next = GetNextChapter();
    // A closed chapter ahead ends the method before anything changes: currentChapter stays, and no
    // listener hears of the completion.
    if (next->chapterID == kFirstClosedChapter) return;
    // currentChapter is already the new one when the listeners below run, so they get the finished
    // chapter as an argument. Moving from index 2 to 3 dispatches 3 - 1 = 2.
    const Ref<Chapter> previous = std::exchange(currentChapter, next);
    Events::Event_OnChapterComplete.Dispatch(next->index - 1);
    onChapterComplete(previous);
    if (previous->needRedDotJudgment) LandQueries::ArmChapterRedDot(previous->landChapterID);
    // At the last chapter GetNextChapter returns the current one; no new chapter has opened, so
    // the per-chapter renewals are skipped.
    if (next == previous) return;
    ShopAdRewardSystem::Instance().SetPlayerShopAdRewardDataOnNewChapter();
    Player::player->UpdateWeaponTryUseTime();
    WatchAdRewardSystem::Instance().OnChapterChange();
}

}  // namespace game
