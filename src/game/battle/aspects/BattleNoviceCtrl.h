#pragma once

#include "game/battle/aspects/PVEBattleCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/data/store/LocalFileMgr.h"

namespace game {

/// Marks a node's lesson as seen when the player leaves it.
class BattleNoviceCtrl : public PVEBattleCtrl {
public:
    void OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) override {
        if (lastNodeInfo && lastNodeInfo->isTeach) LocalFileMgr::Record("Newhand_" + lastNodeInfo->teachID);
    }
};

}  // namespace game
