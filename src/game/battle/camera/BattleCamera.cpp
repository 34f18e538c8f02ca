/*
 * Moves one camera's field of view, rotation and position with tweens. Each zoom and kick is built
 * by `TweenFov`; zooms are kept in `fovForward` and `fovBackward`, kicks in `fullShake` and the
 * sway in `sway`, so that one group can be stopped without the others. The zoom and kick curves
 * are read from `ctrl`, which must therefore be set before any of them is asked for.
 */
#include "game/battle/camera/BattleCamera.h"

#include "game/battle/camera/PlayerCameraCtrl.h"

namespace game {
namespace {

constexpr float kShotKickSeconds = 0.2f;
constexpr float kFullDrawKickSeconds = 0.1f;
constexpr float kFullDrawKick = 1.1f;
constexpr Vec3 kSwayAngles{-0.6f, -0.6f, 0};
constexpr float kSwaySeconds = 0.6f;

}  // namespace

REGISTER_CLASS(PlayerCamera);
REGISTER_CLASS(EnvironCamera);

void BattleCamera::Describe(Fields& fields) {
    FIELDS(normalFov, targetFov, camera, hurtShakeAC, shakeAffect, shakeTime, shakeVec, screenShakeTime);
    OPTIONAL_FIELDS(ctrl, handShakeAC, handShakeAffect, handShakeTime, handShakeCount, hiddenShakeAC, hiddenShakeAffect,
                    hiddenShakeTime, hiddenshakeCount);
}

void BattleCamera::OnCreate() {
    // A rig assigned beforehand is kept; otherwise the one among the parents is taken.
    if (!ctrl) ctrl = entity->GetInParents<PlayerCameraCtrl>();
}

Tween BattleCamera::TweenFov(float end, float seconds, const Curve& ease) {
    const Ref<Camera> lens = camera;
    return Tween::Field(lens, lens->fieldOfView, end, seconds).SetEase(ease);
}

void BattleCamera::FovForward(float time, float target) {
    // Both zooms write the same field of view, so the one outwards must end before this one
    // starts.
    fovBackward.Kill();
    fovForward = TweenFov(target, time, ctrl->fovForward);
}

void BattleCamera::FovForwardHoldbreath(float time) {
    fovForward.Kill();
    fovForward = TweenFov(targetFov, time, ctrl->fovForward);
}

void BattleCamera::FovBackward(float time, float delay) {
    fovForward.Kill();
    fovBackward = TweenFov(normalFov, time, ctrl->fovBackward).SetDelay(delay);
}

void BattleCamera::SetFovBackwardPlaying(bool playing) { playing ? fovBackward.Play() : fovBackward.Pause(); }

void BattleCamera::FireShake() { fullShake = TweenFov(normalFov, kShotKickSeconds, ctrl->fireCameraShake); }

void BattleCamera::FullShake() {
    // The kick is relative to the zoom reached so far: from 45 degrees it aims at about 49.5.
    fullShake = TweenFov(camera->fieldOfView * kFullDrawKick, kFullDrawKickSeconds, ctrl->fullShakeCurve);
}

void BattleCamera::PlayHurtShake(const Completion<>& onDone) {
    entity->PunchRotation({.offset = shakeAffect}, shakeTime).SetEase(hurtShakeAC).OnComplete(onDone);
}

void BattleCamera::Shake() { entity->ShakePosition({.strength = shakeVec}, screenShakeTime); }

void BattleCamera::Reset() {
    // The tweens go first, since one still running would write over the `normalFov` set below.
    fullShake.Kill();
    ExitGame();
    camera->fieldOfView = normalFov;
}

void BattleCamera::ExitGame() {
    fovBackward.Kill();
    fovForward.Kill();
}

void BattleCamera::StartSway() {
    StopSway();
    // Levels the camera so that a restarted sway does not begin from the tilt at which the last
    // one stopped.
    entity->SetLocalEuler(Vec3(0));
    sway = entity->TweenLocalRotation(kSwayAngles, kSwaySeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace game
