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

/// Holds one controller for each kind of battle that registered (`BattleKinds`), and knows which is being fought.
class BattleController : public Singleton<BattleController> {
public:
    game::GameStation GameStation{};
    Ref<BattlePVEController> battlePVEController;
    Ref<BattleGambleController> battleGambleController;
    Ref<BattlePVPController> battlePVPController;
    Ref<BattleGVEController> battleGVEController;
    /// The kind of the current controller.
    BattleType CurrentBattleType{};

    /// Makes the controller of every kind of battle.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// The controller of that kind; empty before `Init` or where no such kind is registered.
    template <class T>
    Ref<T> Kind() const {
        return kinds.Find([](const Ref<BattleControllerBase>& kind) { return kind.Is<T>(); }).template As<T>();
    }
    /// The one last entered; it stays after the exit.
    const Ref<BattleControllerBase>& CurrentController() const { return currentController; }
    /// The current controller when it is of that kind; empty otherwise, and before the first battle. This is how
    /// whatever must know which kind is being fought asks; a rule is asked of `Running()` instead.
    template <class T>
    Ref<T> CurrentKind() const {
        return currentController.template As<T>();
    }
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
    List<Ref<BattleControllerBase>> kinds;
    Ref<BattleControllerBase> currentController;
    NoBattle noBattle;
};

/// Short for the hub's `Running`.
inline IBattle& RunningBattle() { return BattleController::Instance().Running(); }

/// Short for the hub's `CurrentKind`.
template <class T>
Ref<T> RunningKind() {
    return BattleController::Instance().CurrentKind<T>();
}

/// Short for the hub's `Kind`: the controller that serves every battle of that kind.
template <class T>
Ref<T> Battle() {
    return BattleController::Instance().Kind<T>();
}

/// Short for the hub's `GetCtrl`.
template <class T>
Ref<T> BattleCtrl() {
    return BattleController::Instance().GetCtrl<T>();
}

}  // namespace game
