/*
 * Runs the state machine of a chapter the player governs. Govern and Wait end a period in either
 * Govern or PreRebellion; PreRebellion wears the value down and leads to Wait or, at zero, to
 * Rebellion, which winning the last mission ends. The same step function serves the catch-up at
 * start-up and the clock that ticks each second. Changes go through a save, which also starts the
 * clock, and an event tells the listeners.
 */
#include "game/campaign/govern/GovernInfo.h"

#include "game/campaign/Chapter.h"
#include "game/campaign/govern/GovernController.h"
#include "game/core/events/Events.h"
#include "game/core/time/SecondClock.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

// For a chapter that was won before govern states were stored.
constexpr int kUnrecordedGovernValue = 100;

auto IsOfChapter(int chapterID) {
    return [chapterID](const PlayerGovernData& row) { return row.chapterID == chapterID; };
}

}  // namespace

GovernInfo::GovernInfo(const Ref<Chapter>& chapter, int chapterID) : chapter(chapter), chapterID(chapterID) {
    // A chapter without a row keeps the default values.
    const auto row = Table<GovernData>().Where([&](const GovernData& each) { return each.chapterDataID == chapterID; });
    if (!row) return;
    static_cast<GovernValues&>(*this) = *row;
    award = row->award;
    bossIcon = row->icon;
    bossName = row->name;
    weaponId = row->targetWeapon;
}

void GovernInfo::InitGovernInfo() {
    targetWeaponInfo = CultivateSystem::Instance().weaponSystem->GetWeapon(weaponId);
    if (!chapter->IsComplete()) return;
    governType = GovernType::Player;
    if (const Ref<PlayerGovernData> row = Table<PlayerGovernData>().Where(IsOfChapter(chapterID))) {
        playerGovernState = row->lastState;
        playerGovernValue = row->playerGovernValue;
        lastRefreshDate = row->lastRefreshTime;
        currentMissionIndex = currenSelectedMissionIndex = row->currentMissionIndex;
        return;
    }
    // Sets the state and the start of the period; the value is replaced on the next line, so the
    // order matters.
    RestoreFullGovern();
    playerGovernValue = kUnrecordedGovernValue;
    SavePlayerData();
}

int GovernInfo::GetGovernValue() const {
    if (governType == GovernType::Player) return playerGovernValue;
    const Ref<PlayMode> blackList = chapter->GetMode(ModeType::BlackList);
    if (!blackList) return governMax;
    const int count = blackList->missionList.Count();
    // Multiplying first keeps the integer division from losing the fraction: 3 of 10 won at a
    // maximum of 100 leaves 7 * 100 / 10 = 70.
    return (count - blackList->GetCompleteMissionCount()) * governMax / count;
}

void GovernInfo::OnBossGovernFinish() {
    governType = GovernType::Player;
    RestoreFullGovern();
    SaveAndAnnounce();
}

int64_t GovernInfo::CollectReward() {
    // The diamonds, the first collection's mark and the state that stops a second collection are saved together.
    const DataMgr::SaveScope collecting;
    if (!GovernController::Instance().PassedFirstGovern()) {
        GovernController::Instance().SetPassedFirstGovern(true);
        // The first period starts with the first tax; later collections leave the period's start
        // alone.
        ForceSetToNow();
    }
    Player::player->diamond->Earn(award);
    playerGovernState = PlayerGovernState::Wait;
    SaveAndAnnounce();
    return award;
}

void GovernInfo::CompleteRebellionLevel() {
    // A win before open rebellion calms the chapter, and the step that follows applies at once if
    // the period is already over.
    if (playerGovernState != PlayerGovernState::Rebellion) {
        playerGovernState = PlayerGovernState::Govern;
        TimerChangedStateOnce();
    } else if (currenSelectedMissionIndex == currentMissionIndex) {
        // Winning a mission other than the furthest one changes no progress. With three missions,
        // a win at index 1 moves on to 2, and a win at index 2 restores full govern.
        if (currentMissionIndex + 1 == RebellionMissionCount()) {
            RestoreFullGovern();
        } else {
            currenSelectedMissionIndex = ++currentMissionIndex;
        }
    }
    SaveAndAnnounce();
}

bool GovernInfo::TimerChangedStateOnce() {
    if (!GovernController::Instance().PassedFirstGovern() || governType != GovernType::Player) return false;
    // Without a period the catch-up at start-up would never end.
    if (cd <= 0 || (TimerMgr::GetNow() - lastRefreshDate).TotalSeconds() <= static_cast<double>(cd)) return false;
    switch (playerGovernState) {
        case PlayerGovernState::Govern:
        case PlayerGovernState::Wait: EndPeriod(); return true;
        case PlayerGovernState::PreRebellion: WearDown(); return true;
        // Rebellion has no timed step; it waits for the missions to be won.
        default: return false;
    }
}

void GovernInfo::EndPeriod() {
    // The group check can't meet this chapter's own PreRebellion, as this runs from Govern or
    // Wait. Otherwise `probability` is the chance to slide.
    const bool staysCalm =
        GovernController::Instance().GetGovernGroup(this).GroupHavePreRebellion() || Random::Value() > probability;
    playerGovernState = staysCalm ? PlayerGovernState::Govern : PlayerGovernState::PreRebellion;
    if (!staysCalm) currentMissionIndex = currenSelectedMissionIndex = Random::Range(0, RebellionMissionCount());
    // The next period starts where this one ended, so missed ones are played out one by one.
    lastRefreshDate = lastRefreshDate.AddSeconds(static_cast<double>(cd));
}

void GovernInfo::WearDown() {
    // The period's start is left alone, so after a step to Wait the same elapsed period is then
    // closed by EndPeriod. A value of 30 with a damping of 20 goes to 10 and Wait, and the next
    // time to 0 and Rebellion, whose missions start from the first.
    playerGovernValue = std::max(playerGovernValue - governDamping, 0);
    playerGovernState = playerGovernValue > 0 ? PlayerGovernState::Wait : PlayerGovernState::Rebellion;
    if (playerGovernValue == 0) currentMissionIndex = currenSelectedMissionIndex = 0;
}

void GovernInfo::RestoreFullGovern() {
    playerGovernState = PlayerGovernState::Govern;
    playerGovernValue = governMax;
    ForceSetToNow();
}

void GovernInfo::ForceSetToNow() { lastRefreshDate = TimerMgr::GetNow(); }

int GovernInfo::RebellionMissionCount() const {
    const Ref<PlayMode> rebellions = chapter->GetMode(ModeType::PlayerGovern);
    return rebellions ? rebellions->missionList.Count() : 0;
}

void GovernInfo::SavePlayerData() {
    if (governType != GovernType::Player) return;
    Table<PlayerGovernData>().Upsert(IsOfChapter(chapterID), [this](PlayerGovernData& row) {
        row.chapterID = chapterID;
        row.lastState = playerGovernState;
        row.playerGovernValue = playerGovernValue;
        row.lastRefreshTime = lastRefreshDate;
        row.currentMissionIndex = currentMissionIndex;
    });
    if (GovernController::Instance().PassedFirstGovern()) StartTimer();
}

void GovernInfo::SaveAndAnnounce() {
    SavePlayerData();
    Events::Event_GovernStateChanged.Dispatch();
}

void GovernInfo::StartTimer() {
    SecondClock::AddClock(fmt::format("{}govern", chapter->index), 1, true, this,
                          [this] { return onUpdateCallBack(); });
}

bool GovernInfo::onUpdateCallBack() {
    const double elapsed = (TimerMgr::GetNow() - lastRefreshDate).TotalSeconds();
    // Whole seconds are shown, so the display reaches 0 up to a second early: at 3599.4 of 3600 it
    // shows 0, but the step is still refused until more than 3600 have passed.
    const double remaining = std::max(std::trunc(static_cast<double>(cd) - elapsed), 0.0);
    onTimerChanged(TimeSpan::FromSeconds(remaining));
    if (remaining == 0 && TimerChangedStateOnce()) SaveAndAnnounce();
    return playerGovernState != PlayerGovernState::Rebellion;
}

}  // namespace game
