/*
 * Answers which land chapters are open, announced and downloaded, what a landing costs and pays,
 * and takes the player into one. PrepareLanding chooses the mission, takes the energy and saves
 * the choice; EnterLanding then hands the mission to the mode and the battle. The daily challenge
 * shares this path but has its own price and a random mission. Download questions go through
 * DownloadIndex, except for the first chapter, which has its own calls on the queue.
 */
#include "game/campaign/modes/land/LandChapters.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/campaign/modes/land/LandQueries.h"
#include "game/core/GameDebug.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/Constant.h"
#include "game/resources/download/ChapterHotLandDownloadQueue.h"

namespace game::LandChapters {
namespace {

using Queue = ChapterHotLandDownloadQueue;

constexpr char kCurLandMissionIsComplete[] = "CurLandMissionIsComplete";
constexpr char kConsoleMissionKey[] = "ConsoleUISelectMissionID";
constexpr int kSecondLandChapter = 2;
constexpr int kSecondChapterGate = 100301;

ChapterController& Campaign() { return ChapterController::Instance(); }

// Text that is not a number counts as 0.
int AsInt(const std::string& text) { return TryParseInt(text).value_or(0); }

// A missing row is replaced by a new one, so callers can read its fields without a null test.
Ref<Constant> DailyChallengeRow() {
    const Ref<Constant> row = Constant::Of(ConstantGroup::DailyChallenge);
    return row ? row : New<Constant>();
}

}  // namespace

bool IsOpen(int landChapter) {
    const List<Ref<Mission>> missions = LandQueries::GetMissionsByChapterIdAndHard(landChapter, BattleHard::H1);
    return !missions.IsEmpty() && missions.First()->IsUnlocked();
}

// Falls back to 1 even when the first chapter is closed or the limit is below 1, so the result is
// not proof that the chapter is open.
int HighestOpen(int limit) {
    for (int landChapter = limit; landChapter >= 1; --landChapter) {
        if (IsOpen(landChapter)) return landChapter;
    }
    return 1;
}

// The inner max keeps the upper bound from dropping below 1, which std::clamp requires. Chapter 7
// with a limit of 5 starts the search at 5.
int NearestOpen(int landChapter, int limit) { return HighestOpen(std::clamp(landChapter, 1, std::max(limit, 1))); }

// The second chapter waits for one particular mission. The others follow the campaign: chapter 3
// is announced once the nearest chapter's index is 4, chapter 4 at 6.
bool IsAnnounced(int landChapter) {
    if (landChapter == kSecondLandChapter) {
        const Ref<Mission> gate = Campaign().FindMission(kSecondChapterGate);
        return gate && gate->IsComplete();
    }
    const Ref<Chapter> nearest = Campaign().GetNearestChapter();
    return nearest && nearest->index >= 2 * landChapter - 2;
}

bool IsFirstHardMissionUnlocked() {
    const List<Ref<Mission>> hard = LandQueries::GetMissionsByChapterIdAndHard(1, BattleHard::H2);
    if (hard.IsEmpty()) {
        GameDebug::LogError("The first land chapter has no hard landings");
        return false;
    }
    return hard.First()->IsUnlocked();
}

// Chapters 2 and 3 trade numbers, and chapters from kMaxDownloadIndex upwards share that last
// index. Checking, queueing and starting must all use this mapping, or they would speak of
// different downloads.
int DownloadIndex(int landChapter) {
    if (landChapter == 2) return 3;
    if (landChapter == 3) return 2;
    return landChapter < kMaxDownloadIndex ? landChapter : kMaxDownloadIndex;
}

bool NeedsDownload(int landChapter) {
    const Queue& queue = Queue::Instance();
    return landChapter == 1 ? queue.NeedDownloadHotLandMode() : queue.NeedDownload(DownloadIndex(landChapter));
}

bool IsDownloadUnderWay(int landChapter) {
    const Queue& queue = Queue::Instance();
    return landChapter == 1 ? queue.IsHotLandModeInQueue()
                            : queue.Contains(Queue::GetChapterPath(DownloadIndex(landChapter)));
}

void StartDownload(int landChapter) {
    Queue& queue = Queue::Instance();
    if (landChapter == 1) {
        queue.StartHotLandModeDownload();
    } else {
        queue.StartDownload(DownloadIndex(landChapter));
    }
}

// The level data is not asked for until the chapter's download is there; the caller gets null
// instead.
Ref<LevelInfo> LevelDataIfDownloaded(const Ref<Mission>& mission, int landChapter) {
    return NeedsDownload(landChapter) ? nullptr : mission->LevelData();
}

// Numbers start again at 1 for each difficulty: the index kMissionsPerDifficulty + 1 gives 1.
int PositionOf(const Mission& mission) { return (mission.index - 1) % kMissionsPerDifficulty + 1; }

// `position` counts from 0, so passing a PositionOf result, which counts from 1, asks for the
// mission after it.
Ref<Mission> NextUnlockedMission(const List<Ref<Mission>>& list, int position) {
    if (!list.HasIndex(position) || !list[position]->IsUnlocked()) return nullptr;
    return list[position];
}

// The base doubles with each campaign chapter after the first: 100 becomes 800 in chapter 4.
// Without a nearest chapter the base is paid unchanged.
int64_t MissionGold(BattleHard hard) {
    const Ref<Constant> row = DailyChallengeRow();
    const int64_t base = AsInt(hard == BattleHard::H1 ? row->value5 : row->value6);
    const Ref<Chapter> nearest = Campaign().GetNearestChapter();
    const int chapter = nearest ? nearest->index : 1;
    return base << std::max(chapter - 1, 0);
}

int EnergyCost(const Mission& mission, bool isDailyChallenge) {
    return isDailyChallenge ? AsInt(DailyChallengeRow()->value2) : mission.energyCost;
}

// `mission` must be set on entry even for the daily challenge, because the cost is worked out
// first. The daily challenge then replaces it through the reference, so the caller must go on with
// the new one.
Start PrepareLanding(Ref<Mission>& mission, BattleHard hard, bool isDailyChallenge, bool isRewardTaken, int limit) {
    const int cost = EnergyCost(*mission, isDailyChallenge);
    if (isDailyChallenge) mission = LandQueries::RandomLandMissionByHardAndChapter(HighestOpen(limit), hard);
    if (!mission) {
        LandMode::isDailyChallenge = false;
        return Start::NoMission;
    }
    // Energy is taken only once a mission is found, and nothing is selected or saved before it is
    // paid. Both failures clear the daily flag so that it does not carry over to a later landing.
    if (!Player::player->energyValue->ChangeEnergy(-static_cast<float>(cost))) {
        LandMode::isDailyChallenge = false;
        return Start::Unpaid;
    }
    Campaign().currentChapter->SelectPlayMode(ModeType::Land);
    LocalFileMgr::SetString(kConsoleMissionKey, ToText(mission->chapterID));
    if (const Ref<LandMode> mode = mission->mode.Lock().As<LandMode>()) mode->hard = hard;
    LandMode::isDailyChallenge = isDailyChallenge;
    // The daily challenge goes by whether its reward was taken, since its random mission may have
    // been completed before.
    const bool isTaken = isDailyChallenge ? isRewardTaken : mission->IsComplete();
    LocalFileMgr::SetInt(kCurLandMissionIsComplete,
                         static_cast<int>(isTaken ? MissionStation::Complete : MissionStation::Running));
    return Start::Ready;
}

// Meant for the mission that PrepareLanding left in place. The battle controller must have the
// mission before UIEnterBattle starts the battle.
void EnterLanding(const Ref<Mission>& mission) {
    if (const Ref<LandMode> mode = mission->mode.Lock().As<LandMode>()) mode->SetCurrrentMission(mission);
    Battle<BattlePVEController>()->SetLandModeMission(mission);
    Battle<BattlePVEController>()->UIEnterBattle();
}

}  // namespace game::LandChapters
