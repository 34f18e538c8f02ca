#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

class PlayerCameraCtrl;

/// One of the two cameras that the player looks through: its zooms and shakes, timed by the rig.
class BattleCamera : public Component {
public:
    float normalFov = 60;
    float targetFov = 45;
    Weak<Camera> camera;
    Weak<PlayerCameraCtrl> ctrl;
    Curve hurtShakeAC;
    /// In degrees.
    Vec3 shakeAffect{2, 1, 2};
    float shakeTime = 0.3f;
    Vec3 shakeVec{0.5f};
    float screenShakeTime = 1;
    /// The shot shakes of the hand crossbow and the hidden weapon, authored with the scene; these cameras play neither.
    Curve handShakeAC;
    Vec3 handShakeAffect;
    float handShakeTime = 0;
    int handShakeCount = 0;
    Curve hiddenShakeAC;
    Vec3 hiddenShakeAffect;
    float hiddenShakeTime = 0;
    int hiddenshakeCount = 0;

    void FovForward(float time, float target);
    void FovForward(float time) { FovForward(time, targetFov); }
    /// Unlike a draw, this leaves a zoom out running.
    void FovForwardHoldbreath(float time);
    void FovBackward(float time, float delay);
    void SetFovBackwardPlaying(bool playing);
    void FireShake();
    void FullShake();
    void PlayHurtShake(const Completion<>& onDone);
    void Shake();
    /// Stops the zooms and kicks, and returns to `normalFov`.
    void Reset();
    /// Stops the zooms where they are.
    void ExitGame();
    void StartSway();
    void StopSway() { sway.Kill(); }
    /// The last arrow's own camera shows its flight meanwhile.
    void LastArrow() { entity->SetActive(false); }
    void RemoveLastArrow() { entity->SetActive(true); }

    // The waiting, kill and other weapons' shakes: these cameras keep still for them.
    void PlayShake(float time) {}
    void StopShake() {}
    void KillAiShake() {}
    void PlayHandcrossBowShotShake() {}
    void PlayHiddenShotScreenShake() {}

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Tween TweenFov(float end, float seconds, const Curve& ease);

    Tween fovForward;
    Tween fovBackward;
    Tween fullShake;
    Tween sway;
};

/// Draws the arms and the weapon.
class PlayerCamera : public BattleCamera {};

/// Draws the world.
class EnvironCamera : public BattleCamera {};

}  // namespace game
