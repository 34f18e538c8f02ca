#pragma once

#include "game/Prelude.h"

namespace game {

/// A PVP match against computer opponents.
class BattlePVPController : public Object {
public:
    /// Whether the match is fought in two camps rather than each for their own.
    bool isCampMode = false;

    /// The match being played; empty outside one.
    // TODO(pvp): the match itself, a kind of battle held by the hub's BattleController, which answers here.
    static Ref<BattlePVPController> Current() { return nullptr; }
};

}  // namespace game
