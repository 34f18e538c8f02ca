#include "game/battle/BattleController.h"

#include "engine/render/WarmUp.h"
#include "game/ai/actor/AnimatorControllerMgr.h"
#include "game/battle/BattleKinds.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/GameStation.h"
#include "game/battle/camera/CameraController.h"
#include "game/battle/kinds/gamble/BattleGambleController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/core/pools/EffectName.h"

namespace game {
namespace {

/// Whatever a fight may show later (its pooled effects, its screen effects) is drawn once in the coming frames, behind
/// the loading cover, rather than stalling the frame in which it first appears.
void WarmUpEffects() {
    for (const EffectName name : EnumValues<EffectName>()) {
        if (const Ref<Entity> prefab = Assets::Find<Entity>(Format("Effect/{0}", name))) WarmUp::AddRenderers(prefab);
    }
    // Each screen effect costs a quarter of a second or so to warm, so only the kill camera's blur is, which is the
    // only one that a fight plays.
    CameraController::Instance().WarmUpEffects({PostProcessID::RadiaBlur});
}

}  // namespace

void BattleController::Init(const Ref<AsyncLoadProcess>& process) {
    GameStation = game::GameStation::UI;
    for (const std::string& name : BattleKinds::Names()) kinds.Add(BattleKinds::Make(name));
    battlePVEController = Kind<BattlePVEController>();
    battleGambleController = Kind<BattleGambleController>();
    battlePVPController = Kind<BattlePVPController>();
    battleGVEController = Kind<BattleGVEController>();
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
    WarmUpEffects();
}

}  // namespace game
