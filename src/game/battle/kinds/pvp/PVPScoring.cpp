/*
 * Turns the hits and kills of a match into score for the attacker, keeps the records ranked, and
 * works out the player's cups, gold and activity points at the end. When the fight begins it
 * subscribes to the hurt, die and rebirth events and builds one record per role. From then on
 * AddScore appends what each scoring event earned, raises the total and moves the record up the
 * list. A separate summary counts the player's own hits, kills and survival on a stopwatch. At the
 * result a camp match is first sorted by camp, because cups and the win follow from the rank; the
 * payment then runs inside one save transaction, and the summary is sent out last.
 */
#include "game/battle/kinds/pvp/PVPScoring.h"

#include "game/battle/BattleController.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/ActivityBase.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/MatchScore.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PVPTables.h"
#include "game/player/IRole.h"
#include "game/player/Role.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/roles/RoleSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/activity/PVPActivityInfo.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/skills/talents/PVPTalentSystem.h"

namespace game {
namespace {

/// The last place that counts as won, from 0.
constexpr int kLastWinningRank = 3;
// Both the number of columns PlaceCups gathers and the highest place it accepts, so the two cannot
// drift apart.
constexpr int kPlaces = 8;

int ToInt(const std::string& text) { return Util::ToInt(text); }

const Constant& Scoring() { return *Constant::Of(ConstantGroup::PVPScoring); }
const Constant& Cups() { return *Constant::Of(ConstantGroup::PVPCups); }

// A missing role, or one whose record is not a PVP one, counts as None and so adds to neither
// camp's score.
PVPBattleRoleInfo::PVPCamp CampOf(const Ref<IRole>& role) {
    const Ref<PVPBattleRoleInfo> stats = role ? role->battleRoleInfo.As<PVPBattleRoleInfo>() : nullptr;
    return stats ? stats->pvpCamp : PVPBattleRoleInfo::PVPCamp::None;
}

/// The row 16 column of a place, from 1.
int PlaceCups(int place) {
    // The columns are gathered as pointers so that a place can index them: place 3 reads
    // columns[2], which is value3. A place outside 1 to 8 earns 0 instead of reading past the
    // array.
    const Constant& row = Cups();
    const std::string* columns[kPlaces] = {&row.value1, &row.value2, &row.value3, &row.value4,
                                           &row.value5, &row.value6, &row.value7, &row.value8};
    return place >= 1 && place <= kPlaces ? ToInt(*columns[place - 1]) : 0;
}

}  // namespace

// A role's record

void RoleScoreInfo::SetRank(int value) {
    // The field already holds the new value when the listeners run, so a listener that asks Rank()
    // agrees with the second argument. The event also goes out when old and new are equal. The
    // three setters below work the same way.
    const int old = std::exchange(rank, value);
    OnRankChanged(old, value);
}

void RoleScoreInfo::SetTotalScore(int value) {
    const int old = std::exchange(totalScore, value);
    OnScoreChanged(old, value);
}

void RoleScoreInfo::SetKillCount(int value) {
    const int old = std::exchange(killCount, value);
    OnKillCountChanged(old, value);
}

void RoleScoreInfo::SetDeathCount(int value) {
    const int old = std::exchange(deathCount, value);
    OnDeathCountChanged(old, value);
}

// Adds up points, not occurrences: two head hits worth 30 each give 60. The gold talents are
// multiplied by this sum.
int RoleScoreInfo::GetTypeScore(ScoreType type) const {
    int sum = 0;
    for (const Ref<AddScoreInfo>& event : addScoreList) {
        for (const Ref<ScoreItem>& item : event->scoreList) {
            if (item->scoreType == type) sum += item->value;
        }
    }
    return sum;
}

List<Ref<ScoreItem>> RoleScoreInfo::GetBombSkillScoreInfo() const {
    List<Ref<ScoreItem>> sums;
    // Hit is left out, so plain body hits made with the bomb skill do not appear in this
    // breakdown.
    for (const ScoreType type : {ScoreType::Kill, ScoreType::Head, ScoreType::ContinuousKill, ScoreType::Revenge}) {
        int sum = 0;
        for (const Ref<AddScoreInfo>& event : addScoreListBombSkill) {
            for (const Ref<ScoreItem>& item : event->scoreList) {
                if (item->scoreType == type) sum += item->value;
            }
        }
        if (sum > 0) sums.Add(New<ScoreItem>(type, sum));
    }
    return sums;
}

// An empty role never matches, even when a remembered role has gone and its weak reference reads
// null too.
bool RoleScoreInfo::HasRevenge(const Ref<IRole>& other) const {
    return other && revenges.Any([&](const Weak<IRole>& role) { return role.Get() == other.Get(); });
}

// Gold and activity points

int AddPVPGoldInfo::TotalAdd() const { return static_cast<int>(doubleAdd * static_cast<float>(baseAdd + scoreAdd)); }

int AddPVPGoldInfo::TalentAdd() const {
    // The talents' share alone, without the gold they multiply. The percentage works on TotalAdd,
    // which is already cut to a whole number.
    return talentHeadAdd + talentContinueAdd + static_cast<int>(talentDouble * static_cast<float>(TotalAdd()));
}

// Equals TotalAdd plus TalentAdd; premium is not part of it. With base 100, score 300, doubleAdd
// 1.5, talentDouble 0.25 and talent parts of 10 and 5, TotalAdd is 600 and the result is 600 + 150
// + 10 + 5 = 765.
int AddPVPGoldInfo::AllAdd() const {
    return TotalAdd() + static_cast<int>(talentDouble * static_cast<float>(TotalAdd())) + talentHeadAdd +
           talentContinueAdd;
}

// The parameter holds three numbers joined by underscores, and the activity's power is added to
// the third before multiplying. "2_10_3" with a power of 2 gives 2 * 10 * (3 + 2) = 100. No
// activity or fewer than three parts gives 0, and a negative product is raised to 0.
int AddPVPActivityScoreInfo::AddExtraScore() const {
    if (!currentActivity) return 0;
    const List<std::string> parts = Split(currentActivity->data().powerParameter, '_');
    if (parts.Count() < 3) return 0;
    const float extra = Util::ToFloat(parts[0]) * Util::ToFloat(parts[1]) *
                        (Util::ToFloat(parts[2]) + currentActivity->CurrentPowerMaxValue());
    // Points are whole: the fraction is dropped.
    return std::max(0, static_cast<int>(extra));
}

// The match summary

PVPBattleInfoConfig::PVPBattleInfoConfig(Ref<RoleSuitInfo> role, List<Ref<SealInfo>> seals, int map)
    : role(std::move(role)), equipedSeal(std::move(seals)), map(map) {}

Ref<PVPBattleInfoConfig> PVPBattleInfoConfig::OfCurrentMatch() {
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    // Each link is tested because the summary can be asked for without a match or a loaded map;
    // the map number is then 0.
    const int map = match && match->PVPLevel && match->PVPLevel->selfData ? match->PVPLevel->selfData->map : 0;
    return New<PVPBattleInfoConfig>(EquipmentSystem::Instance().currentRole,
                                    SealSystem::Instance().GetEquipedSealsArray(), map);
}

// Finished stretches plus the running one. The sum is cut to whole seconds only here, so the
// stopwatch itself keeps its fractions.
int PVPBattleInfoConfig::Elapsed() const {
    const double running = stopwatchRunning ? Time::Now() - stopwatchStart : 0;
    return static_cast<int>(stopwatchElapsed + running);
}

void PVPBattleInfoConfig::StartAlive() {
    // Must come before the stopwatch is cleared, or the previous life would be lost. After a life
    // of 40 seconds lastTime grows by 40; at the first start the stopwatch reads 0 and nothing is
    // added.
    lastTime += Elapsed();
    stopwatchElapsed = 0;
    stopwatchStart = Time::Now();
    stopwatchRunning = true;
}

// Calling it again is harmless: once the stopwatch stands still, no further time is added. The
// class relies on this, since a death, the result and the exit can each stop the same life.
void PVPBattleInfoConfig::StopAlive() {
    if (stopwatchRunning) stopwatchElapsed += Time::Now() - stopwatchStart;
    stopwatchRunning = false;
    aliveTime = Elapsed();
    SetAliveTime();
    m_survivalTime = std::max(m_survivalTime, aliveTime);
}

// Safe to repeat during a life, because the total is rebuilt from aliveTime and lastTime, not
// accumulated. With a finished life of 40 seconds and a current one at 25, the longest life stays
// 40 and the total reads 65.
void PVPBattleInfoConfig::SetAliveTime() {
    aliveTime = Elapsed();
    m_survivalTime = std::max(m_survivalTime, aliveTime);
    m_survivalTotalTime = aliveTime + lastTime;
}

int PVPBattleInfoConfig::survivalTime() {
    SetAliveTime();
    return m_survivalTime;
}

int PVPBattleInfoConfig::survivalTotalTime() {
    SetAliveTime();
    return m_survivalTotalTime;
}

void PVPBattleInfoConfig::AddKill() {
    ++kill;
    // The current streak is raised first and then compared. Three kills, a rebirth and two more
    // kills leave continuousKill at 3 and tempContinueKill at 2.
    continuousKill = std::max(continuousKill, ++tempContinueKill);
}

void PVPBattleInfoConfig::AddRebirth() {
    ++rebrith;
    // The summary's streak ends at the rebirth, whereas the role record's continuousKill flag is
    // cleared at the death itself.
    tempContinueKill = 0;
}

void PVPBattleInfoConfig::SetValue(const PVPPlayerResult& result) {
    // Copies the values as they stand, so the ranks must be final: GetResult calls this after any
    // sorting by camp.
    score = result.roleScoreInfo->TotalScore();
    index = result.roleScoreInfo->Rank();
}

void PVPBattleInfoConfig::SetSingleValue(const PVPPlayerResult& result) {
    SetValue(result);
    isSingle = true;
}

void PVPBattleInfoConfig::SetCampValue(const PVPPlayerResult& result) {
    isSingle = false;
    SetValue(result);
}

// Scoring

bool BattlePVPValueController::IsPlayer(const Ref<IRole>& role) const {
    // Without an assigned player the current role is looked up on each call, so a change of
    // current role is followed. An empty role never counts as the player.
    const Ref<IRole> mine = player ? player.Lock() : Ref<IRole>(Role::Current());
    return role && role.Get() == mine.Get();
}

Ref<RoleScoreInfo> BattlePVPValueController::GetRoleScoreInfo(const Ref<IRole>& role) const {
    const Ref<RoleScoreInfo> found =
        roleScoreList.Find([&](const Ref<RoleScoreInfo>& record) { return record->role.Get() == role.Get(); });
    if (found) return found;
    // Null comes back only while there are no records, which is why the event handlers test the
    // list for being empty before they use the result.
    return roleScoreList.IsEmpty() ? nullptr : roleScoreList.First();
}

// Unlike GetRoleScoreInfo this does not fall back to the first record, so a player without a
// record is not paid for somebody else's play.
Ref<RoleScoreInfo> BattlePVPValueController::GetPlayerInfo() const {
    return roleScoreList.Find([this](const Ref<RoleScoreInfo>& record) { return IsPlayer(record->role.Lock()); });
}

int BattlePVPValueController::GetCampScore(int camp) const {
    int sum = 0;
    for (const Ref<RoleScoreInfo>& record : roleScoreList) {
        if (static_cast<int>(CampOf(record->role.Lock())) == camp) sum += record->TotalScore();
    }
    return sum;
}

void BattlePVPValueController::Listen(bool on) {
    // The callbacks are built from the same object and methods for both directions, so that
    // unregistering names the same handlers that were registered.
    const Callback<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> hurt{this, &BattlePVPValueController::OnHurtRole};
    const Callback<Ref<IRole>, Ref<IRole>, HitMaterial, Ref<IArrow>> die{this, &BattlePVPValueController::OnKillRole};
    const Callback<Ref<IRole>> rebirth{this, &BattlePVPValueController::OnRoleRebirth};
    // Keeps each handler registered at most once, and lets the result and the exit both switch
    // listening off. A double registration would score every hit twice.
    if (on == listening) return;
    listening = on;
    if (on) {
        Events::Event_PVP_OnAfterRoleHurt.Register(hurt);
        Events::Event_PVP_OnRoleDie.Register(die);
        Events::Event_PVP_OnRoleRebirth.Register(rebirth);
    } else {
        Events::Event_PVP_OnAfterRoleHurt.Unregister(hurt);
        Events::Event_PVP_OnRoleDie.Unregister(die);
        Events::Event_PVP_OnRoleRebirth.Unregister(rebirth);
    }
}

// The records are rebuilt from the roles present now, and the player's first life starts counting
// here, so the start-up steps are not part of the survival time.
void BattlePVPValueController::OnNextEvent() {
    Listen(true);
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    StartScoring(match ? match->GetAllRoles() : List<Ref<IRole>>{});
    pvpBattleInfoConfig = PVPBattleInfoConfig::OfCurrentMatch();
    pvpBattleInfoConfig->StartAlive();
}

void BattlePVPValueController::StartScoring(const List<Ref<IRole>>& roles) {
    roleScoreList.Clear();
    for (const Ref<IRole>& role : roles) {
        const auto record = New<RoleScoreInfo>();
        record->role = role;
        record->keptRole = role;
        // The count is taken before the record is added, so ranks run 0, 1, 2 and equal the index
        // from the start, as AddScore's climb expects.
        record->SetRank(roleScoreList.Count());
        roleScoreList.Add(record);
    }
}

// Builds one event from its parts, adds it to the record and then restores the rank order. It
// reads the streak and revenge state but does not change it; OnKillRole does that afterwards.
void BattlePVPValueController::AddScore(const Ref<RoleScoreInfo>& record, const Ref<IRole>& sufferer,
                                        const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>& arrow,
                                        bool kill) {
    const Constant& values = Scoring();
    const auto event = New<AddScoreInfo>();
    event->owner = attacker;
    event->sufferer = sufferer;
    event->hitMaterial = part;
    event->kill = kill;
    // A poison arrow earns no hit or head part, but a kill by poison still goes on to earn the
    // kill parts below. Any other arrow earns either Head or Hit, never both.
    if (!arrow.Is<PoisonArrow>()) {
        event->scoreList.Add(part == HitMaterial::Head ? New<ScoreItem>(ScoreType::Head, ToInt(values.value1))
                                                       : New<ScoreItem>(ScoreType::Hit, ToInt(values.value10)));
    }
    if (kill) {
        event->scoreList.Add(New<ScoreItem>(ScoreType::Kill, ToInt(values.value2)));
        // Still describes the time before this kill, so the first kill after a death earns no
        // streak part and the second does.
        if (record->continuousKill) {
            event->scoreList.Add(New<ScoreItem>(ScoreType::ContinuousKill, ToInt(values.value3)));
        }
        if (record->HasRevenge(sufferer))
            event->scoreList.Add(New<ScoreItem>(ScoreType::Revenge, ToInt(values.value4)));
    }
    // Puts the parts in the order of the type's numbers: kill, head, streak, revenge, hit. They
    // are added above in a different order.
    event->scoreList.SortBy([](const Ref<ScoreItem>& item) { return static_cast<int>(item->scoreType); });
    for (const Ref<ScoreItem>& item : event->scoreList) event->value += item->value;

    record->addScoreList.Add(event);
    record->SetTotalScore(record->TotalScore() + event->value);
    // The player's best score is raised during the match, as soon as it is passed, and does not
    // wait for the result.
    if (IsPlayer(record->role.Lock()) && record->TotalScore() > Player::player->data->maxScore) {
        Player::player->PvPMaxScore(record->TotalScore());
    }
    if (IsPlayer(attacker) && bombSkillInUse) record->addScoreListBombSkill.Add(event);
    // Listeners see the new total, but the kill count and the rank are still those from before
    // this event.
    Events::Event_PVP_BattleAddScore.Dispatch(event);
    if (kill) record->SetKillCount(record->KillCount() + 1);

    bool moved = false;
    // Only this record's score has changed, so climbing past lower neighbours is enough to restore
    // the order. With 300, 200 and 150, a gain of 100 lifts the last to 250: it passes 200 and
    // stops below 300. The comparison also stops at an equal score, so whoever reached it first
    // stays ahead.
    for (int index = roleScoreList.IndexOf(record); index > 0; --index) {
        const Ref<RoleScoreInfo> above = roleScoreList[index - 1];
        if (above->TotalScore() >= record->TotalScore()) break;
        above->SetRank(index);
        record->SetRank(index - 1);
        roleScoreList[index] = above;
        roleScoreList[index - 1] = record;
        moved = true;
    }
    // Sent once after the whole climb, when list and ranks agree again, however many places were
    // gained.
    if (moved) Events::Event_PVP_BattleRankChanged.Dispatch();
    GameDebug::Log("PVP score: rank {0}, total {1}", record->Rank(), record->TotalScore());
}

void BattlePVPValueController::OnHurtRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part,
                                          const Ref<IArrow>& arrow) {
    // Returns before the counters as well, so poison damage raises neither the score nor the
    // player's number of hits.
    if (arrow.Is<PoisonArrow>()) {
        GameDebug::Log("PVP: poison scores nothing");
        return;
    }
    if (IsPlayer(attacker) && pvpBattleInfoConfig) {
        ++pvpBattleInfoConfig->hit;
        if (part == HitMaterial::Head) ++pvpBattleInfoConfig->headShot;
    }
    // A killing hit scores once, as the kill.
    if (sufferer && !sufferer->isDead && attacker && !roleScoreList.IsEmpty()) {
        AddScore(GetRoleScoreInfo(attacker), sufferer, attacker, part, arrow, false);
    }
}

// The attacker is scored first, while the streak flag and the revenge list still show the state
// before this kill; only then are they updated. A death without an attacker still counts for the
// one who died.
void BattlePVPValueController::OnKillRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part,
                                          const Ref<IArrow>& arrow) {
    if (roleScoreList.IsEmpty() || !sufferer) return;
    const Ref<RoleScoreInfo> killed = GetRoleScoreInfo(sufferer);
    if (attacker) {
        const Ref<RoleScoreInfo> killer = GetRoleScoreInfo(attacker);
        AddScore(killer, sufferer, attacker, part, arrow, true);
        // Each killer is remembered once, however often it strikes. If A kills B, B's list holds
        // A; when B then kills A, B earns the revenge part, A leaves B's list and B enters A's.
        if (!killed->HasRevenge(attacker)) killed->revenges.Add(attacker);
        killer->revenges.RemoveIf([&](const Weak<IRole>& role) { return role.Get() == sufferer.Get(); });
        killer->continuousKill = true;
    }
    killed->SetDeathCount(killed->DeathCount() + 1);
    // Comes after the attacker's block, which sets the flag, so a role that is both attacker and
    // sufferer ends without a streak.
    killed->continuousKill = false;
    if (pvpBattleInfoConfig) {
        if (IsPlayer(attacker)) {
            pvpBattleInfoConfig->AddKill();
            if (part == HitMaterial::Head) ++pvpBattleInfoConfig->headShotKill;
        }
        if (IsPlayer(sufferer)) pvpBattleInfoConfig->StopAlive();
    }
}

void BattlePVPValueController::OnRoleRebirth(const Ref<IRole>& role) {
    if (!IsPlayer(role) || !pvpBattleInfoConfig) return;
    // Moves the life that ended at the death into the finished ones and restarts the stopwatch;
    // the time spent dead is not counted, because StopAlive froze it.
    pvpBattleInfoConfig->StartAlive();
    pvpBattleInfoConfig->AddRebirth();
}

bool BattlePVPValueController::SortToCampScore() {
    const int a = GetCampScore(static_cast<int>(PVPBattleRoleInfo::PVPCamp::A));
    const int b = GetCampScore(static_cast<int>(PVPBattleRoleInfo::PVPCamp::B));
    // Equal camp scores go to camp A, which is also the camp whose win this method returns and
    // counts.
    const PVPBattleRoleInfo::PVPCamp winner = a < b ? PVPBattleRoleInfo::PVPCamp::B : PVPBattleRoleInfo::PVPCamp::A;
    // By insertion in the current order, each record placed ahead of the earlier ones it ties with.
    List<Ref<RoleScoreInfo>> sorted;
    // The camp decides before the score. With A at 300 and 100 and B at 200 and 150, A wins by 400
    // to 350 and the order becomes 300, 100, 200, 150: a winner with 100 stands above a loser with
    // 200.
    const auto ahead = [&](const Ref<RoleScoreInfo>& x, const Ref<RoleScoreInfo>& y) {
        const bool xWins = CampOf(x->role.Lock()) == winner;
        const bool yWins = CampOf(y->role.Lock()) == winner;
        if (xWins != yWins) return xWins;
        return x->TotalScore() >= y->TotalScore();
    };
    for (const Ref<RoleScoreInfo>& record : roleScoreList) {
        int at = sorted.Count();
        while (at > 0 && ahead(record, sorted[at - 1])) --at;
        sorted.Insert(at, record);
    }
    roleScoreList = sorted;
    // Done after the sorted list is in place, so that index and rank agree again; every record's
    // listeners are told, moved or not.
    for (int index = 0; index < roleScoreList.Count(); ++index) roleScoreList[index]->SetRank(index);
    const bool won = winner == PVPBattleRoleInfo::PVPCamp::A;
    Player::player->UpdateCampStrength(won ? 1 : -1);
    return won;
}

// The end of the match

void BattlePVPValueController::OnTaskResult(bool) {
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    // What the match pays and counts is one event of the save.
    DataMgr::Instance().Transaction([&] { GetResult(match && match->isCampMode); });
    Events::Newbie_CompletePVP.Dispatch();
    Listen(false);
    if (pvpBattleInfoConfig) {
        // The last life has to be closed before the summary goes out, so that its survival times
        // are final for the listeners.
        pvpBattleInfoConfig->StopAlive();
        Events::Event_PVP_BattleEndForDayRankList.Dispatch(pvpBattleInfoConfig, true);
    }
}

void BattlePVPValueController::OnExit(OutGameStation) {
    // Repeats the result's clean-up for a match that is left early; after a result both calls find
    // nothing more to do.
    Listen(false);
    if (pvpBattleInfoConfig) pvpBattleInfoConfig->StopAlive();
}

void BattlePVPValueController::GetResult(bool camp) {
    // Has to come first: the sort rewrites the ranks from which the cups, the win and the stored
    // place are taken.
    if (camp) SortToCampScore();
    // Read once before anything is paid, so that cups and gold are reckoned from the same tier.
    const Ref<RankData> tier = RankSystem::Instance().CurrentRankInfo();
    const Ref<RoleScoreInfo> record = GetPlayerInfo();
    if (!record) return;
    Player& player = *Player::player;
    player.PVPLevel->AddExp(1, AddMode::PVP);
    const auto result = New<PVPPlayerResult>();
    result->roleScoreInfo = record;
    result->addCup = AddCup(record, tier);
    result->addPVPGoldInfo = AddPVPGold(record, tier);
    result->addPVPActivityScoreInfo = AddPVPActivityScore();
    pvpPlayerResult = result;
    if (pvpBattleInfoConfig) {
        if (camp) {
            pvpBattleInfoConfig->SetCampValue(*result);
        } else {
            pvpBattleInfoConfig->SetSingleValue(*result);
        }
    }
    // This counter goes by the cups earned, whereas the win below goes by the place; the two can
    // differ when the tier's adjustment changes the sign.
    if (result->addCup > 0) player.AddWinPVPCount();
    player.SetPVPState(1);
    // Ranks count from 0, so the fourth place still wins and the fifth does not.
    const bool won = record->Rank() <= kLastWinningRank;
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    if (match) {
        if (won) match->BattleResultWin = true;
        match->GAStart(won ? 2 : 1);
    }
    // Applies to solo matches only: a lost one switches the setting on and a won one switches it
    // off. A team match leaves it as it was.
    if (!camp) player.SetUseWeaknessAI(record->Rank() > kLastWinningRank);
    player.AddPVPKillCount(record->KillCount());
    player.AddPVPDeadCount(record->DeathCount());
    player.AddPVPNewBattleNum();
    player.ClosePVPMatch();
}

// The place's column plus an adjustment for each tier above the first. With 20 in value2 and -5 in
// value9, second place at tier 3 gives 20 - 5 * 2 = 10. Without a tier, 1 is assumed and the
// adjustment is 0.
int BattlePVPValueController::AddCup(const Ref<RoleScoreInfo>& record, const Ref<RankData>& tier) {
    const int tierNumber = tier ? static_cast<int>(tier->rank) : 1;
    const int change = PlaceCups(record->Rank() + 1) + ToInt(Cups().value9) * (tierNumber - 1);
    PVPMatchScores::Tell({.score = record->TotalScore(), .cups = change});
    return change;
}

Ref<AddPVPGoldInfo> BattlePVPValueController::AddPVPGold(const Ref<RoleScoreInfo>& record, const Ref<RankData>& tier) {
    const auto gold = New<AddPVPGoldInfo>();
    gold->baseAdd = tier ? tier->baseReward : 0;
    gold->scoreAdd = record->TotalScore();
    // The tier's addition is a share on top of 1: an addition of 0.5 turns 400 gold into 600, and
    // no tier leaves the gold unchanged.
    gold->doubleAdd = 1 + (tier ? tier->addition : 0);
    if (const Ref<PVPTalentRoleInfo> talents = PVPTalentSystem::Instance().CurrentPVPTalentRoleInfo()) {
        // Multiplies the points earned by head hits, not their number: a talent value of 0.5 and
        // 60 head points add 30 gold.
        gold->talentHeadAdd = static_cast<int>(talents->GetTalentValue(TalentType::HeadShotGold) *
                                               static_cast<float>(record->GetTypeScore(ScoreType::Head)));
        gold->talentContinueAdd = static_cast<int>(talents->GetTalentValue(TalentType::ContinueKillGold) *
                                                   static_cast<float>(record->GetTypeScore(ScoreType::ContinuousKill)));
        gold->talentDouble = talents->GetTalentValue(TalentType::PVPGoldGet);
    }
    if (Player::player->CheckHavePVPPremium()) {
        // Must follow the talents, because AllAdd includes them. Premium is a share of that whole
        // sum: 0.5 of 630 adds 315.
        gold->vipAdd = static_cast<int>(Util::ToFloat(Constant::Of(ConstantGroup::PVPPremium)->value4) *
                                        static_cast<float>(gold->AllAdd()));
    }
    Player::player->pvpGold->GetObjDirect(gold->AllAdd() + gold->VipAdd(), false);
    return gold;
}

Ref<AddPVPActivityScoreInfo> BattlePVPValueController::AddPVPActivityScore() {
    const Ref<BattlePVPActivityController> activities = BattleCtrl<BattlePVPActivityController>();
    // An empty result tells the result window that no activity ran, which differs from an activity
    // that earned 0 points.
    if (!activities || !activities->currrentActivity) return nullptr;
    const auto points = New<AddPVPActivityScoreInfo>();
    points->currentActivity = activities->currrentActivity;
    points->AddScore = activities->currrentActivity->Score();
    // The result's page fills the activity's bar from where the match found it.
    const Ref<PVPActivityInfo>& info = activities->currrentActivity->pvpActivityInfo();
    info->playerIntegralInActitvity = info->PlayerIntegral();
    // Adds the activity's own score together with the extra from its power, the same total that
    // the returned points report.
    info->AddIntegral(points->TotalAdd());
    return points;
}

}  // namespace game
