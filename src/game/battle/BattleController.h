#pragma once

#include "game/battle/BattleControllerBase.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class BattleGambleController;
class BattleGVEController;
class BattlePVEController;
class BattlePVPController;
enum class GameStation : int;

/// Holds one controller for each kind of battle, and knows which is being fought.
class BattleController : public Singleton<BattleController> {
public:
    game::GameStation GameStation{};
    Ref<BattlePVEController> battlePVEController;
    Ref<BattleGambleController> battleGambleController;
    Ref<BattlePVPController> battlePVPController;
    Ref<BattleGVEController> battleGVEController;
    /// The kind of the current controller.
    BattleType CurrentBattleType{};

    void Init(const Ref<AsyncLoadProcess>& process);
    /// The one last entered; it stays after the exit.
    const Ref<BattleControllerBase>& CurrentController() const { return currentController; }
    void SetCurrentController(const Ref<BattleControllerBase>& controller);
    /// The battle whose rules are in force: the current controller, or before any battle one that answers as no
    /// battle does.
    IBattle& Running();

    /// An aspect of the battle being fought; empty outside one.
    template <class T>
    Ref<T> GetCtrl() const {
        return currentController ? currentController->GetCtrl<T>() : nullptr;
    }

    /// Adds the parents below to the scene that has just been loaded. They go with it.
    void CreateStage();
    Weak<Entity> roleTransform, aiTransform, effectTransform, propsTransform, animatorTransform;

private:
    Ref<BattleControllerBase> currentController;
    NoBattle noBattle;
};

/// Short for the hub's `Running`.
inline IBattle& RunningBattle() { return BattleController::Instance().Running(); }

/// Short for the hub's `GetCtrl`.
template <class T>
Ref<T> BattleCtrl() {
    return BattleController::Instance().GetCtrl<T>();
}

}  // namespace game
