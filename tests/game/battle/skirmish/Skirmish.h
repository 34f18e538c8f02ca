#pragma once

#include "game/battle/BattleControllerBase.h"
#include "game/core/BattleStatic.h"

namespace game {

/// One aspect of a skirmish, which notes in `heard` whatever the battle tells it.
class SkirmishLog : public IBattleCtrl {
public:
    List<std::string> heard;

    void BattlePrepare() override { heard.Add("prepare"); }
    void OnRestart(const Level&) override { heard.Add("restart"); }
    void OnTaskResult(bool won, const Ref<BattleTaskInfo>&, const Tasks&) override { heard.Add(won ? "won" : "lost"); }
    void OnExit(OutGameStation station) override { heard.Add("exit " + ToString(station)); }
};

/// The smallest kind of battle: a field with no scene, one aspect and two start-up steps, which a test wins or loses;
/// harder enemies, a weapon that always falls short, and arrows that come back by themselves. It touches no file of
/// the game: it registers itself, and the base runs it. (A kind of the game's own adds its member of `BattleType`.)
class Skirmish : public BattleControllerBase {
public:
    /// What an attempt has used up; the kind's own restart leaves it alone.
    static inline AttemptStatic<int> flaresFired{0};
    /// The start-up steps made in this attempt, in order.
    List<std::string> mustered;
    int attempts = 0;

    BattleType GetBattleType() const override { return BattleType::GVE; }
    static constexpr BattleRules kRules{.autoRecycleArrow = true};
    const BattleRules& Rules() const override { return kRules; }
    float RequiredDamage() const override { return 1e9f; }
    float EnemyBirthHp(float rowHp) const override { return rowHp * 3; }

    void EnterBattle() override;
    /// Both decide once, in one transaction with every aspect.
    void Win() { Decide(true); }
    void Lose() { Decide(false); }
    void Leave(OutGameStation station) override;

    bool InBattle() const { return inBattle; }
    bool StepsRunning() const { return actionQueueCoroutine.IsRunning(); }

private:
    void RestartAttempt() override;
    void Decide(bool won);
};

}  // namespace game
