#include "game/battle/BattleController.h"

#include "game/ai/actor/AnimatorControllerMgr.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/GameStation.h"
#include "game/modes/gamble/BattleGambleController.h"

namespace game {

void BattleController::Init(const Ref<AsyncLoadProcess>& process) {
    GameStation = game::GameStation::UI;
    battlePVEController = New<BattlePVEController>();
    battleGambleController = New<BattleGambleController>();
    process->SetComplete();
}

void BattleController::SetCurrentController(const Ref<BattleControllerBase>& controller) {
    currentController = controller;
    if (controller) CurrentBattleType = controller->GetBattleType();
}

IBattle& BattleController::Running() {
    return currentController ? static_cast<IBattle&>(*currentController) : noBattle;
}

void BattleController::CreateStage() {
    const Ref<Entity> stage = Entity::Create("BattleController");
    roleTransform = Entity::Create("Role", stage);
    aiTransform = Entity::Create("AICreator", stage);
    effectTransform = Entity::Create("EffectPool", stage);
    propsTransform = Entity::Create("Props", stage);
    animatorTransform = Entity::Create("Animator", stage);
    // The enemies' shared animator controllers load here, behind the loading cover, rather than with an enemy that
    // comes in the middle of a fight.
    AnimatorControllerMgr::Instance().GetAC(AnimatorControllerName::AC_Man);
}

}  // namespace game
