#pragma once

#include "game/Prelude.h"

namespace game {

class SkillBehavior;
struct PlayerRoleSkillData;
struct RoleSkillData;

/// What a skill gains at one of the levels 0, 5, 10 and so on.
struct SkillLevel {
    const SkillBehavior* skill;
    int Level;
    /// The text key of its description.
    std::string format;
    /// Its values as the table has them, and as they are shown.
    List<std::string> parms;
    List<std::string> skillArgStr;

    /// `arr` is the key and the values joined by "_"; `percentStr` has "0" for each value that is no fraction.
    SkillLevel(const SkillBehavior& skill, std::string_view arr, int level, std::string_view percentStr);
    bool IsActive() const;
    /// Its value `index` as a number; 0 when it has none.
    float Param(int index) const;
    /// In the current language.
    std::string des() const;
};

/// The skill of a card: ready, active or cooling down. A kind fills in the hooks it needs, and is named by its row's
/// `behavior` (`REGISTER_CLASS`). It lives as long as the program; `Dispose` ends only a battle.
class SkillBehavior : public Object {
public:
    using Observers = Chain<Ref<SkillBehavior>>;

    Ref<RoleSkillData> config;
    /// Empty while the player lacks the card.
    Ref<PlayerRoleSkillData> data;
    List<SkillLevel> skillLevels;

    /// The cool-down in the table, after the level's effects, and after a beach landing's too.
    float baseBaseCD = 0, baseCD = 0, rougelCD = 0;
    float baseDuration = 0;
    /// The full lengths of this use, and what is left of them.
    float currentCD = 0, currentDuration = 0;
    float nowCD = 0, nowDuration = 0;
    bool isActive = false;
    bool isCDRunning = false;

    Observers OnEnterCallback, OnRunningCallback, OnExitCallback;
    Observers OnCDEnterCallback, OnCDRunningCallback, OnCDExitCallback;
    Observers OnDisposeCallback;

    void Initialize(const Ref<RoleSkillData>& row);
    /// After the level has changed.
    void ResetSkillLevel();
    /// When the player's card of it has been gained or changed.
    void UpdatePlayerData(const Ref<PlayerRoleSkillData>& row) { data = row; }
    int GetLevel() const;
    /// The step that the card reaches at `level` (0, 5, ... 30); none for a level between steps or past the row's.
    const SkillLevel* Step(int level) const;
    /// Whether it goes with the current weapon.
    bool IsEquipable() const;
    /// Such a skill is broken off when the player moves on.
    virtual bool IsThrown() const { return false; }

    void Enter();
    void Update();
    void Exit(bool isEnterCD);
    void EnterCD();
    void ExitCD();
    /// `skillBehavior` is the one whose use causes it, if any.
    void Break(const Ref<SkillBehavior>& skillBehavior);
    virtual void OnRestart() { isActive = isCDRunning = false; }
    void Dispose();

    /// Takes that share off what is left of the cool-down.
    void ReduceCurCD(float per);
    /// `per` is the whole reduction, not a further one. With `change` it applies to this use too.
    void ReduceBaseCD(float per, bool change);
    void ReduceBaseCDByValue(float second);
    /// The reduction for beach landings, and its end.
    void ReduceSkillCD(float per);
    void UnReduceBaseCD() { rougelCD = currentCD = nowCD = baseCD; }
    void SetDuration(float value) { baseDuration = currentDuration = value; }

protected:
    // A kind fills in the hooks that it needs; the others do nothing.
    virtual void OnInit() {}
    /// For each step that the card has reached, from the lowest.
    virtual void OnLevelInit(int level) {}
    virtual void OnEnter() {}
    /// Also in the frame in which the time ran out. A skill without a duration must call `Exit` itself.
    virtual void OnRunning(float dt) {}
    virtual void OnExit() {}
    virtual void OnDispose() {}
    virtual void OnBreak(const Ref<SkillBehavior>& skillBehavior) {}

    /// For a kind to sum up its level's reductions in.
    float cdPer = 0;

private:
    void LevelInit();
    void RunDuration(float dt);
    void RunCoolDown(float dt);
    /// A developer log line for a step of the skill's life.
    void LogPhase(std::string_view phase) const;
};

}  // namespace game
