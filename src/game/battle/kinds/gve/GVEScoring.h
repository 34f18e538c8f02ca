#pragma once

#include "game/battle/kinds/gve/GVEAspects.h"

namespace game {

struct MagickaMilepostRewardData;

/// One fighter's score in a defence battle. The rank board hears its changes, each with the old and the new value.
class GVERoleScore : public Object {
public:
    Chain<int, int> OnRankChanged, OnScoreChanged, OnKillChanged;
    Weak<IRole> role;
    int littleMonsterKillCount = 0;
    int bossKillCount = 0;
    int littleMonsterScore = 0;
    int bossScore = 0;
    /// What the fighter's magicka add to the souls of the battle.
    int magickaScore = 0;
    /// 0 after a defeat.
    int victoryReward = 0;
    /// The souls that the battle earned.
    int ResultAllScore = 0;

    explicit GVERoleScore(const Ref<IRole>& role) : role(role) {}

    int Score() const { return score; }
    int KillCount() const { return killCount; }
    /// From 1.
    int Rank() const { return rank; }
    void SetScore(int value) { Change(score, value, OnScoreChanged); }
    void SetKillCount(int value) { Change(killCount, value, OnKillChanged); }
    void SetRank(int value) { Change(rank, value, OnRankChanged); }
    void AddScore(int value) { SetScore(score + value); }
    void AddKillCount(int value) { SetKillCount(killCount + value); }
    void AddLittleMonsterKillCount(int value) { littleMonsterKillCount += value; }
    void AddBossKillCount(int value) { bossKillCount += value; }
    void AddBossScore(int value) { bossScore += value; }
    void AddLittleMonsterScore(int value) { littleMonsterScore += value; }
    void AddMagickaScore(int value) { magickaScore += value; }

private:
    friend class BattleGVEValueController;
    static void Change(int& field, int value, Chain<int, int>& heard) {
        const int old = std::exchange(field, value);
        heard(old, value);
    }

    int score = 0;
    int killCount = 0;
    int rank = 0;
};

/// Scores every kill for its killer and keeps the fighters in rank order; once the battle is decided, pays the player
/// the souls of the battle with their milestones and experience, once, and opens the result window.
class BattleGVEValueController : public GVEBattleCtrl {
public:
    static constexpr float kWinResultSeconds = 2;
    static constexpr float kLoseResultSeconds = 5;
    /// A player's kill sends its soul to the HUD this long after.
    static constexpr float kSoulFlySeconds = 0.2f;

    /// In rank order.
    List<Ref<GVERoleScore>> gveRoleScoreList;
    /// The display names of those who killed a boss, in kill order.
    List<std::string> killName;
    /// The player's kills, boss kills and head-shot kills in this battle.
    int killCount = 0;
    int killBoss = 0;
    int killHead = 0;
    /// The milestones that this battle's souls crossed.
    List<Ref<MagickaMilepostRewardData>> showRewardList;
    /// The settlement has been paid.
    bool settled = false;

    /// A record for a fighter, ranked after those before it.
    Ref<GVERoleScore> RegisterRole(const Ref<IRole>& role);
    void OnAIDie(const Ref<IRole>& attacker, const Ref<IRole>& die, HitMaterial material, const Ref<IArrow>& arrow);
    int GetTotalScore() const;
    /// Empty while the player is not registered.
    Ref<GVERoleScore> GetMineScoreInfo() const;
    Ref<GVERoleScore> ScoreOf(const Ref<IRole>& role) const;
    /// The share that the role's state adds to its souls; 0 without it.
    static float GetExtraSoulNumPercent(const Ref<IRole>& role);
    /// The milestones newly reached from `beforeSoul` to `resultSoul`, in ascending order.
    static List<Ref<MagickaMilepostRewardData>> GetStageReward(int beforeSoul, int resultSoul);
    /// Pays and records the milestones.
    static void SaveRewardList(const List<Ref<MagickaMilepostRewardData>>& list);
    static void AddReward(const std::string& rewarditem, int count);
    static void SaveData(int rewardDataID);

    void ResetStatistical() { killCount = killBoss = killHead = 0; }
    void UpdateStatistical() const;
    /// The souls of the battle: the player's score, the victory bonus and the magicka bonus, with their milestones.
    void ResultAward(bool isWin);

    void OnRestart(const Ref<GVELevelInfo>& level) override;
    void OnTaskResult(bool result) override;
    void OnExit(OutGameStation) override;

private:
    void Rerank(const Ref<GVERoleScore>& record);
    /// Everything that the settlement writes, at once.
    void Settle(bool result);
    Routine ResultAwardCoroutine(bool result);

    RoutineHandle settlement;
    RoutineHandle disposable;
    RoutineHandle soulFlight;
};

}  // namespace game
