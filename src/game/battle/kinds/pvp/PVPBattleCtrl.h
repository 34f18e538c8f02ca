#pragma once

#include "game/battle/IBattleCtrl.h"

namespace game {

struct PVPLevelInfo;

/// An aspect of the match. Besides the map at each restart, it hears the fight begin once the start-up steps have
/// ended: a match has no nodes, and that is its one next event.
class PVPBattleCtrl : public BattleCtrlOf<PVPLevelInfo> {
public:
    /// The fight begins.
    virtual void OnNextEvent() {}
};

}  // namespace game
