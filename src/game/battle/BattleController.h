#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class BattlePVEController;

/// Holds one controller for each kind of battle.
class BattleController : public Singleton<BattleController> {
public:
    // TODO(battle): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    Ref<BattlePVEController> battlePVEController = {};
};

}  // namespace game
