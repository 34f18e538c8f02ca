#include "game/ai/actor/control/FightingController.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/data/enums/BuffEnums.h"
#include "game/player/Role.h"

namespace game {
namespace {

constexpr float kBystanderKillTime = 0.1f;
constexpr float kNanoArmorDelay = 1.3f;
constexpr float kBulletPush = 10;

bool PlayerWearsNanoArmor() {
    const Ref<Role> player = Battlefield::PlayerRole();
    return player && player->ContainBuff(BuffID::NanoArmor);
}

bool LevelForbidsNanoArmor() {
    const Ref<Mission> mission = Battlefield::CurrentMission();
    const Ref<LevelInfo> level = mission ? mission->LevelData() : nullptr;
    return level && level->DisabledNanoArmor;
}

/// The signed angle by which `offset` leans from `ahead`, its projection on the forward axis, towards `axis`, whose
/// unit is `unit`.
float LeanTowards(Vec3 axis, Vec3 unit, Vec3 ahead, Vec3 offset) {
    return Angle(ahead, ahead + unit * Dot(offset, unit)) * Sign(Dot(offset, axis));
}

}  // namespace

FightingController::FightingController(const Ref<AIBase>& owner)
    : _owner(owner), killTargetTime(owner->AiInfo->killTime) {}

FightingController::~FightingController() {
    if (timer) --timersSet_;
}

void FightingController::SetTarget(const Ref<IBiology>& target) {
    if (m_target != target) OnTargetChanged();
    m_target = target;
    targetIsActor_ = target.Is<AIBase>();
    // The actor's copy follows the controller that his hub holds, and no other.
    if (_owner) _owner->NoteTargetChanged();
}

void FightingController::OnTargetChanged() {
    isKilling = false;
    StopTimer();
}

void FightingController::StartRunTimer() {
    const Ref<Role> player = Battlefield::PlayerRole();
    if (killTargetTime == kNeverKills || isKilling || (player && player->isInvincible)) return;

    if (const Ref<AIBase> victim = m_target.As<AIBase>()) {
        RunTimer(victim->AiInfo->aiType == AIType::Neutral ? kBystanderKillTime : killTargetTime);
    } else {
        RunTimer(killTargetTime * (PlayerWearsNanoArmor() && !LevelForbidsNanoArmor() ? kNanoArmorDelay : 1));
    }
}

void FightingController::StartRunTimer(float killTime) {
    if (killTime == kNeverKills || isKilling) return;
    RunTimer(killTime * (!m_target.Is<AIBase>() && PlayerWearsNanoArmor() ? kNanoArmorDelay : 1));
}

void FightingController::RunTimer(float seconds) {
    StopTimer();
    timer = New<Timer>(seconds);
    ++timersSet_;
    timer->OnComplete += {this, [this, target = m_target] { OnKillTimerComplete(target); }};
    timer->Start();
    isKilling = true;
}

void FightingController::OnKillTimerComplete(const Ref<IBiology>& target) {
    if (!_owner || !m_target || m_target != target) return;
    // Dropped first, or a later resume would run the spent timer out once more.
    StopTimer();
    if (const Ref<Role> player = target.As<Role>()) {
        Battlefield::KillPlayer(_owner, player);
    } else if (const Ref<AIBase> victim = target.As<AIBase>()) {
        KillActor(victim);
    }
    isKilling = false;
}

void FightingController::KillActor(const Ref<AIBase>& victim) {
    victim->killerAI = _owner;
    if (!victim->aiView) return;
    const Ref<HumanAttacker> gunman = _owner.As<HumanAttacker>();
    const Ref<AIWeapon> weapon = gunman ? gunman->EnemyWeapon.Lock() : nullptr;
    victim->Hurt(Battlefield::kKillingBlow, victim->aiView->humanHead, weapon, kForward * kBulletPush);
}

void FightingController::StopTimer() {
    const Ref<Timer> stopped = std::exchange(timer, nullptr);
    if (!stopped) return;
    --timersSet_;
    stopped->Dispose();
}

void FightingController::Pause() {
    if (timer) timer->Pause();
}

void FightingController::UnPause() {
    if (timer) timer->Resume();
}

void FightingController::UpDateChestRotation(bool reset) {
    if (reset) return;
    if (const Ref<Entity> aimPoint = AimPointWhileAiming()) TurnChest(aimPoint->Position(), 1);
}

void FightingController::UpDateChestRotationPVP(float amingSpeed) {
    const Ref<Entity> aimPoint = AimPointWhileAiming();
    if (!aimPoint) return;
    animingBase += Time::Delta();
    TurnChest(aimPoint->Position(), Min(animingBase * amingSpeed, 1));
}

Ref<Entity> FightingController::AimPointWhileAiming() const {
    if (!_owner->CanAct() || !_owner->aiView->ChestPoint || !m_target) return nullptr;
    return AimPoint();
}

Ref<Entity> FightingController::AimPoint() const {
    if (targetIsActor_) {
        if (Ref<Entity> view = m_target->view()) return view;
    }
    const Ref<Role> player = Battlefield::PlayerRole();
    return player ? player->beAimingPoint.Lock() : nullptr;
}

void FightingController::TurnChest(Vec3 aimAt, float share) {
    const AITransform& view = *_owner->aiView;
    const Entity& body = *view.entity;
    const Vec3 offset = aimAt - body.Position();
    // Each axis turned out of the body's rotation and made a unit once, for its projection and for the turn about it
    // alike: the body's rotation is a unit, so its axes are far longer than the least length that either divides by.
    const Quat turn = body.Rotation();
    const Vec3 right = turn * kRight, forward = turn * kForward, up = turn * kUp;
    const Vec3 rightUnit = right / Length(right), forwardUnit = forward / Length(forward), upUnit = up / Length(up);
    const Vec3 ahead = forwardUnit * Dot(offset, forwardUnit);
    const float yaw = LeanTowards(right, rightUnit, ahead, offset) * share;
    const float pitch = LeanTowards(up, upUnit, ahead, offset) * share;

    // The turn is about the body's axes, so it goes before the animated twist of the chest and not after. The rig has
    // just posed the chest, which stays unread so that its bones are marked stale only once.
    view.ChestPoint->TurnInWorld(glm::angleAxis(yaw * kDegToRad, upUnit) *
                                 glm::angleAxis(-pitch * kDegToRad, rightUnit));
}

void FightingController::ResetAP() {
    for (Ref<AIPointInfo>* held : {&currentAP, &nextAP, &LastAP}) {
        if (*held) (*held)->positionState = PositionState::UnUsed;
        *held = nullptr;
    }
}

void FightingController::OnDie() {
    ResetAP();
    StopTimer();
}

void FightingController::Clear() {
    OnDie();
    foundException = false;
}

PVPFightController::PVPFightController(const Ref<AIBase>& owner) : _owner(owner) {}

void PVPFightController::SetTarget(const Ref<IRole>& target) {
    _target = target;
    if (_owner->AiCtrl && _owner->AiCtrl->FightingCtrl) _owner->AiCtrl->FightingCtrl->SetTarget(target);
}

void PVPFightController::Reset() {
    SetTarget(nullptr);
    InViewRoles.Clear();
}

}  // namespace game
