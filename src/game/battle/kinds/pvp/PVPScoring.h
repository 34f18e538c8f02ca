#pragma once

#include "game/battle/kinds/pvp/PVPBattleCtrl.h"
#include "game/core/BattleStatic.h"

namespace game {

class IArrow;
class IRole;
class RoleSuitInfo;
class SealInfo;
class ActivityBase;
struct RankData;
enum class HitMaterial : int;

/// What a score entry was earned for. A hit is worth least and sorts last.
ENUM(ScoreType, Kill = 0, Head = 1, ContinuousKill = 2, Revenge = 3, Hit = 34);

/// One part of a score event.
class ScoreItem : public Object {
public:
    ScoreType scoreType = ScoreType::Hit;
    int value = 0;

    ScoreItem(ScoreType type, int value) : scoreType(type), value(value) {}
    /// Items of one event never share a type, so their order is that of their types.
    bool operator<(const ScoreItem& other) const { return scoreType < other.scoreType; }
};

/// One hit or kill, and what it earned its attacker.
class AddScoreInfo : public Object {
public:
    Weak<IRole> owner;
    Weak<IRole> sufferer;
    HitMaterial hitMaterial{};
    int value = 0;
    /// By type: kill, head, streak, revenge, hit.
    List<Ref<ScoreItem>> scoreList;
    bool kill = false;
};

/// One role's standing in the match.
class RoleScoreInfo : public Object {
public:
    using Change = Chain<int, int>;

    Weak<IRole> role;
    /// Keeps the role, its record and its elements readable after the match has let its opponents go, for the
    /// result's ranking; the scoring aspect, and with it this record, ends with the battle.
    Ref<IRole> keptRole;
    List<Ref<AddScoreInfo>> addScoreList;
    /// The player's events while the bomb skill is in use; the skill empties it.
    List<Ref<AddScoreInfo>> addScoreListBombSkill;
    /// Roles that killed this one and have not been killed back by it.
    List<Weak<IRole>> revenges;
    /// It has killed since its own last death, so a further kill is a streak.
    bool continuousKill = false;
    /// The HUD's lists hear each change, with the old value and the new; the small and the whole list both listen.
    Change OnRankChanged, OnScoreChanged, OnKillCountChanged, OnDeathCountChanged;

    int Rank() const { return rank; }
    void SetRank(int value);
    int TotalScore() const { return totalScore; }
    void SetTotalScore(int value);
    int KillCount() const { return killCount; }
    void SetKillCount(int value);
    int DeathCount() const { return deathCount; }
    void SetDeathCount(int value);

    /// The sum of the items of that type over every event.
    int GetTypeScore(ScoreType type) const;
    /// The bomb skill's events summed by type (kill, head, streak, revenge), each only when above 0.
    List<Ref<ScoreItem>> GetBombSkillScoreInfo() const;
    bool HasRevenge(const Ref<IRole>& other) const;

private:
    int rank = 0;
    int totalScore = 0;
    int killCount = 0;
    int deathCount = 0;
};

/// The PVP gold of a match, part by part. Every product is cut to a whole number.
class AddPVPGoldInfo : public Object {
public:
    int baseAdd = 0;
    int scoreAdd = 0;
    float doubleAdd = 1;
    int talentHeadAdd = 0;
    int talentContinueAdd = 0;
    float talentDouble = 0;
    /// What premium adds; set as the gold is paid.
    int vipAdd = 0;

    int TotalAdd() const;
    int TalentAdd() const;
    int AllAdd() const;
    int VipAdd() const { return vipAdd; }
};

/// The activity points of a match.
class AddPVPActivityScoreInfo : public Object {
public:
    Ref<ActivityBase> currentActivity;
    int AddScore = 0;

    int AddExtraScore() const;
    int TotalAdd() const { return AddScore + AddExtraScore(); }
};

/// The player's result, as the result window shows it.
class PVPPlayerResult : public Object {
public:
    int addCup = 0;
    Ref<RoleScoreInfo> roleScoreInfo;
    Ref<AddPVPGoldInfo> addPVPGoldInfo;
    /// Empty when no activity ran.
    Ref<AddPVPActivityScoreInfo> addPVPActivityScoreInfo;
};

/// What the rank lists' tasks hear of a match: the player's play in it. Survival is counted in whole seconds, and a
/// life that is still going counts as it stands.
class PVPBattleInfoConfig : public Object {
public:
    int score = 0;
    int kill = 0;
    int hit = 0;
    /// The longest streak of kills without a death.
    int continuousKill = 0;
    int headShot = 0;
    int headShotKill = 0;
    /// The longest single life, and the time alive over all lives.
    int m_survivalTime = 0;
    int m_survivalTotalTime = 0;
    /// The final place, from 0.
    int index = 0;
    /// The role and the seals that the player took into the match.
    Ref<RoleSuitInfo> role;
    List<Ref<SealInfo>> equipedSeal;
    int rebrith = 0;
    /// A solo match's result has been stored; a team match, and any match before its result, read false.
    bool isSingle = false;
    /// The map's number, shared by its variants.
    int map = 0;
    /// The streak of the current life.
    int tempContinueKill = 0;
    /// The current life, or the last one while the player is dead.
    int aliveTime = 0;
    /// The lives that ended before the current one.
    int lastTime = 0;

    PVPBattleInfoConfig(Ref<RoleSuitInfo> role, List<Ref<SealInfo>> seals, int map);
    /// Of the player's current role and seals on the current map.
    static Ref<PVPBattleInfoConfig> OfCurrentMatch();

    /// A life begins: the one before it, if any, joins the finished lives.
    void StartAlive();
    void StopAlive();
    /// Brings the survival times up to this moment.
    void SetAliveTime();
    int survivalTime();
    void SetSurvivalTime(int value) { m_survivalTime = value; }
    int survivalTotalTime();
    void SetSurvivalTotalTime(int value) { m_survivalTotalTime = value; }
    void AddKill();
    void AddRebirth();
    void SetValue(const PVPPlayerResult& result);
    void SetSingleValue(const PVPPlayerResult& result);
    void SetCampValue(const PVPPlayerResult& result);

private:
    /// Whole seconds on the stopwatch of the current life.
    int Elapsed() const;
    double stopwatchStart = 0;
    double stopwatchElapsed = 0;
    bool stopwatchRunning = false;
};

/// Turns every hit and kill of a match into score for the role that made it, keeps the eight roles ranked, and at
/// the end works out and pays the player's result.
class BattlePVPValueController : public PVPBattleCtrl {
public:
    /// Set by the bomb skill while it is in use: the player's score events then count for it too.
    static inline AttemptStatic<bool> bombSkillInUse{false};

    /// Always in rank order: index = rank.
    List<Ref<RoleScoreInfo>> roleScoreList;
    /// The player's role; the current role when empty.
    Weak<IRole> player;
    Ref<PVPPlayerResult> pvpPlayerResult;
    Ref<PVPBattleInfoConfig> pvpBattleInfoConfig;

    /// The role's record; a role without one is credited to the first.
    Ref<RoleScoreInfo> GetRoleScoreInfo(const Ref<IRole>& role) const;
    Ref<RoleScoreInfo> GetPlayerInfo() const;
    int GetCampScore(int camp) const;

    /// Builds the records from the match's roles, in their order: the player starts last.
    void StartScoring(const List<Ref<IRole>>& roles);
    void OnHurtRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>& arrow);
    void OnKillRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>& arrow);
    void OnRoleRebirth(const Ref<IRole>& role);
    /// Ranks by camp: the winning camp first, then by score. Returns whether the player's camp won.
    bool SortToCampScore();

    void OnNextEvent() override;
    void OnTaskResult(bool result) override;
    void OnExit(OutGameStation) override;
    void Reset() override {}

private:
    void AddScore(const Ref<RoleScoreInfo>& record, const Ref<IRole>& sufferer, const Ref<IRole>& attacker,
                  HitMaterial part, const Ref<IArrow>& arrow, bool kill);
    void GetResult(bool camp);
    int AddCup(const Ref<RoleScoreInfo>& record, const Ref<RankData>& tier);
    Ref<AddPVPGoldInfo> AddPVPGold(const Ref<RoleScoreInfo>& record, const Ref<RankData>& tier);
    Ref<AddPVPActivityScoreInfo> AddPVPActivityScore();
    void Listen(bool on);
    bool IsPlayer(const Ref<IRole>& role) const;
    bool listening = false;
};

}  // namespace game
