/*
 * Drives the two battle cameras from the player's buffs and finds what the player aims at. `Start`
 * subscribes to the role, after which `OnAddBuff` and `OnRemoveBuff` turn each buff into calls
 * that fan out over `Cameras()`. Apart from that, `LateUpdate` casts a ray through the middle of
 * the view each frame, publishes `forward` and `hitInfo`, and lets `TrackTarget` decide when a
 * target has been held long enough to announce.
 */
#include "game/battle/camera/PlayerCameraCtrl.h"

#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Player.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/arrows/KillShot.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {
namespace {

constexpr float kAimRange = 100;
// The time must be exceeded, not just reached, before the target is announced.
constexpr float kSecondsToHoldTarget = 0.5f;

}  // namespace

REGISTER_CLASS(PlayerCameraCtrl);

void PlayerCameraCtrl::Describe(Fields& fields) {
    FIELDS(playerCamera, environCamera, fovForward, fovBackward, fireCameraShake, fullShakeCurve, FixedFOV, fovBackTime,
           backDelay);
    OPTIONAL_FIELDS(lastArrowCamer, shakeFadeIn, shakeFadeOut, shakeStreathen, shakeRouth, moveFireNode);
}

List<Ref<BattleCamera>> PlayerCameraCtrl::Cameras() const {
    // Strong references keep the cameras alive while a caller goes through the list; one already
    // destroyed is left out.
    List<Ref<BattleCamera>> cameras;
    if (playerCamera) cameras.Add(playerCamera.Lock());
    if (environCamera) cameras.Add(environCamera.Lock());
    return cameras;
}

void PlayerCameraCtrl::Start() {
    role = Player::player ? Player::player->role : nullptr;
    // Without a role no buff is heard, so the rig only aims. `FovForward()`, `FovForwardRec`,
    // `FullShake` and `HurtShake` all need the role.
    if (!role) return;
    role->OnAddBuff({this, &PlayerCameraCtrl::OnAddBuff});
    role->OnRemoveBuff({this, &PlayerCameraCtrl::OnRemoveBuff});
}

void PlayerCameraCtrl::OnAddBuff(const Ref<Buff>& buff) {
    switch (buff->buffID) {
        case BuffID::DrawShot:
            if (!FixedFOV) FovForward();
            return;
        case BuffID::DrawPrepar: return FovBackwardPause();
        case BuffID::Shot:
            // `FixedFOV` holds back the zoom out but not the kick of the shot, which follows in
            // either case.
            if (!FixedFOV) FovBackward(backDelay);
            StopShake();
            return FireShake();
        case BuffID::ShakeHancrossBow: return HandcrossBowShotShake();
        case BuffID::DrawFull: return FullShake();
        case BuffID::DrawBreak:
            if (!FixedFOV) FovBackward(0);
            return StopShake();
        // A buff without a duration asks for a shake of 0 seconds.
        case BuffID::WaitShake: return PlayShake(buff->duationTime ? buff->duationTime->defaultTime : 0);
        case BuffID::HoldBreath: return FovForwardRec();
        case BuffID::LastArrow: return StartLastArrow();
        case BuffID::HurtShake: return HurtShake();
        default: return;
    }
}

void PlayerCameraCtrl::OnRemoveBuff(const Ref<Buff>& buff) {
    const BuffID id = buff->buffID;
    // Handled before the `FixedFOV` test, because the cameras must come back on whether or not
    // drawing zooms.
    if (id == BuffID::LastArrow) return StopLastArrow();
    if (FixedFOV) return;
    if (id == BuffID::DrawPrepar) FovBackwardToPlay();
    if (id == BuffID::Shot || id == BuffID::ShotExpend || id == BuffID::HoldBreath) FovBackward(0);
}

void PlayerCameraCtrl::FovForward() {
    const WeaponInfo& bow = *role->weapon->info;
    // The zoom is shorter than the draw by the cancel time: a full draw of 1 s with a cancel time
    // of 0.2 s zooms for 0.8 s.
    FovForward(bow.GetDrawFullTime() - bow.CancelTime());
}

void PlayerCameraCtrl::FovForwardRec() {
    for (const auto& camera : Cameras()) camera->FovForwardHoldbreath(role->weapon->info->GetDrawFullTime());
}

void PlayerCameraCtrl::HurtShake() {
    // The buff lasts as long as the shake. Each camera asks for its removal when done, so with two
    // cameras the role is asked twice.
    for (const auto& camera : Cameras()) camera->PlayHurtShake({this, [this] { role->RemoveBuff(BuffID::HurtShake); }});
}

void PlayerCameraCtrl::FullShake() {
    for (const auto& camera : Cameras()) camera->FullShake();
    // Played once, outside the loop, as the animation belongs to the weapon and not to a camera.
    role->weapon->animatorCtrl->Play(RoleAnimType::DrawWait);
}

void PlayerCameraCtrl::FovForward(float timer) {
    for (const auto& camera : Cameras()) camera->FovForward(timer);
}

// Gives each camera its own target, and so needs both to exist, unlike the calls that go through
// `Cameras()`.
void PlayerCameraCtrl::FovForward(float timer, float playerTarget, float environTarget) {
    playerCamera->FovForward(timer, playerTarget);
    environCamera->FovForward(timer, environTarget);
}

void PlayerCameraCtrl::FovBackward(float timer, float delay) {
    for (const auto& camera : Cameras()) camera->FovBackward(timer, delay);
}

void PlayerCameraCtrl::FovBackwardPause() {
    for (const auto& camera : Cameras()) camera->SetFovBackwardPlaying(true);
}

void PlayerCameraCtrl::FovBackwardToPlay() {
    for (const auto& camera : Cameras()) camera->SetFovBackwardPlaying(false);
}

void PlayerCameraCtrl::FireShake() {
    for (const auto& camera : Cameras()) camera->FireShake();
}

void PlayerCameraCtrl::StartMoveFireAnim() {
    for (const auto& camera : Cameras()) camera->StartSway();
}

void PlayerCameraCtrl::StopMoveFireAnim() {
    for (const auto& camera : Cameras()) camera->StopSway();
}

// This is the same switch on the entities that the last arrow uses, so whichever call comes later
// decides whether the cameras show.
void PlayerCameraCtrl::OpenEye(bool active) {
    for (const auto& camera : Cameras()) camera->entity->SetActive(active);
}

void PlayerCameraCtrl::StartLastArrow() {
    Events::LastArrow.Dispatch();
    for (const auto& camera : Cameras()) camera->LastArrow();
}

void PlayerCameraCtrl::StopLastArrow() {
    for (const auto& camera : Cameras()) {
        // A camera component can still be referenced when its entity is already gone, for instance
        // if the buff is removed late.
        if (camera->entity) camera->RemoveLastArrow();
    }
}

void PlayerCameraCtrl::PlayShake(float time) {
    for (const auto& camera : Cameras()) camera->PlayShake(time);
}

void PlayerCameraCtrl::StopShake() {
    for (const auto& camera : Cameras()) camera->StopShake();
}

void PlayerCameraCtrl::KillAiShake() {
    for (const auto& camera : Cameras()) camera->KillAiShake();
}

void PlayerCameraCtrl::HandcrossBowShotShake() {
    for (const auto& camera : Cameras()) camera->PlayHandcrossBowShotShake();
}

void PlayerCameraCtrl::HiddenShotScreenShake() {
    for (const auto& camera : Cameras()) camera->PlayHiddenShotScreenShake();
}

void PlayerCameraCtrl::Reset() {
    for (const auto& camera : Cameras()) camera->Reset();
    // The cameras' own `Reset` ends zooms and kicks but leaves the sway running, so it is stopped
    // here.
    StopMoveFireAnim();
}

void PlayerCameraCtrl::ExitGame() {
    for (const auto& camera : Cameras()) camera->ExitGame();
}

void PlayerCameraCtrl::LateUpdate() {
    const Ray ray = playerCamera->camera->ViewportPointToRay({0.5f, 0.5f});
    // Counted before the ray is handled, so the time passed on with the event includes the current
    // frame.
    m_targetTime += Time::Delta();
    forward = ray.direction;
    // The player's own layer is masked out, or the ray could stop at the player's colliders.
    // `forward` is set even if nothing is hit.
    hitInfo = Physics::Raycast(ray.origin, ray.direction, kAimRange, ~LayerMask::Of({Layer::kPlayer}));
    // A ray that meets nothing within `kAimRange` leaves `target` as it was, while `m_targetTime`
    // runs on.
    if (hitInfo) TrackTarget(hitInfo.collider);
}

/// An object becomes the target one frame after its collider is first met.
void PlayerCameraCtrl::TrackTarget(const Ref<Collider>& collider) {
    Ref<IHitObject> aimedAt;
    // The component is looked up only when the collider changes. In that frame `aimedAt` stays
    // empty, so passing from one object straight to another clears the target for a frame and then
    // sets the new one.
    if (lastRayCollider == collider) {
        aimedAt = lastHitObject;
    } else {
        lastRayCollider = collider;
        lastHitObject = collider->entity->Get<IHitObject>();
    }

    // Any change of target restarts the count and allows one new event. With frames of 0.2 s the
    // count reads 0.2, 0.4 and 0.6 after the change, so the third frame dispatches with 0.6, and
    // `dispatchTargetChanged` keeps later frames silent. A collider without an `IHitObject` counts
    // as an empty target, which is announced in the same way.
    if (aimedAt != target.Lock()) {
        target = aimedAt;
        m_targetTime = 0;
        dispatchTargetChanged = false;
    } else if (m_targetTime > kSecondsToHoldTarget && !dispatchTargetChanged) {
        dispatchTargetChanged = true;
        Events::OnRoleTargetChanged.Dispatch(aimedAt, m_targetTime);
    }
}

}  // namespace game
