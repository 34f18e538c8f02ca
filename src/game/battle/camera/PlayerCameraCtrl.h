#pragma once

#include "game/battle/camera/BattleCamera.h"
#include "game/battle/hit/Hit.h"

namespace game {

class Buff;
class LastArrowCamera;
class Role;

/// The player's camera rig. It turns the role's buffs into zooms and kicks, and casts the aim ray.
class PlayerCameraCtrl : public Component {
public:
    /// The last rig created.
    static inline Weak<PlayerCameraCtrl> Instance;

    Weak<PlayerCamera> playerCamera;
    Weak<EnvironCamera> environCamera;
    /// The camera that follows the last arrow.
    Weak<LastArrowCamera> lastArrowCamer;
    Curve fovForward;
    Curve fovBackward;
    Curve fireCameraShake;
    Curve fullShakeCurve;
    /// Drawing does not zoom.
    bool FixedFOV = false;
    float fovBackTime = 0.3f;
    float backDelay = 0.1f;
    /// Authored with the scene for a shot shake that the rig does not play.
    float shakeFadeIn = 0;
    float shakeFadeOut = 0;
    float shakeStreathen = 0;
    float shakeRouth = 0;
    Weak<Entity> moveFireNode;

    /// What has been under the crosshair, and the ray that found it. Weapons shoot along `forward`.
    Weak<IHitObject> target;
    Vec3 forward = kForward;
    RaycastHit hitInfo;

    /// Over the draw time of the player's weapon.
    void FovForward();
    void FovForward(float timer);
    void FovForward(float timer, float playerTarget, float environTarget);
    /// The zoom of a held breath.
    void FovForwardRec();
    void FovBackward(float delay) { FovBackward(fovBackTime, delay); }
    void FovBackward(float timer, float delay);
    /// Despite their names, the first lets the zoom out play and the second pauses it.
    void FovBackwardPause();
    void FovBackwardToPlay();

    void FireShake();
    void FullShake();
    void HurtShake();
    void UIPlayShake() { environCamera->Shake(); }
    /// These reach both cameras, which keep still for them.
    void PlayShake(float time);
    void StopShake();
    void KillAiShake();
    void HandcrossBowShotShake();
    void HiddenShotScreenShake();
    void StartMoveFireAnim();
    void StopMoveFireAnim();

    void OpenEye(bool active);
    void StartLastArrow();
    void StopLastArrow();
    void Reset();
    void ExitGame();

    void OnAddBuff(const Ref<Buff>& buff);
    void OnRemoveBuff(const Ref<Buff>& buff);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { Instance = this; }
    void Start() override;

private:
    void LateUpdate() override;
    void TrackTarget(const Ref<Collider>& collider);
    /// Those that still exist, the player's first.
    List<Ref<BattleCamera>> Cameras() const;

    Weak<Role> role;
    float m_targetTime = 0;
    bool dispatchTargetChanged = false;
    Weak<Collider> lastRayCollider;
    Weak<IHitObject> lastHitObject;
};

}  // namespace game
