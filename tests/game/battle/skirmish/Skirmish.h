#pragma once

#include "game/battle/BattleControllerBase.h"
#include "game/core/BattleStatic.h"

namespace game {

/// The ground a skirmish is fought on.
struct SkirmishField : Object {
    std::string name;

    explicit SkirmishField(std::string name) : name(std::move(name)) {}
};

/// One aspect of a skirmish, which notes in `heard` whatever the battle tells it, the field of each attempt among it.
class SkirmishLog : public BattleCtrlOf<SkirmishField> {
public:
    List<std::string> heard;

    void BattlePrepare() override { heard.Add("prepare"); }
    void OnRestart(const Level& field) override { heard.Add("restart on " + (field ? field->name : "nothing")); }
    void OnTaskResult(bool won) override { heard.Add(won ? "won" : "lost"); }
    void OnExit(OutGameStation station) override { heard.Add("exit " + ToString(station)); }
};

/// The smallest kind of battle: a field with no scene, an aspect of its own beside one that every kind shares, two
/// start-up steps and a HUD of its own, which a test wins or loses; harder enemies, a weapon that always falls short,
/// arrows that come back by themselves and no boss bar. It touches no file of the game: it registers itself, the base
/// runs it, entering and leaving, and its windows (`ui/`) answer its screens (`SkirmishScreens.h`); the kind answers
/// its aspects, its start, its restart and its screens' way out. (A kind of the game's own adds its
/// member of `BattleType`.)
class Skirmish : public BattleControllerOf<SkirmishField> {
public:
    /// Where every attempt is fought.
    Ref<SkirmishField> field = New<SkirmishField>("the meadow");
    /// What an attempt has used up; the kind's own restart leaves it alone.
    static inline AttemptStatic<int> flaresFired{0};
    /// The start-up steps made in this attempt, in order.
    List<std::string> mustered;
    int attempts = 0;
    /// Covers that its start raises and never lowers, as a careless kind might.
    int extraCovers = 0;

    BattleType GetBattleType() const override { return BattleType::GVE; }
    static constexpr BattleRules kRules{.autoRecycleArrow = true, .showsBossHealth = false};
    const BattleRules& Rules() const override { return kRules; }
    float RequiredDamage() const override { return 1e9f; }
    float EnemyBirthHp(float rowHp) const override { return rowHp * 3; }

    /// A test adds aspects of its own after those of the kind.
    using BattleControllerOf::Append;
    /// Both decide once, in one transaction with every aspect, and show the result on the HUD.
    void Win() { Decide(true); }
    void Lose() { Decide(false); }

    bool InBattle() const { return inBattle; }
    bool StepsRunning() const { return actionQueueCoroutine.IsRunning(); }

private:
    void InitCtrls() override;
    void StartGame() override;
    /// The cover comes down as the skirmish starts.
    CoverLift LiftsCover() const override { return CoverLift::AsItStarts; }
    void LeaveScreens() override;
    void RestartAttempt() override;
    Routine StartUp();
    void Decide(bool won);
};

}  // namespace game
