#pragma once

#include "game/Prelude.h"

namespace game {

ENUM(BattleType, PVP, PVE, Gamble, GVE);

/// Why a battle is left.
ENUM(OutGameStation, Win, Fail, Break, Next, GotoShop, Levelup, Premium);

/// One aspect of a battle, such as its enemies or its clock. The mode's controller tells each in turn what happens.
/// These are the calls of every kind; an aspect of one kind's own derives from a base of that kind, which adds the
/// calls that kind alone makes: its ground (`BattleCtrlOf` its level record) and its nodes, with the kind's own node.
class IBattleCtrl : public Object {
public:
    /// Once, when the scene has loaded.
    virtual void BattlePrepare() {}
    /// Before the first node of every attempt, in an aspect that needs no ground to begin it.
    virtual void OnRestart() {}
    /// When the battle is won (`result` true) or lost, in an aspect that needs no more than that of it.
    virtual void OnTaskResult(bool result) {}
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
