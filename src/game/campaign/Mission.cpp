/*
 * Carries one level from locked through running to complete, pays for its wins and writes each
 * change to the player's progress table. GetResult works out the reward and then calls Complete,
 * which goes through SkipMission to one of two virtual hooks, for a first completion or a repeat.
 * The first-completion hook unlocks the successors, informs ChapterController, stores the station
 * and informs the mode, in that order. InitMission must have set chapter and mode before any of
 * this runs.
 */
#include "game/campaign/Mission.h"

#include "game/battle/GameResult.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/core/device/RateSystem.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/TaskEnums.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/sdk/GA.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/shop/SavingPotController.h"

namespace game {
namespace {

auto IsProgressOf(const Mission& mission) {
    // The predicate holds a reference to the mission and must not outlive it.
    return [&](const PlayerProgressData& row) {
        return row.missionID == mission.missionID && row.chapterID == mission.chapterID;
    };
}

}  // namespace

Mission::Mission(const Ref<MissionData>& data, int index)
    : missionData(data),
      index(index),
      missionID(data->missionID),
      chapterID(data->chapterID),
      modeType(data->playMode),
      battleHard(data->battleHard),
      isLandDailyChallenge(data->isDailyChallenge),
      gold(data->gold),
      exp(data->exp),
      skillCardPacks(data->skillCardPacks),
      energyCost(data->energyCost),
      recommandWeapon(data->RecommandWeapon),
      k3(data->k3) {
    damage = static_cast<float>(data->damage);
    range = static_cast<float>(data->range);
    Fields fields;
    FIELDS(stability, reloadTime, fullBowTime, arrowSpeed, maxArrow, shotInterval);
    CopyFields(Fields::Of(*data), fields);
    for (const std::string& type : Split(data->weaponType, '_')) needWeapon.Add(Util::ToEnum<WeaponType>(type));

    // "0" marks a mission without predecessors, open from the start. Otherwise "12_15" becomes two
    // entries, and a first completion of either 12 or 15 is enough to unlock this mission.
    if (data->previousMission == "0") {
        station = MissionStation::Running;
    } else {
        previousMissions = Split(data->previousMission, '_');
    }
}

void Mission::InitMission(const List<Ref<PlayerProgressData>>& playerData) {
    completeTaskIDs.Clear();
    // With no stored row the station stays as it was, which after construction is Running or
    // Locked. A stored "2_5" gives the tasks 2 and 5.
    if (const auto row = playerData.Find([&](const auto& each) { return each->missionID == missionID; })) {
        station = row->station;
        for (const std::string& id : SplitNonEmpty(row->completeTaskIDs, '_'))
            completeTaskIDs.Add(static_cast<TaskID>(Util::ToInt(id)));
    }
    // Found by the row's chapterID, so the chapter must already be in the controller's list. A
    // landing borrowed from the first chapter points to that chapter, not to the borrower.
    chapter = ChapterController::Instance().GetChapter(chapterID);
    mode = chapter->GetMode(modeType);
}

Ref<LevelInfo> Mission::LevelData() {
    // Only a layout that was found is kept; until then each call asks again.
    if (!levelData) levelData = ChapterController::GetLevelData(missionID);
    return levelData;
}

int64_t Mission::SkipGold() const {
    // The price doubles with each chapter: a base of 500 costs 500 << 2 = 2000 at index 3.
    // Widening to 64 bits comes before the shift, so that large results fit.
    return int64_t{Util::ToInt(Constant::Of(ConstantGroup::Missions)->value2)} << (chapter->index - 1);
}

bool Mission::IsBranchline() const {
    return modeType == ModeType::MultipleHits || modeType == ModeType::Reward || modeType == ModeType::BloodyBattle ||
           modeType == ModeType::SneakIn || modeType == ModeType::PrecisionKill;
}

List<Ref<Mission>> Mission::SearchAllChapter() const {
    const std::string id = std::to_string(missionID);
    List<Ref<Mission>> successors;
    for (const Ref<Mission>& mission : ChapterController::Instance().AllMissions()) {
        for (const std::string& previous : mission->previousMissions) {
            if (previous == id) successors.Add(mission);
        }
    }
    return successors;
}

int64_t Mission::GoldFor(bool firstWin) const {
    const float passedGold = Util::ToFloat(Constant::Of(ConstantGroup::Missions)->value1);
    // The share is cut to a whole number: 250 gold at 0.25 pays 62.
    return firstWin ? gold : static_cast<int64_t>(static_cast<float>(gold) * passedGold);
}

Ref<GameResult> Mission::GetResult(const List<TaskID>& successedTasks) {
    // Reward and packs are settled before Complete, which may change the station that IsComplete
    // reads. A landing pays full gold on every win, but its card packs stop once it is complete.
    const bool paysInFull = !IsComplete() || modeType == ModeType::Land;
    const int64_t reward = GoldFor(paysInFull);
    const Ref<GameResult> result =
        New<GameResult>(reward, modeType, exp, paysInFull, IsComplete() ? 0 : skillCardPacks);
    Complete(successedTasks);
    return result;
}

void Mission::Complete(const List<TaskID>&) {
    if (const Ref<LandMode> land = mode.As<LandMode>())
        Events::Newbie_CompleteBeachLanding.Dispatch(static_cast<int>(land->hard));
    if (modeType == ModeType::Christmas) {
        Player::player->SetChristmasBattleWin(Player::player->data->ChristmasBattleWinNum + 1);
        Player::player->SetChristmasLevel(Player::player->data->ChristmasLevel + 1);
    }
    // Must be read before SkipMission, which can set the station to Complete and so hide that this
    // was the first win.
    const bool isFirst = CountsAsFirstCompletion();
    SkipMission();
    if (!isFirst) return;
    Events::Event_MissionComplete.Dispatch();
    Events::Newbie_PassMission.Dispatch();
}

void Mission::SkipMission() {
    if (CountsAsFirstCompletion()) {
        OnFirstCompleteMission();
    } else {
        OnCompleteCompletedMission();
    }
    // Comes after the hook, because it may lock again the missions that the hook has just
    // completed.
    HandleLastMissionComplete();
}

void Mission::AdsSkipMission() {
    const DataMgr::SaveScope skip;
    // Pays the full gold, even for a mission already complete.
    Player::player->gold->Earn(gold);
    SkipMission();
}

void Mission::AdsSkipMissionNoMoney() {
    // The mode is fetched once, since completing its missions may move currentChapter on. The
    // current chapter must have this mode.
    const Ref<PlayMode> skipped = ChapterController::Instance().currentChapter->GetMode(modeType);
    const DataMgr::SaveScope skip;
    // Calls the hook directly, so missions already complete go through it again and a branch line
    // does not start over.
    for (const Ref<Mission>& mission : skipped->missionList) mission->OnFirstCompleteMission();
    Events::Event_RefreshLevelSelect.Dispatch();
}

// A PlayerGovern mission counts as new on every win, as it can be fought again and again.
bool Mission::CountsAsFirstCompletion() const { return !IsComplete() || modeType == ModeType::PlayerGovern; }

bool Mission::IsDailyChallengeRun() const { return modeType == ModeType::Land && LandMode::isDailyChallenge; }

void Mission::OnFirstCompleteMission() {
    RateSystem::TryRate(missionID);
    List<Ref<Mission>> next = SearchAllChapter();
    // The entries are emptied rather than removed, so listeners to onMissionComplete still get one
    // per successor and must expect null.
    if (IsDailyChallengeRun()) std::ranges::fill(next, nullptr);
    for (const Ref<Mission>& successor : next) {
        if (successor) successor->UnlockMission();
    }
    ChapterController::Instance().OnMissionComplete(this, next);

    // A daily challenge unlocks nothing, so the mission must stay open for the win that will.
    const MissionStation reached =
        modeType == ModeType::PlayerGovern ? MissionStation::Running : MissionStation::Complete;
    StoreStation(IsDailyChallengeRun() ? station : reached);
    mode->OnMissionComplete(this);
}

void Mission::OnCompleteCompletedMission() {
    // Storing the unchanged station serves to save the stars, which MainMission::Complete may just
    // have improved. Without a row nothing is written.
    if (mode->HaveStarTask() && StoredProgress()) StoreStation(station);
}

void Mission::UnlockMission() {
    if (chapterID == ChapterController::kFirstClosedChapter) return;
    if (modeType == ModeType::BlackList) LocalFileMgr::SetInt("IsPopSelctLevelThree", 1);
    if (modeType == ModeType::Reward) LocalFileMgr::SetInt("IsPopSelctLevelTwo", 1);
    // A mission that is open or won stops here, so a won one never falls back to Running. The two
    // flags above are set even then.
    if (IsUnlocked()) return;
    StoreStation(MissionStation::Running);
    mode->InitMission();
}

void Mission::HandleLastMissionComplete() {
    // When the last mission of a branch line is done, the line starts over: of five missions the
    // first becomes Running and the other four Locked. As none is complete any more, they count
    // and pay as first wins again.
    if (!IsBranchline() || mode->missionList.Last() != this) return;
    for (const Ref<Mission>& mission : mode->missionList) {
        mission->station = mission->index == 1 ? MissionStation::Running : MissionStation::Locked;
        // StoreStation would insert a missing row, so only missions that already have one are
        // written.
        if (mission->StoredProgress()) mission->StoreStation(mission->station);
    }
    mode->InitMission();
}

Ref<PlayerProgressData> Mission::StoredProgress() const {
    return Table<PlayerProgressData>().Where(IsProgressOf(*this));
}

// Updates the mission's row or inserts one. The member is set first, because the callback copies
// it into the row.
void Mission::StoreStation(MissionStation newStation) {
    station = newStation;
    Table<PlayerProgressData>().Upsert(IsProgressOf(*this), [this](PlayerProgressData& row) {
        row.chapterID = chapterID;
        row.missionID = missionID;
        row.station = station;
        // A start-up repair may come before the mission has found its mode and read its stars.
        if (mode && mode->HaveStarTask()) row.completeTaskIDs = GetCompleteTaskIDsSavedStr();
    });
}

// Writes the form that InitMission reads back: tasks 2 and 5 become "2_5".
std::string Mission::GetCompleteTaskIDsSavedStr() const {
    List<std::string> numbers;
    for (const TaskID id : completeTaskIDs) numbers.Add(std::to_string(static_cast<int>(id)));
    return Join(numbers, "_");
}

void Mission::ConsoleCompleteMission() {
    StoreStation(MissionStation::Complete);
    if (modeType == ModeType::BossGovern) mode->OnMissionComplete(this);

    static const OrderedMap<int, const GA::AdjustToken*> kMilestones{
        {1, &GA::Battle1}, {3, &GA::Battles3}, {5, &GA::Battles5}, {10, &GA::Battles10}};
    // Counted after the station is stored, so this mission is included. Only an exact count sends
    // an event: 5 does, 6 does not.
    const auto won = Table<PlayerProgressData>().WhereList(
        [](const PlayerProgressData& row) { return row.station == MissionStation::Complete; });
    if (const GA::AdjustToken* token = kMilestones.GetOr(won.Count()))
        SDKMgr::Instance().MyAnalytics->OnEvent(*token, AnalyticsType::Adjust);
}

void Mission::ConsoleUnLockMission() {
    StoreStation(MissionStation::Running);
    if (modeType == ModeType::BossGovern) mode->OnMissionComplete(this);
}

void MainMission::Complete(const List<TaskID>& successedTasks) {
    // Sets are compared by size and never merged: after two stars, a win with one keeps the old
    // set, and another win with two replaces it. This has to come before the base call, which
    // stores the result.
    if (successedTasks.Count() >= completeTaskIDs.Count()) completeTaskIDs = successedTasks;
    Mission::Complete(successedTasks);
}

// Leaves out the base method, so no station is stored and no successor unlocked; the next win
// comes here again unless the mission was already complete.
void DailyMission::OnFirstCompleteMission() {
    mode->OnMissionComplete(this);
    Events::Newbie_PassDailyMission.Dispatch();
}

void DailyMission::OnCompleteCompletedMission() {
    Mission::OnCompleteCompletedMission();
    Events::Newbie_PassDailyMission.Dispatch();
}

// Skips the base method too: station, successors and completion events stay untouched, and the
// outcome goes to the GovernInfo of the current chapter.
void RebellionMission::Complete(const List<TaskID>&) {
    SavingPotController::Instance().OnMissionResult(this);
    ChapterController::Instance().currentChapter->governInfo->CompleteRebellionLevel();
}

}  // namespace game
