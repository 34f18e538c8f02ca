#pragma once

#include "game/battle/BattleControllerBase.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class BattlePVEController;
enum class GameStation : int;

/// Holds one controller for each kind of battle, and knows which is being fought.
class BattleController : public Singleton<BattleController> {
public:
    game::GameStation GameStation{};
    Ref<BattlePVEController> battlePVEController;
    /// The one last entered; it stays after the exit.
    Ref<BattleControllerBase> CurrentController;

    void Init(const Ref<AsyncLoadProcess>& process);
    bool IsCurrent(BattleType type) const { return CurrentController && CurrentController->GetBattleType() == type; }

    /// An aspect of the battle being fought; empty outside one.
    template <class T>
    Ref<T> GetCtrl() const {
        return CurrentController ? CurrentController->GetCtrl<T>() : nullptr;
    }

    /// Adds the parents below to the scene that has just been loaded. They go with it.
    void CreateStage();
    Weak<Entity> roleTransform, aiTransform, effectTransform, propsTransform, animatorTransform;
};

/// Short for the hub's `GetCtrl`.
template <class T>
Ref<T> BattleCtrl() {
    return BattleController::Instance().GetCtrl<T>();
}

}  // namespace game
