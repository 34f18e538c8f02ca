#pragma once

#include "game/Prelude.h"

namespace game {

/// A PVP match against computer opponents.
class BattlePVPController : public Object {
public:
    /// Whether the match is fought in two camps rather than each for their own.
    bool isCampMode = false;
    /// In camps: whether the player fights in the ZL camp rather than the LieYing.
    bool playerCampZL = true;

    /// The match being played; empty outside one.
    // TODO(pvp): the match itself, a kind of battle held by the hub's BattleController, which answers here.
    static Ref<BattlePVPController> Current() { return nullptr; }
    /// Starts a match on the map that `PVPController` has chosen, in camps or each for their own; the lobby calls it
    /// once its search has ended.
    // TODO(pvp): the match's start-up; until it exists the lobby stays where it is.
    static void EnterBattle(bool isCampMode) {}
};

}  // namespace game
