/*
 * Turns drags into the rotation of the player's role, and carries the role through restart,
 * result, revival and exit. A drag is scaled to degrees, added to addAngle within the limits, and
 * combined in Turn with the reference line, the camera shake and the vehicle's rotation.
 * canBeControl gates both ways of turning, and SwitchCanBeControl also starts and stops the idle
 * shake. Paid and timed revival only raise events here; LandRevive restores the role itself.
 */
#include "game/battle/aspects/BattlePlayerCtrl.h"

#include "engine/render/Screen.h"
#include "game/app/PlayerSetting.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/core/events/Events.h"
#include "game/core/presentation/CameraShakeTools.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/SkillManager.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game {

namespace {

constexpr float kReferenceDpi = 96;

/// Empty until the role has a weapon.
Ref<PlayerAnimationCtrl> Arms() {
    const Ref<Role> role = Role::Current();
    return role && role->weapon ? role->weapon->animatorCtrl : nullptr;
}

/// A narrower view turns more slowly.
float DegreesPerPixel(float fieldOfView) {
    const auto sensitivity = static_cast<float>(PlayerSetting::sensitivity());
    return 2 * ((55 - fieldOfView) * -0.005f + 0.1f) * (sensitivity * 3.75f + 0.1f);
}

void RestartCrosshair(const Role& role) {
    if (role.weapon) BattleScreens().RestartCrosshair(*role.weapon);
}

}  // namespace

void BattlePlayerCtrl::RotateRole(Vec3 vt) {
    const Ref<Role> role = Role::Current();
    if (!canBeControl || !role) return;
    // Makes a drag of the same physical length turn the role equally on every screen: at 192 dpi,
    // 100 pixels count as 50. A dpi of 0 tells nothing and would divide by zero, so the pixels are
    // then used as they are.
    if (Screen::dpi != 0) vt *= kReferenceDpi / Screen::dpi;
    Turn(*role, vt, DegreesPerPixel(role->camera->playerCamera->camera->fieldOfView));
}

void BattlePlayerCtrl::RotateRoleNotdpi(Vec3 vt, float sensitivity) {
    const Ref<Role> role = Role::Current();
    if (canBeControl && role) Turn(*role, vt, sensitivity);
}

// Horizontal drags change the yaw in addAngle.y and vertical ones the pitch in addAngle.x, with
// the sign reversed. With a yaw range of 360 degrees or more, a yaw of 190 is stored as -170,
// which is the same direction.
void BattlePlayerCtrl::Turn(Role& role, Vec3 vt, float speed) {
    addAngle.x = Clamp(addAngle.x - vt.y * speed, xlimit.x, xlimit.y);
    addAngle.y = Clamp(addAngle.y + vt.x * speed, ylimit.x, ylimit.y);
    // A yaw without bounds, as in a PVP match, is kept within one turn, so that it neither overflows nor loses its
    // precision however long the player turns.
    if (!(ylimit.y - ylimit.x < 360)) addAngle.y = std::remainder(addAngle.y, 360.0f);
    if (Arms() && Arms()->isPlayingType == RoleAnimType::Idle) Sway(vt * 0.02f, 0.3f);

    // The shake is added to the aim only and never stored in addAngle, so it cannot drift the
    // player's aim or use up the limits.
    const Vec3 aim = referenceLine + (cameraShakeTools ? cameraShakeTools->Angle() : Vec3(0));
    const Quat target = vehicleRotation * FromEuler({aim.x + addAngle.x, aim.y + addAngle.y, 0});
    // Each call covers half of the remaining rotation: from 0 towards 10 degrees the role reaches
    // 5, then 7.5. Calls with a zero drag therefore still bring it closer to the target.
    role.entity->SetRotation(Slerp(role.entity->Rotation(), target, 0.5f));
}

void BattlePlayerCtrl::OnScrollDragUp() { Sway(Vec3(0), 0.1f); }

/// The arms trail behind a turn.
void BattlePlayerCtrl::Sway(Vec3 end, float seconds) {
    // The value is kept in idleOption even while there are no arms, so the next sway starts from
    // where this one stood.
    const auto apply = [this](Vec3 value) {
        idleOption = value;
        if (!Arms()) return;
        Arms()->SetFloat("idleHor", value.x);
        Arms()->SetFloat("idleVer", value.y);
    };
    // The running sway is killed first, or two tweens would write idleOption in turn. The new one
    // ignores the time scale only if the arms' animation does too.
    moveTween.Kill();
    moveTween = Tween::Between(this, idleOption, end, seconds, apply).SetUnscaled(Arms() && !Arms()->effectByTimescale);
}

// Reads the limits from info, so OnNextEvent must already have supplied a node with player info.
void BattlePlayerCtrl::SetReferenceLine(Vec3 angle) {
    SetReferenceLine(angle, {info->horLimit.x, info->horLimit.y}, {info->verLimit.x, info->verLimit.y});
}

// The names cross over here: limitX bounds the horizontal turn, which is a rotation about the y
// axis and so belongs in ylimit. The added angles restart at zero because they are measured from
// the reference line.
void BattlePlayerCtrl::SetReferenceLine(Vec3 angle, Vec2 limitX, Vec2 limitY) {
    referenceLine = angle;
    ylimit = limitX;
    xlimit = limitY;
    addAngle = Vec2(0);
}

void BattlePlayerCtrl::SwitchCanBeControl(bool can) {
    constexpr float kShakeSpeed = 0.2f;
    canBeControl = can;
    // The old shake is stopped even when control is switched on again, so that two never run at
    // once.
    if (cameraShakeTools) std::exchange(cameraShakeTools, nullptr)->StopPlayShake();
    const Ref<Role> role = Role::Current();
    if (!can || !role) return;
    cameraShakeTools = CameraShakeTools::GetCameraShake(role->entity);
    // The steadier the weapon, the weaker the shake: a stability of 0.75 gives a strength of 0.5,
    // and a stability of 1 gives none.
    cameraShakeTools->PlayShake((1 - role->WeaponFigures()->GetStability()) * 2, kShakeSpeed);
}

// Every step of the tween stores the new tilt and then turns by a zero drag, which applies it
// without changing the player's aim. While control is off, RotateRole returns early and the tilt
// is only stored.
void BattlePlayerCtrl::ShakeRole(float timer) {
    const auto apply = [this](Vec3 angles) {
        vehicleRotation = FromEuler(angles);
        RotateRole(Vec3(0));
    };
    platformShake.Kill();
    platformShake = Tween::ShakeValue(this, [] { return Vec3(0); }, apply, {.strength = Vec3(5)}, timer);
}

void BattlePlayerCtrl::RemoveAllBuff() {
    const Ref<Role> role = Role::Current();
    if (const Ref<BuffElement> buffs = role ? role->GetElement<BuffElement>() : nullptr) buffs->RemoveAllBuff();
}

// Needs a current role that holds a weapon, since neither is tested. Control comes back only after
// the role is no longer dead and its arms are animating again.
void BattlePlayerCtrl::LandRevive() {
    Events::Event_LandPlayerRevive.Dispatch();
    Battle<BattlePVEController>()->Continue();
    Role::Current()->SetDead(false);
    Arms()->EnableAnim(true);
    Arms()->Play(RoleAnimType::Idle);
    SwitchCanBeControl(true);
    Role::Current()->LoadRebirth();
    addAngle = Vec2(0);
}

void BattlePlayerCtrl::SwitchTarget(const Ref<IRole>& role) {
    if (target.Get() == role.Get()) return;
    target = role;
    OnTargetChanged(role);
}

void BattlePlayerCtrl::StartRebirthTimer(float seconds, int diamonds) {
    DiamondCost = diamonds;
    // Drops a countdown that is still running, so that only one can announce the revival.
    StopRebirthTimer();
    rebirthTimer = New<Timer>(seconds);
    rebirthTimer->OnComplete += {this, &BattlePlayerCtrl::OnRebirthComplete};
    rebirthTimer->Start();
    Events::Event_PVP_PlayerStartDie.Dispatch();
}

void BattlePlayerCtrl::StopRebirthTimer() {
    if (rebirthTimer) rebirthTimer->Dispose();
    rebirthTimer = nullptr;
}

void BattlePlayerCtrl::OnRebirthComplete() { Events::Event_PVP_PlayerRebirthWithTimer.Dispatch(); }

void BattlePlayerCtrl::RebirthWithPay() {
    const Ref<Role> role = Role::Current();
    if (!role || !role->isDead) return;
    // Short of diamonds nothing happens: the countdown's revival is still to come.
    if (DiamondCost > 0 && Player::player->diamond->OwnCount() < DiamondCost) return;
    // A cost of zero or less skips both diamond checks and revives for free. Otherwise the event
    // is raised only once the spending has succeeded.
    if (DiamondCost > 0 && !Player::player->diamond->Spend(DiamondCost)) return;
    // The countdown must end here, or it would announce a second revival after the paid one.
    StopRebirthTimer();
    Events::Event_PVP_PlayerRebirthWithPay.Dispatch();
}

void BattlePlayerCtrl::OnRestart(const Level& levelInfo) {
    // The shake has to be killed before the tilt is reset, since another step of it would write
    // vehicleRotation again.
    platformShake.Kill();
    MoveTweener.Kill();
    vehicleRotation = Quat();
    addAngle = Vec2(0);
    canUseEagleSkill = true;
    SwitchCanBeControl(false);
    // A battle of another kind places the role itself.
    const Ref<Role> role = Role::Current();
    if (role && levelInfo) ResetRole(*role, *levelInfo->nodeInfos.First()->playerInfo);
    SkillManager::Instance().OnBattleRestart();
}

void BattlePlayerCtrl::ResetRole(Role& role, const PlayerInfo& start) {
    role.SetPosDir(start.createPoint, start.createDir);
    role.RemoveBuff(BuffID::Death);
    role.RemoveBuff(BuffID::DoubleDamage);
    // Arms() is empty until there is a weapon, so everything that touches the animation or the
    // weapon stays inside this test.
    if (role.IsArmed()) {
        Arms()->EnableAnim(true);
        Arms()->RoleCtrl->SetSpeed(AnimCtrlBase::kAnyKey, 1);
        Arms()->WeaponCtrl->SetSpeed(AnimCtrlBase::kAnyKey, 1);
        RestartCrosshair(role);
        role.weapon->RestartGame();
    }
    role.camera->Reset();
    role.ShowSelf(false);
}

void BattlePlayerCtrl::OnNextEvent(const Node&, const Node& nodeInfo) {
    info = nodeInfo ? nodeInfo->playerInfo : nullptr;
}

void BattlePlayerCtrl::OnTaskResult(bool result, const Ref<BattleTaskInfo>&, const Tasks&) {
    SwitchCanBeControl(false);
    MoveTweener.Kill();
    const Ref<Role> role = Role::Current();
    // Arms() is empty without a role as well as without a weapon, so past this line both exist.
    if (!Arms()) return;
    // A dead player falls and the enemies freeze. One who lost while alive is put in the idle pose
    // and then stopped there, and a winner's animation is left to run on.
    if (role->isDead) {
        Events::Event_OnPlayerDead.Dispatch();
        Arms()->Play(RoleAnimType::Die);
        role->camera->FovBackward(0);
        if (const Ref<BattleAICtrl> enemies = BattleCtrl<BattleAICtrl>()) enemies->FreezeAllAI();
    } else if (!result) {
        Arms()->Play(RoleAnimType::Idle);
        Arms()->EnableAnim(false);
    }
    role->weapon->OnTaskResult();
}

void BattlePlayerCtrl::OnPause() {
    const Ref<Role> role = Role::Current();
    if (role && role->IsArmed()) role->weapon->OnPauseGame();
}

void BattlePlayerCtrl::OnExit(OutGameStation) {
    SwitchCanBeControl(false);
    StopRebirthTimer();
    // This ends the tweens started here with this object as their owner. MoveTweener is killed
    // separately because none of the code here starts it.
    Tween::KillAll(this);
    MoveTweener.Kill();
    RemoveAllBuff();
    Player::player->talent->StopOwnTalenSkill();
    if (const Ref<Role> role = Role::Current()) {
        RestartCrosshair(*role);
        if (Arms()) Arms()->CancelAll();
        role->Dispose();
        // Left to its scene, it would update for some more frames without being anybody's role.
        role->entity->Destroy();
    }
    // Cleared last, after the steps above have finished with the role.
    Player::player->role = nullptr;
}

}  // namespace game
