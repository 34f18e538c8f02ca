/*
 * Summons a drone beside the player that looks for visible enemies and shoots at them. The skill
 * holds the base values and passes its interval and critical chance to the drone, at Init and
 * again through ApplyEffect. The drone's Update runs its lifetime, target, turn and cool-down;
 * Attack starts a short timer, and Shoot then sends a bullet or deals the damage directly. Bullets
 * move themselves, report what they meet to Contact, and return to a shared pool. The skill holds
 * the drone weakly and is told through OnDespawn when it goes.
 */
#include "game/skills/rogue/DroneSupportSkill.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/skills/rogue/RogueWorld.h"

namespace game {
namespace {

constexpr float kLeastInterval = 0.1f;
constexpr float kShotDelay = 0.1f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kTurnRate = 10;
// The ray reaches 1.2 times the step just made: at speed 30 and a frame of 0.02 seconds the step
// is 0.6 and the ray 0.72. It covers the next step at the same frame time, so a fast bullet does
// not jump over a thin collider.
constexpr float kRayReach = 1.2f;

// Drops the fraction towards zero, so 18.75 becomes 18.
float Truncated(float value) { return static_cast<float>(static_cast<int>(value)); }

}  // namespace

// The skill

void DroneSupportSkill::OnActive() {
    _config = ConfigAs<DroneSupportConfig>();
    if (!_config) return GameDebug::LogError("[{}] needs a DroneSupportConfig", SkillName);
    _currentAttackInterval = _config->attackInterval;
    _currentCritRate = _config->criticalChance;
    Summon();
    GameDebug::Log("[{}] active: a drone is summoned", SkillName);
}

void DroneSupportSkill::OnLevelUp() { GameDebug::Log("[{}] rises to level {}", SkillName, CurrentLevel); }

void DroneSupportSkill::Summon() {
    // Any earlier drone goes first, so the skill never has two. _config must be set by now, as
    // OnActive makes sure.
    DespawnDrone();
    if (_config->dronePrefab.empty()) return Log::Error("[{}] has no drone prefab", SkillName);
    const Ref<Role> role = RogueWorld::Player();
    const Ref<Entity> anchor = role ? role->DroneUnitTrans.Lock() : nullptr;
    const Vec3 at = anchor ? anchor->Position() : role ? role->entity->Position() : Vec3(0);
    const Ref<Entity> made = RogueWorld::Spawn(_config->dronePrefab, at);
    if (!made) return Log::Error("[{}] finds no drone at {}", SkillName, _config->dronePrefab);
    // It hovers beside the player, from node to node.
    if (anchor) made->SetParent(anchor);
    const Ref<DroneUnit> drone = made->GetOrAdd<DroneUnit>();
    drone->Init(_config->baseDamage, _config->criticalDamage, _currentCritRate, _currentAttackInterval,
                _config->attackRange, _config->moveSpeed, _config->duration, this);
    drone->OnDespawn.Add({this, &DroneSupportSkill::OnDroneGone});
    _droneInstance = drone;
}

void DroneSupportSkill::OnDroneGone() { _droneInstance = nullptr; }

void DroneSupportSkill::DespawnDrone() {
    // The field is emptied and the listener removed before Despawn, so the drone's own notice does
    // not call back into the skill during the removal.
    const Ref<DroneUnit> drone = std::exchange(_droneInstance, nullptr).Lock();
    if (!drone) return;
    drone->OnDespawn.Remove({this, &DroneSupportSkill::OnDroneGone});
    drone->Despawn();
}

void DroneSupportSkill::ReduceAttackInterval(float reductionSeconds) {
    if (!_config) return;
    // Starts from the record, so a later call replaces an earlier one. A base of 0.5 less 0.6
    // stops at 0.1, which keeps the interval positive.
    Change("drone interval", _currentAttackInterval, Max(_config->attackInterval - reductionSeconds, kLeastInterval));
    ApplyEffect();
}

void DroneSupportSkill::IncreaseCritRate(float increaseAmount) {
    if (!_config) return;
    Change("drone critical chance", _currentCritRate, Min(_config->criticalChance + increaseAmount, 1.0f));
    ApplyEffect();
}

void DroneSupportSkill::ApplyEffect() {
    const Ref<DroneUnit> drone = _droneInstance.Lock();
    // With no drone out, the new values stay on the skill only.
    if (!drone) return;
    if (_currentAttackInterval > 0) drone->attackInterval = _currentAttackInterval;
    drone->critChance = _currentCritRate;
}

void DroneSupportSkill::OnDispose() {
    DespawnDrone();
    GameDebug::Log("[{}] disposed", SkillName);
}

// The drone

void DroneUnit::Describe(Fields& fields) {
    FIELDS(bulletSpeed, muzzleFlashObj, bulletPrefab, firePoint);
    OPTIONAL_FIELDS(animator, audioSource);
}

void DroneUnit::Init(float dmg, float critDmg, float critRate, float atkInterval, float range, float mvSpd, float dur,
                     const Ref<BaseSkill>& skill) {
    baseDamage = dmg;
    critDamageMultiplier = critDmg;
    critChance = critRate;
    attackInterval = atkInterval;
    attackRange = range;
    moveSpeed = mvSpd;
    duration = dur;
    baseSkill = skill;
    lifeTimer = dur;
    // Zero lets the first shot go as soon as a target is in range.
    attackTimer = 0;
    isRecycling = isAttacking = false;
    droneUnit = this;
    if (const Ref<AudioSource> sound = audioSource.Lock()) sound->Play();
    FindTarget();
}

void DroneUnit::UpdateStats(float newAttackInterval, float newCritRate) {
    if (newAttackInterval > 0) attackInterval = newAttackInterval;
    critChance = newCritRate;
}

void DroneUnit::Update() {
    // While the player moves the drone is frozen: neither its lifetime nor its cool-down runs. A
    // duration of 0 or less means it does not expire by time.
    if (RogueWorld::PlayerMoving() || isRecycling) return;
    const float dt = Time::Delta();
    if (duration > 0) {
        lifeTimer -= dt;
        if (lifeTimer <= 0) return Despawn();
    }
    if (isAttacking) return;
    if (!RogueWorld::IsStanding(target.Lock())) FindTarget();
    const Ref<AIBase> aimed = target.Lock();
    if (!aimed) return;
    // A target out of range is kept, not exchanged, and the cool-down waits, since attackTimer
    // runs only below this check.
    if (Distance(entity->Position(), RogueWorld::PositionOf(aimed)) > attackRange) return;
    Vec3 toward = RogueWorld::HeadOf(aimed) - entity->Position();
    // The drone turns only about the vertical. The length test avoids normalizing a zero vector
    // when the target is straight above or below.
    toward.y = 0;
    if (Length(toward) > 1e-5f)
        entity->SetRotation(Slerp(entity->Rotation(), LookRotation(Normalized(toward)), dt * kTurnRate));
    attackTimer -= dt;
    if (attackTimer > 0) return;
    Attack();
    // The cool-down stands still while isAttacking is set, so an interval of 1 second gives a shot
    // about every 1.1 seconds.
    attackTimer = attackInterval;
    RogueWorld::ShowCooldown(attackInterval, baseSkill.Lock());
}

void DroneUnit::FindTarget() {
    // The search has no range limit; attackRange is checked in Update, so the nearest visible
    // enemy may be chosen before it can be shot.
    target = RogueWorld::NearestHostile(entity->Position(), kInfinity,
                                        [this](const Ref<AIBase>& ai) { return CheckVisibility(ai); });
}

Vec3 DroneUnit::Muzzle() const {
    const Ref<Entity> point = firePoint.Lock();
    return point ? point->Position() : entity->Position();
}

bool DroneUnit::CheckVisibility(const Ref<AIBase>& ai) const {
    return RogueWorld::IsStanding(ai) && RogueWorld::ClearLine(Muzzle(), RogueWorld::HeadOf(ai));
}

void DroneUnit::Attack() {
    const Ref<AIBase> aimed = target.Lock();
    if (!aimed) return;
    isAttacking = true;
    AudioController::Instance().PlayOneShot(AudioName::Battle_AKFire);
    if (timer) timer->Stop();
    timer = New<Timer>(kShotDelay);
    // The target is held weakly during the delay, so a pending shot does not keep a removed unit
    // alive.
    timer->OnComplete += {this, [this, kept = Weak<AIBase>(aimed)] { Shoot(kept); }};
    timer->Start();
}

void DroneUnit::Shoot(Weak<AIBase> aimed) {
    // Cleared before the early return below, or Update would stop at isAttacking for good.
    isAttacking = false;
    timer = nullptr;
    const Ref<AIBase> prey = aimed.Lock();
    if (!prey || prey->isDead) {
        target = nullptr;
        return;
    }
    // Base 12.5 with a multiplier of 1.5 makes a critical shot 18.75. The fraction is dropped only
    // when the damage is dealt.
    const float damage = Random::Value() < critChance ? baseDamage * critDamageMultiplier : baseDamage;
    if (const Ref<Animator> clips = animator.Lock()) clips->SetTrigger("Attack");
    if (const Ref<Entity> flash = muzzleFlashObj.Lock()) {
        flash->SetActive(true);
        Tween::Interval(flash, kFlashSeconds).OnComplete({flash, [flash] { flash->SetActive(false); }});
    }
    const Ref<Entity> point = firePoint.Lock();
    if (!bulletPrefab.empty() && point) {
        const Vec3 dir = Normalized(RogueWorld::HeadOf(prey) - point->Position());
        // With the head exactly at the muzzle there is no direction, so the muzzle's own rotation
        // serves.
        const Quat facing = Length(dir) > 0 ? LookRotation(dir) : point->Rotation();
        if (const Ref<DroneBullet> bullet = DroneBullet::Spawn(bulletPrefab, point->Position(), facing)) {
            bullet->Init(this, dir, bulletSpeed, damage);
            return;
        }
    }
    // Without a prefab, a fire point or a spawned bullet the damage lands at once, so the shot
    // still counts.
    prey->Hurt(Truncated(damage), nullptr, this, entity->Forward());
}

void DroneUnit::Despawn() {
    // Guards against a second call. Stopping the timer cancels a pending shot, and the listeners
    // are told last, when the drone is already switched off.
    if (isRecycling) return;
    isRecycling = true;
    if (const Ref<AudioSource> sound = audioSource.Lock()) sound->Stop();
    if (timer) std::exchange(timer, nullptr)->Stop();
    entity->SetActive(false);
    entity->Destroy();
    OnDespawn();
}

void DroneUnit::OnDestroy() {
    // Covers a drone destroyed by another way than Despawn, which has already emptied the timer.
    if (timer) std::exchange(timer, nullptr)->Stop();
}

// The bullets

Ref<DroneBullet> DroneBullet::Spawn(const std::string& prefab, Vec3 position, Quat rotation) {
    // The pool holds bullets weakly; those that no longer exist are dropped until a live one is
    // found. Init must follow, because a reused bullet still carries its last owner, direction and
    // damage.
    while (!pool.IsEmpty()) {
        const Ref<DroneBullet> idle = pool.TakeAt(0).Lock();
        if (!idle) continue;
        idle->entity->SetPose(position, rotation);
        idle->entity->SetActive(true);
        return idle;
    }
    const Ref<Entity> made = RogueWorld::Spawn(prefab, position, rotation);
    return made ? made->GetOrAdd<DroneBullet>() : nullptr;
}

void DroneBullet::Init(const Ref<DroneUnit>& from, Vec3 dir, float spd, float dmg) {
    owner = from;
    direction = Normalized(dir);
    speed = spd;
    damage = dmg;
    currentLifeTime = 0;
    if (Length(direction) > 0) entity->SetRotation(LookRotation(direction));
}

void DroneBullet::Update() {
    const float dt = Time::Delta();
    entity->SetPosition(entity->Position() + direction * (speed * dt));
    currentLifeTime += dt;
    if (currentLifeTime >= lifeTime) return Recycle();
    if (Length(direction) == 0) return;
    if (const RaycastHit hit = Physics::Raycast(entity->Position(), direction, speed * dt * kRayReach)) {
        Contact(hit.entity);
    }
}

void DroneBullet::OnTriggerEnter(const Ref<Collider>& other) {
    if (other) Contact(other->entity);
}

void DroneBullet::Contact(const Ref<Entity>& struck) {
    // The trigger and the ray can both report the same meeting. An inactive bullet ignores the
    // second report.
    if (!entity->IsActive() || !struck) return;
    const int layer = struck->Layer();
    if (layer == Layer::kGround || layer == Layer::kBuilding) return Recycle();
    const Ref<AIBase> ai = RogueWorld::UnitOn(struck);
    // Friends, the dead and anything that is not a unit are passed through, and the bullet flies
    // on.
    if (!ai || ai->isDead || !ai->AiInfo || ai->AiInfo->aiType == AIType::Friend) return;
    // Recycling before the damage makes the bullet inactive, so nothing that Hurt sets off can
    // make it strike twice. Its damage and direction are left as they were and can still be read.
    Recycle();
    ai->Hurt(Truncated(damage), nullptr, this, direction);
}

void DroneBullet::Recycle() {
    // Keeps a bullet from entering the pool twice, which would hand it to two shots at once.
    if (!entity->IsActive()) return;
    currentLifeTime = 0;
    entity->SetActive(false);
    pool.Add(this);
}

// The children

REGISTER_CLASS(DroneSupportSkill);
REGISTER_CLASS(DroneUnit);
REGISTER_CLASS(DroneBullet);

}  // namespace game
