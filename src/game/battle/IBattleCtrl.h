#pragma once

#include "game/Prelude.h"

namespace game {

class BattleTaskInfo;
class GameTaskItem;
struct LevelInfo;
struct PVPLevelInfo;
namespace layout {
struct NodeInfo;
}

ENUM(BattleType, PVP, PVE, Gamble, GVE);

/// Why a battle is left.
ENUM(OutGameStation, Win, Fail, Break, Next, GotoShop, Levelup, Premium);

/// The ground an attempt is fought on, as its kind knows it: a campaign mission's level, or a PVP map's layout. A kind
/// fills its own and leaves the other empty; a kind without either passes none.
struct BattleLevel {
    Ref<LevelInfo> mission;
    Ref<PVPLevelInfo> pvpMap;

    BattleLevel() = default;
    BattleLevel(std::nullptr_t) {}
    BattleLevel(Ref<LevelInfo> level) : mission(std::move(level)) {}
    BattleLevel(Ref<PVPLevelInfo> map) : pvpMap(std::move(map)) {}
};

/// One aspect of a battle, such as its enemies or its clock. The mode's controller tells each in turn what happens.
class IBattleCtrl : public Object {
public:
    using Level = BattleLevel;
    using Node = Ref<layout::NodeInfo>;
    using Tasks = List<Ref<GameTaskItem>>;

    /// Once, when the scene has loaded.
    virtual void BattlePrepare() {}
    /// Before the first node of every attempt.
    virtual void OnRestart(const Level& levelInfo) {}
    /// `lastNodeInfo` is empty for the first node.
    virtual void OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) {}
    virtual void OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) {}
    virtual void OnPause() {}
    virtual void OnContinue() {}
    virtual void OnExit(OutGameStation station) {}
    /// Called by the aspect itself, or by the node's objectives when they need it.
    virtual void Reset() {}
};

}  // namespace game
