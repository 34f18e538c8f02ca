/*
 * Runs the extra modes beside the story: the table-driven side lists, the daily mission with its
 * lent weapon, and the rebellion missions. A SideMode looks up its row by type whenever it is
 * asked for a rule. The daily mode keeps two separate times, a clock for the rest between daily
 * wins and a timer for the try-out. The rebellion mode keeps no selection of its own but reads and
 * moves the indices in the chapter's GovernInfo.
 */
#include "game/campaign/modes/SideModes.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/core/GameDebug.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerData.h"
#include "game/devtools/DeveloperSwitches.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {
namespace {

// What sets one side mode apart: `isStrict` makes a missed stat refuse entry, and `showsLimits`
// decides whether requirements are shown. A row that names no battle rules gets the campaign's.
struct SideRules {
    ModeType type;
    /// The chapter's switch; without one the mode is always open.
    const bool Chapter::* lock;
    bool isStrict;
    bool showsLimits;
    BattleRules battle = kCampaignRules;
};

/// The festive missions count their key enemies on the HUD.
constexpr BattleRules kChristmasRules = CampaignRules([](BattleRules& row) { row.countsKeyKills = true; });

constexpr SideRules kSideRules[] = {
    {ModeType::BloodyBattle, &Chapter::BloodyBattleLock, true, true},
    {ModeType::Christmas, nullptr, false, false, kChristmasRules},
    {ModeType::MultipleHits, &Chapter::MultipleHitsBattleLock, true, true},
    {ModeType::PrecisionKill, &Chapter::PrecisionKillLock, false, true},
    {ModeType::Reward, &Chapter::rewardBattleLock, false, true},
    {ModeType::SneakIn, &Chapter::SneakINBattleLock, false, false},
};

// Gives the end of the table for a type without a row. Serves tests for that; the other callers
// dereference the result at once, so a SideMode may only be made for a type that Serves accepts.
const SideRules* RulesOf(ModeType type) { return std::ranges::find(kSideRules, type, &SideRules::type); }

constexpr int kDailyResetHour = 8;
// The developers' free selection stops at the tenth rebellion mission.
constexpr int kLastFreeSelection = 9;

}  // namespace

bool SideMode::Serves(ModeType type) { return RulesOf(type) != std::end(kSideRules); }

// After the last mission the selection wraps to the first, except in the Reward mode, which
// returns nothing and stays where it is.
Ref<Mission> SideMode::SelectNextMission() {
    const Ref<Mission> next = PlayMode::SelectNextMission();
    return next || type == ModeType::Reward ? next : Select(0);
}

// A mode without a switch returns false before its missions are looked at. The others are locked
// by either their first mission or the chapter's switch.
bool SideMode::IsLocked() const {
    const auto lock = RulesOf(type)->lock;
    return lock && (PlayMode::IsLocked() || (*chapter).*lock);
}

void SideMode::OnMissionComplete(const Ref<Mission>& mission) {
    PlayMode::OnMissionComplete(mission);
    SaveModeMissionPassedTime();
}

bool SideMode::HavePropertyLimit() const { return RulesOf(type)->showsLimits; }

const BattleRules& SideMode::Rules() const { return RulesOf(type)->battle; }

bool SideMode::ConstraintProperty() const { return RulesOf(type)->isStrict; }

void DailyMissionMode::Construct() {
    PlayMode::Construct();
    clock = Clock::Get(GetClockId());
    // A player without a stored clock gets one with a length of 0 seconds.
    if (!clock) clock = Clock::AddOrUpdate(GetClockId(), DateTime::Min(), 0);
    if (!clock->IsTimeOut()) clock->Start();
    SetRemainTimer();
}

// The try-out lasts a day from the offer: offered 6 hours ago, it has 18 hours or 64,800 seconds
// left. DateTime::Min stands for no offer and gives a full day from now.
void DailyMissionMode::SetRemainTimer() {
    const DateTime now = DateTime::Now();
    const DateTime offered = Table<PlayerData>().Where()->unlockWeaponTryUse;
    const double remain = ((offered == DateTime::Min() ? now : offered).AddDays(1) - now).TotalSeconds();
    if (remain < 0) return;
    // The old timer is disposed of first, so that a repeated call does not leave two counting.
    if (remainTimer) remainTimer->Dispose();
    remainTimer = New<Timer>(static_cast<float>(remain));
    remainTimer->SetUpdate(false);
    remainTimer->Start();
}

// The wait depends on the hour of the win: at 20:00 it is 12 hours, at 02:00 it is 30, because the
// target is always on the next calendar day. A try-out win sets no clock.
void DailyMissionMode::SetClock() const {
    if (!isDaily) return;
    const DateTime now = TimerMgr::GetNow();
    const DateTime target = now.Date().AddDays(1).AddHours(kDailyResetHour);
    Clock::AddOrUpdate(GetClockId(), now, static_cast<int64_t>((target - now).TotalSeconds()));
}

// `isDaily` must be set before the call, since it steers the choice of weapon.
void DailyMissionMode::SetCurrrentMission() {
    randomWeaponInfo = RecommandWeaponController::Instance().RecommandDailyMissionWeapon(isDaily);
    const auto suitsWeapon = [&](const Ref<Mission>& mission) {
        return mission->needWeapon.Contains(randomWeaponInfo->type);
    };
    // The weapon is tested first because the search dereferences it. If no mission fits, the index
    // is refused by Select and the earlier mission stays current.
    if (!randomWeaponInfo || !Select(missionList.FindIndex(suitsWeapon)))
        GameDebug::Log("no daily mission suits the weapon on offer");
}

// The base step is left out, so no other mission becomes current and the chapter is not told. Both
// kinds of win count as a pass.
void DailyMissionMode::OnMissionComplete(const Ref<Mission>&) {
    SetClock();
    SaveModeMissionPassedTime();
}

// Returns the selected position, from 0; IsFirstMission is built on it.
int PlayerGovernMode::GetCompleteMissionCount() const { return chapter->governInfo->currenSelectedMissionIndex; }

Ref<Mission> PlayerGovernMode::CurrentMission() const {
    const int selected = chapter->governInfo->currenSelectedMissionIndex;
    return missionList.HasIndex(selected) ? missionList[selected] : nullptr;
}

// With the developers' switch on, any position but the last free one may advance at once; at that
// one the ordinary rule decides.
bool PlayerGovernMode::CanSelectNextMission() const {
    const GovernInfo& govern = *chapter->governInfo;
    if (DeveloperSwitches::SelectLevel && govern.currenSelectedMissionIndex != kLastFreeSelection) return true;
    return govern.playerGovernState == PlayerGovernState::Rebellion &&
           govern.currenSelectedMissionIndex < govern.currentMissionIndex;
}

bool PlayerGovernMode::CanSelectPreviousMission() const {
    return chapter->governInfo->playerGovernState == PlayerGovernState::Rebellion && !IsFirstMission();
}

// When the index cannot move, the same mission is returned rather than nothing, unlike in the base
// class. SelectPreviousMission does likewise.
Ref<Mission> PlayerGovernMode::SelectNextMission() {
    GovernInfo& govern = *chapter->governInfo;
    if (DeveloperSwitches::SelectLevel || govern.currenSelectedMissionIndex < govern.currentMissionIndex)
        ++govern.currenSelectedMissionIndex;
    return CurrentMission();
}

Ref<Mission> PlayerGovernMode::SelectPreviousMission() {
    if (!IsFirstMission()) --chapter->governInfo->currenSelectedMissionIndex;
    return CurrentMission();
}

bool PlayerGovernMode::IsLocked() const { return !chapter->IsComplete(); }

void PlayerGovernMode::OnMissionComplete(const Ref<Mission>&) {
    ChapterController::Instance().currentChapter->governInfo->CompleteRebellionLevel();
}

}  // namespace game
