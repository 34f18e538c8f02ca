/*
 * Common ground for the steps that start a battle. A step is created by name and run as a routine,
 * which calls Begin once and then waits until IsDone holds. Helpers cover the screen and prepare
 * the role's arrows and view, and Dispose stops what the step still has running.
 */
#include "game/battle/steps/BattleProcess.h"

#include "engine/render/Camera.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/core/time/Timer.h"
#include "game/player/Role.h"
#include "game/player/weapons/CompositeBow.h"

namespace game {
namespace {

constexpr float kNearClip = 0.2f;

}  // namespace

Ref<BattleProcess> BattleProcess::Create(std::string_view name) {
    const Ref<BattleProcess> step = Classes::Create<BattleProcess>(std::string(name));
    // A wrong name stops here, so callers never get a null step.
    if (!step) throw Error(Format("There is no start-up step named {0}", name));
    return step;
}

void BattleProcess::RaiseCover() {
    if (const Ref<BattleControllerBase>& battle = BattleController::Instance().CurrentController()) {
        battle->RaiseCover();
    } else {
        // With no current battle to own the cover, the loading screen takes its place.
        BattleScreens().OpenLoading();
    }
}

void BattleProcess::LowerCover(float seconds) {
    if (const Ref<BattleControllerBase>& battle = BattleController::Instance().CurrentController()) {
        battle->LowerCover(seconds);
    } else {
        BattleScreens().CloseLoading(seconds);
    }
}

Routine BattleProcess::Run() {
    Begin();
    co_await Until([this] { return IsDone(); });
}

void BattleProcess::ReadyArrows(Role& role) {
    // The weapon is used unchecked, so the role must already hold one.
    const Ref<Weapon> weapon = role.weapon.Lock();
    weapon->RefreshArrow();
    if (weapon.Is<CompositeBow>() && role.leftHookPoint) weapon->MoveQuiver(role.leftHookPoint.Lock());
}

void BattleProcess::ClipView(Role& role, float farClip) {
    const Ref<Camera> camera =
        role.camera && role.camera->environCamera ? role.camera->environCamera->camera.Lock() : nullptr;
    if (!camera) return;
    camera->nearClip = kNearClip;
    camera->farClip = farClip;
}

void BattleProcess::Dispose() {
    for (RoutineHandle& routine : routines) routine.Stop();
    // Emptied lists let a second Dispose pass without effect.
    routines.Clear();
    for (const Ref<Timer>& timer : timers) timer->Dispose();
    timers.Clear();
}

}  // namespace game
