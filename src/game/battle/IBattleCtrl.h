#pragma once

#include "game/Prelude.h"

namespace game {

class BattleTaskInfo;
class GameTaskItem;
namespace layout {
struct NodeInfo;
}

ENUM(BattleType, PVP, PVE, Gamble, GVE);

/// Why a battle is left.
ENUM(OutGameStation, Win, Fail, Break, Next, GotoShop, Levelup, Premium);

/// One aspect of a battle, such as its enemies or its clock. The mode's controller tells each in turn what happens.
/// These are the calls of every kind; an aspect of one kind's own derives from `BattleCtrlOf` its ground's record.
class IBattleCtrl : public Object {
public:
    using Node = Ref<layout::NodeInfo>;
    using Tasks = List<Ref<GameTaskItem>>;

    /// Once, when the scene has loaded.
    virtual void BattlePrepare() {}
    /// Before the first node of every attempt, in an aspect that needs no ground to begin it.
    virtual void OnRestart() {}
    /// `lastNodeInfo` is empty for the first node.
    virtual void OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) {}
    virtual void OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) {}
    virtual void OnPause() {}
    virtual void OnContinue() {}
    virtual void OnExit(OutGameStation station) {}
    /// Called by the aspect itself, or by the node's objectives when they need it.
    virtual void Reset() {}
};

/// An aspect that begins each attempt from the ground its kind fights on, `Record`: the campaign mission's
/// `LevelInfo`, the match's `PVPLevelInfo`, the defence's `GVELevelInfo`. Its kind's controller (a
/// `BattleControllerOf<Record>`) tells it the ground of every attempt; a battle of another kind that uses it as well
/// has none to give, and it begins from an empty one.
template <class Record>
class BattleCtrlOf : public IBattleCtrl {
public:
    using Level = Ref<Record>;

    /// Before the first node of every attempt, with the ground it is fought on.
    virtual void OnRestart(const Level& level) {}
    void OnRestart() final { OnRestart(Level()); }
};

}  // namespace game
