#pragma once

#include "game/battle/IBattleCtrl.h"

namespace game {

class BattleGVEAIController;
class IArrow;
class IRole;
enum class HitMaterial : int;
class BattleGVEValueController;
class GVEDoorView;
struct GVEAISpawner;
struct GVELevelInfo;
struct GVENodeInfo;

/// An aspect of the defence battle. Besides the level at each restart, it hears each of the level's nodes begin; the
/// aspects that the defence shares with the other kinds take part through the calls of every kind only.
class GVEBattleCtrl : public BattleCtrlOf<GVELevelInfo> {
public:
    /// As each node begins.
    virtual void OnNextEvent(const Ref<GVENodeInfo>& node) {}
};

/// Hands the result to the balance test while it runs; the result window is the settlement's.
class BattleGVEUIController : public GVEBattleCtrl {
public:
    void OnTaskResult(bool result) override;
};

/// The doors of the level, each opened as a monster comes out near it.
class GVEDoorController : public GVEBattleCtrl {
public:
    List<Weak<GVEDoorView>> doorList;

    void OnRestart(const Ref<GVELevelInfo>& level) override;
    /// Opens the door nearest to a monster's spawn; none at the lowest quality.
    void OnSpawnAI(Vec3 position);
};

/// One spawner of a node, on its own clock: `count` monsters after `delay` seconds of each cycle.
class GVESpawnerRunner : public Object {
public:
    Ref<GVEAISpawner> gveAISpawner;
    bool spawnComplete = false;

    explicit GVESpawnerRunner(const Ref<GVEAISpawner>& spawner);
    void Dispose();

private:
    void Construct() override;
    Routine Run();
    Routine SpawnOneTime(bool isLast);
    void CreateAI();

    RoutineHandle running;
};

/// Starts each node's spawners 2 s after the node begins, keeps the count of the node's monsters still to kill, and
/// announces boss nodes.
class BattleGVEAISpawnerController : public GVEBattleCtrl {
public:
    static constexpr float kStartSeconds = 2;

    int monsterCount = 0;
    bool bossComeOn = false;
    Ref<GVENodeInfo> gveNodeInfo;
    /// Nodes entered in this battle; 0 after the result.
    int stateNum = 0;
    List<Ref<GVESpawnerRunner>> runner;

    void OnNextEvent(const Ref<GVENodeInfo>& node) override;
    void OnTaskResult(bool) override { StopAll(); }
    void OnExit(OutGameStation) override { StopAll(); }
    /// Counts the node's monsters anew.
    void RefMonsterNum();
    void ReduceAI() { --monsterCount; }
    /// Every runner of the node has made its last monster; true before they have started.
    bool SpawnComplete() const;

private:
    void StopAll();
    void StartRunners();

    RoutineHandle delayedStart;
};

/// Watches the node's end conditions: its time, its kills, the fighters' score and its bosses.
class BattleGVENodeController : public GVEBattleCtrl {
public:
    Weak<BattleGVEAISpawnerController> spawnerController;
    Weak<BattleGVEAIController> aiController;
    Weak<BattleGVEValueController> valueController;
    Ref<GVENodeInfo> currentNode;

    void OnRestart(const Ref<GVELevelInfo>& level) override;
    void OnNextEvent(const Ref<GVENodeInfo>& node) override;
    void OnExit(OutGameStation) override { Dispose(); }

    void OnAIDie(const Ref<IRole>& attacker, const Ref<IRole>& die, HitMaterial material, const Ref<IArrow>& arrow);
    /// `total` is the score of all fighters.
    void OnScoreAdd(int total);
    void OnTimerComplete() { ToNextNode(); }
    void ToNextNode();
    bool JudgeKillAllAI() const;
    bool JudgeKillAllBOSSAI() const;
    void Dispose();

private:
    RoutineHandle timer;
    /// A boss of the current node has died; its body may since have left the list.
    bool bossFell = false;
};

/// Loses the battle when the crystal's hit points reach 0.
class BattleGVETaskController : public GVEBattleCtrl {
public:
    void OnRestart(const Ref<GVELevelInfo>& level) override;
    void OnExit(OutGameStation) override { Dispose(); }
    void Reset() override {}
    void OnTargetHpChanged(float value);
    void Dispose();
};

}  // namespace game
