/*
 * Turns a deadly fan, slows time while the player approaches and stops the fan when an arrow hits.
 * Update measures the distance each frame and decides in order whether slow motion ends or begins,
 * whether the player dies and whether the fan turns. The static currentBulletTimeFan names the one
 * fan that owns the slow motion, and the others leave it alone while it is set. Stopping,
 * resetting and disabling a fan each give that ownership back.
 */
#include "game/level/props/FanTrap.h"

#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/buffs/Buff.h"

namespace game {

REGISTER_CLASS(FanTrap);

namespace {

/// The fans' slow motion gives way to any stronger one.
constexpr int kTimeOrder = 0;

Ref<Role> Player() { return Battlefield::PlayerRole(); }

}  // namespace

void FanTrap::Describe(Fields& fields) {
    FIELDS(hitAudio, bulletTimeAudio, hitEffect, rotationAxis, rotationSpeed, stoppedLocalEulerAngles, killDistance,
           killDistanceMode, validLevelIds, enableFallBulletTime, bulletTimeDistance, endBulletTimeDistance,
           bulletTime);
    OPTIONAL_FIELDS(showHideObj, rotationRoot, dangerCenter);
}

void FanTrap::OnCreate() {
    if (!rotationRoot) rotationRoot = entity;
    if (!dangerCenter) dangerCenter = entity;
    // Taken before the fan has turned, since ResetFan returns to this rotation.
    initialLocalRotation = rotationRoot->LocalRotation();
}

void FanTrap::Start() { ResetFan(); }

// These registrations pair with those in OnDisable, so a handler added here must be removed there
// too.
void FanTrap::OnEnable() {
    Events::Event_GameRestart.Register({this, &FanTrap::ResetFan});
    Events::Event_OnRetryGame.Register({this, &FanTrap::ResetFan});
    Events::Event_AddBuff.Register({this, &FanTrap::OnPlayerAddBuff});
}

void FanTrap::OnDisable() {
    Events::Event_GameRestart.Unregister({this, &FanTrap::ResetFan});
    Events::Event_OnRetryGame.Unregister({this, &FanTrap::ResetFan});
    Events::Event_AddBuff.Unregister({this, &FanTrap::OnPlayerAddBuff});
    blockReEnterUntilLeaveBulletRange = false;
    if (OwnsBulletTime()) EndBulletTime();
}

bool FanTrap::IsValidMission() const { return validLevelIds.IsEmpty() || validLevelIds.Contains(Stage::MissionID()); }

float FanTrap::GetDistanceByMode(Vec3 fanPos, Vec3 playerPos) const {
    return GetDistanceByMode(fanPos, playerPos, killDistanceMode);
}

// For an offset of (3, 12, 4) the vertical distance is 12, the horizontal one 5 and the full one
// 13. Only the chosen measure counts, so with VerticalY a player far to the side at the fan's
// height is at distance 0.
float FanTrap::GetDistanceByMode(Vec3 fanPos, Vec3 playerPos, FanKillDistanceMode mode) {
    const Vec3 d = playerPos - fanPos;
    switch (mode) {
        case FanKillDistanceMode::VerticalY: return std::abs(d.y);
        case FanKillDistanceMode::HorizontalXZ: return std::sqrt(d.x * d.x + d.z * d.z);
        case FanKillDistanceMode::Full3D: return Length(d);
    }
    return Length(d);
}

bool FanTrap::OwnsBulletTime() const { return currentBulletTimeFan.Get() == this; }

void FanTrap::Update() {
    const Ref<Role> player = Player();
    if (!IsValidMission() || !player) {
        if (OwnsBulletTime()) EndBulletTime();
        return;
    }
    const float distance = GetDistanceByMode(dangerCenter->Position(), player->entity->Position());
    if (blockReEnterUntilLeaveBulletRange && distance > bulletTimeDistance) blockReEnterUntilLeaveBulletRange = false;
    const bool anotherOwns = currentBulletTimeFan.Get() && !OwnsBulletTime();
    // While another fan holds the slow motion, this one only turns.
    if (!anotherOwns) {
        // With the default distances, slow motion begins above 4 and up to 8, ends at 4 or less,
        // and the fan kills at 2 or less. The last stretch therefore runs at normal speed.
        if (enableFallBulletTime && OwnsBulletTime() && isInFanBulletTime && distance <= endBulletTimeDistance)
            EndBulletTime();
        if (enableFallBulletTime) {
            if ((isStopped || player->isDead) && OwnsBulletTime()) {
                EndBulletTime();
            } else if (!isStopped && !player->isDead && !currentBulletTimeFan.Get() && !isInFanBulletTime &&
                       !blockReEnterUntilLeaveBulletRange && distance > endBulletTimeDistance &&
                       distance <= bulletTimeDistance) {
                StartBulletTime();
            }
        }
        if (isStopped) {
            if (OwnsBulletTime()) EndBulletTime();
            return;
        }
        if (!player->isDead && distance <= killDistance) Kill();
    }
    if (isStopped) return;
    const float length = Length(rotationAxis);
    // The axis is scaled to length 1 for the rotation. A zero axis would divide by zero, so such a
    // fan stands still without being stopped.
    const Vec3 axis = length > 0 ? rotationAxis / length : Vec3(0);
    if (length > 0)
        rotationRoot->SetLocalRotation(rotationRoot->LocalRotation() * AngleAxis(rotationSpeed * Time::Delta(), axis));
}

void FanTrap::StartBulletTime() {
    const Ref<Role> player = Player();
    if (!player || player->isDead || currentBulletTimeFan.Get() || isInFanBulletTime) return;
    // Both flags are shared by all fans: the first selects the slow motion speed for scripted
    // moves, the second makes a running move take its speed again. EndBulletTime raises
    // changeSpeed too, so that the normal speed returns.
    useBulletTimeMoveSpeed = true;
    changeSpeed = true;
    player->RemoveBuff(BuffID::FreezeTime);
    currentBulletTimeFan = Weak<FanTrap>(this);
    isInFanBulletTime = true;
    Stage::SlowTime(bulletTime, kTimeOrder);
    player->AddBuff(BuffID::FreezeTime);
    if (bulletTimeAudio != AudioName::None) AudioController::Instance().Play(bulletTimeAudio, AudioType::Guide);
}

// A fan that does not own the slow motion may clear only its own flag, or it would end another
// fan's. Ownership is released before the player is looked up, so a missing player cannot leave it
// held.
void FanTrap::EndBulletTime() {
    if (!OwnsBulletTime()) {
        isInFanBulletTime = false;
        return;
    }
    if (!isInFanBulletTime) {
        currentBulletTimeFan = Weak<FanTrap>();
        return;
    }
    isInFanBulletTime = false;
    currentBulletTimeFan = Weak<FanTrap>();
    useBulletTimeMoveSpeed = false;
    changeSpeed = true;
    const Ref<Role> player = Player();
    if (!player || player->isDead) return;
    player->RemoveBuff(BuffID::FreezeTime);
    Stage::RestoreTime(kTimeOrder);
    AudioController::Instance().Stop(AudioType::Guide);
}

void FanTrap::NotifyPlayerShotArrow() {
    if (const Ref<FanTrap> owner = currentBulletTimeFan.Lock()) owner->EndBulletTime();
}

void FanTrap::Kill() {
    // Must come before the damage, because EndBulletTime removes the buff and restores time only
    // for a living player.
    if (OwnsBulletTime()) EndBulletTime();
    const Ref<Role> player = Player();
    if (player) player->ChangeHp(player->hp);
}

void FanTrap::OnPlayerAddBuff(const Ref<Buff>& buff) {
    if (buff->buffID != BuffID::DrawBreak || !OwnsBulletTime()) return;
    EndBulletTime();
    // The player is still inside the band at this moment, so without the block the next Update
    // would start the slow motion again.
    blockReEnterUntilLeaveBulletRange = true;
}

void FanTrap::OnTriggerEnter(const Ref<Collider>& other) {
    if (!IsValidMission() || isStopped) return;
    const Ref<ArrowBase> arrow = Stage::ArrowAbove(other);
    if (!arrow) return;
    StopByArrow();
    // StopByArrow has already ended this fan's own slow motion; this call matters when another fan
    // holds it.
    NotifyPlayerShotArrow();
    Stage::PlaySound(hitAudio, entity->Position());
    if (showHideObj) showHideObj->SetActive(true);
    Battlefield::PlayEffect(hitEffect, entity->Position(), {-90, 0, 0});
    Events::Event_PropsBroken.Dispatch();
    arrow->entity->SetActive(false);
}

void FanTrap::StopByArrow() {
    isStopped = true;
    rotationRoot->SetLocalEuler(stoppedLocalEulerAngles);
    blockReEnterUntilLeaveBulletRange = false;
    if (OwnsBulletTime()) EndBulletTime();
}

// Runs at the start and after each restart or retry, and undoes what StopByArrow and the arrow's
// hit changed on the fan.
void FanTrap::ResetFan() {
    isStopped = false;
    rotationRoot->SetLocalRotation(initialLocalRotation);
    blockReEnterUntilLeaveBulletRange = false;
    if (showHideObj) showHideObj->SetActive(false);
    if (OwnsBulletTime()) EndBulletTime();
}

}  // namespace game
