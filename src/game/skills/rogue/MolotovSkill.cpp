/*
 * Turns each successful try of the interval timer into a thrown bottle, and the burst bottle into
 * a patch of fire that hurts in ticks. The skill hands its current damage and the record's numbers
 * to the bottle at launch, and the bottle passes them on to the fire, so an upgrade changes later
 * throws but not a bottle in the air or a fire already burning. Burning areas enter themselves in
 * one static list, through which they are stopped together and by which a damage tick notices that
 * its own fire has ended.
 */
#include "game/skills/rogue/MolotovSkill.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/skills/rogue/RogueWorld.h"

namespace game {
namespace {

constexpr float kLeastInterval = 0.5f;
constexpr float kHandHeight = 1.5f;
// Serves both as the height above the target at which a falling bottle bursts and as the height at
// which the fire is laid.
constexpr float kGroundLift = 0.1f;
// Values for the fixed 15 degree launch; the middle one is 2 * 0.9659258 squared, a factor of the
// arc formula in LaunchVelocity.
constexpr float kTan15 = 0.2679492f, kTwoCos15Squared = 1.8660253f, kCos15 = 0.9659258f, kSin15 = 0.25881904f;
constexpr float kCos45 = 0.70710677f;

}  // namespace

void MolotovSkill::OnActive() {
    _config = ConfigAs<MolotovConfig>();
    if (!_config) return GameDebug::LogError("[{}] needs a MolotovConfig", SkillName);
    _currentTriggerInterval = _config->triggerInterval;
    _currentDamage = _config->baseDamage;
    // Must be set before the first try, since TryTrigger ignores an inactive skill. That try comes
    // at once, without an interval's wait.
    _isActive = true;
    TryTrigger();
    GameDebug::Log("[{}] active, throwing every {} s", SkillName, _currentTriggerInterval);
}

void MolotovSkill::OnLevelUp() { GameDebug::Log("[{}] rises to level {}", SkillName, CurrentLevel); }

void MolotovSkill::IncreaseDamage(float increase) {
    if (!_config) return;
    Change("fire damage", _currentDamage, _config->baseDamage + increase);
}

void MolotovSkill::ReduceTriggerInterval(float reduction) {
    if (!_config) return;
    // With a base of 4 s, a reduction of 1 gives 3 s, while one of 3.8 would give 0.2 s and is
    // held at 0.5 s.
    Change("throw interval", _currentTriggerInterval, Max(_config->triggerInterval - reduction, kLeastInterval));
}

bool MolotovSkill::TriggerSkill() {
    // A walking player counts as having no target, so the skill asks again after the short retry
    // wait.
    const Ref<AIBase> target = RogueWorld::PlayerMoving() ? nullptr : FindNearestEnemy();
    if (target) ThrowMolotov(target);
    return target != nullptr;
}

Ref<AIBase> MolotovSkill::FindNearestEnemy() const {
    const Ref<Role> role = RogueWorld::Player();
    if (!role || !_config) return nullptr;
    const Ref<Camera> camera = RogueWorld::WorldCamera();
    if (!camera) return nullptr;
    const Vec3 eye = camera->entity->Position();
    // Distance is measured from the player but sight from the camera to the enemy's head. Despite
    // its name, minTriggerDistance is the farthest an enemy may stand.
    return RogueWorld::NearestHostile(
        role->entity->Position(), _config->minTriggerDistance,
        [&](const Ref<AIBase>& ai) { return RogueWorld::ClearLine(eye, RogueWorld::HeadOf(ai)); });
}

void MolotovSkill::ThrowMolotov(const Ref<AIBase>& target) {
    if (!_config || _config->molotovPrefab.empty()) return;
    const Ref<Role> role = RogueWorld::Player();
    const Vec3 start = role ? role->entity->Position() + Vec3(0, kHandHeight, 0) : Vec3(0);
    // A bottle still in flight is removed without bursting, so the skill has at most one in the
    // air.
    if (const Ref<Entity> old = _go.Lock()) old->Destroy();
    const Ref<Entity> bottle = RogueWorld::Spawn(_config->molotovPrefab, start);
    if (!bottle) return;
    _go = bottle;
    const Ref<MolotovProjectile> flight = bottle->GetOrAdd<MolotovProjectile>();
    // The target's place is read once here; the bottle does not follow an enemy who moves on.
    flight->Init(_config->fireFieldPrefab, RogueWorld::PositionOf(target), _config->throwSpeed, _config->duration,
                 _currentDamage, _config->attackInterval, _config->damageRange);
}

void MolotovSkill::OnDispose() {
    if (const Ref<Entity> bottle = _go.Lock()) bottle->Destroy();
    if (FireField::StopAll()) GameDebug::Log("[{}] put its fires out", SkillName);
    _isActive = false;
    StopTimer();
    GameDebug::Log("[{}] disposed", SkillName);
}

// The bottle

void MolotovProjectile::Init(const std::string& fireFieldPrefab, Vec3 targetPos, float speed, float duration,
                             float damage, float attackInterval, float range) {
    _fireFieldPrefab = fireFieldPrefab;
    _targetPos = targetPos;
    _speed = speed;
    _duration = duration;
    _damage = damage;
    _attackInterval = attackInterval;
    _range = range;
    // Starts from the entity's present position, so the bottle must be placed before Init is
    // called.
    _velocity = LaunchVelocity(entity->Position(), targetPos, _gravity, speed);
    _launched = true;
}

Vec3 MolotovProjectile::LaunchVelocity(Vec3 from, Vec3 target, float gravity, float speed) {
    const Vec3 flat{target.x - from.x, 0, target.z - from.z};
    const float d = Length(flat);
    const Vec3 across = Normalized(flat);
    const float h = target.y - from.y;
    // How far the 15 degree line passes above the target, which is the drop gravity has to make on
    // the way. From a = g*d*d / (2*v*v*cos15*cos15) follows v. With d = 10, h = -1.5 and g = 9.8,
    // a is about 4.18 and v about 11.2.
    const float a = d * kTan15 - h;
    if (a > 0) {
        const float v = std::sqrt(gravity * d * d / (a * kTwoCos15Squared));
        return {v * kCos15 * across.x, v * kSin15, v * kCos15 * across.z};
    }
    // Only here does the configured throw speed count; the arc above works out its own.
    return {speed * kCos45 * across.x, speed * kCos45, speed * kCos45 * across.z};
}

void MolotovProjectile::Update() {
    if (!_launched) return;
    const float dt = Time::Delta();
    _velocity.y -= _gravity * dt;
    entity->SetPosition(entity->Position() + _velocity * dt);
    if (Length(_velocity) > 0) entity->SetRotation(LookRotation(Normalized(_velocity)));
    // The bottle must be falling: one thrown at a higher target starts below this height and would
    // otherwise burst in the hand.
    if (_velocity.y < 0 && entity->Position().y <= _targetPos.y + kGroundLift) Explode();
}

void MolotovProjectile::OnTriggerEnter(const Ref<Collider>& other) {
    if (!_launched || !other) return;
    const int layer = other->entity->Layer();
    // Touching a unit does not burst the bottle; only buildings and ground do.
    if (layer == Layer::kBuilding || layer == Layer::kGround) Explode();
}

void MolotovProjectile::Explode() {
    if (!_launched) return;
    // Cleared first, so that a contact and the height test cannot both lay a fire.
    _launched = false;
    const Vec3 at = entity->Position();
    // The fire lies below the bottle at the target's height, even if the bottle struck a wall
    // higher up.
    if (const Ref<Entity> area = RogueWorld::Spawn(_fireFieldPrefab, {at.x, _targetPos.y + kGroundLift, at.z})) {
        const Ref<FireField> fire = area->GetOrAdd<FireField>();
        fire->Init(_duration, _damage, _attackInterval, _range);
        AudioController::Instance().PlayOneShot(AudioName::sfx_rougeSkill_bottleBroken);
    }
    entity->Destroy();
}

// The burning area

void FireField::Init(float duration, float damage, float attackInterval, float range) {
    _duration = duration;
    _damage = damage;
    _attackInterval = attackInterval;
    _range = range;
    entity->SetLocalScale(Vec3(range));
    _lifeTimer = duration;
    // Zero makes the first Update hurt at once rather than after an interval.
    _attackTimer = 0;
    bgmHandle = AudioController::Instance().PlayReturnAudiosource(AudioName::sfx_rougeSkill_burningLoop, true);
    fireFields.Add(this);
}

void FireField::Update() {
    const float dt = Time::Delta();
    _lifeTimer -= dt;
    // Checked before the damage, so the frame in which time runs out hurts nobody. With 3 s of
    // life and a 1 s interval, ticks fall on the first frame and just after 1 s and 2 s.
    if (_lifeTimer <= 0) {
        End();
        return GameDebug::Log("A fire has burnt out; {} burn on", fireFields.Count());
    }
    _attackTimer -= dt;
    if (_attackTimer > 0) return;
    // Starts again from the full interval, so one long frame gives one tick, not several.
    _attackTimer = _attackInterval;
    DealDamage();
}

void FireField::DealDamage() {
    const Vec3 centre = entity->Position();
    // Drops the fraction: 12.9 hurts for 12.
    const float damage = static_cast<float>(static_cast<int>(_damage));
    // Every unit comes with its record and its view; a standing one is alive and still has its figure, whose place
    // is read once for the test and the distance alike.
    for (const Ref<AIBase>& ai : RogueWorld::Units()) {
        // Neutral units burn too, although the skill never aims at them.
        if (ai->isDead || ai->AiInfo->aiType == AIType::Friend) continue;
        const Ref<Entity> view = ai->view();
        if (!view || !(Distance(view->Position(), centre) <= _range)) continue;
        ai->Hurt(damage);
        // A death may end the battle, which puts this fire out.
        if (!entity || !fireFields.Contains(Weak<FireField>(this))) return;
    }
}

void FireField::End() {
    fireFields.Remove(Weak<FireField>(this));
    // Emptying the handle leaves OnDestroy nothing to stop a second time; that method covers a
    // fire whose entity is destroyed without End.
    if (bgmHandle) std::exchange(bgmHandle, nullptr)->Stop();
    entity->Destroy();
}

void FireField::Stop() {
    End();
    GameDebug::Log("A fire was put out; {} burn on", fireFields.Count());
}

void FireField::OnDestroy() {
    fireFields.Remove(Weak<FireField>(this));
    if (bgmHandle) std::exchange(bgmHandle, nullptr)->Stop();
}

bool FireField::StopAll() {
    // The list is taken out before the loop because each Stop removes its fire from fireFields,
    // which would disturb a walk over that same list.
    const List<Weak<FireField>> burning = std::exchange(fireFields, {});
    for (const Weak<FireField>& fire : burning) {
        if (const Ref<FireField> alive = fire.Lock()) alive->Stop();
    }
    return !burning.IsEmpty();
}

REGISTER_CLASS(MolotovSkill);
REGISTER_CLASS(MolotovProjectile);
REGISTER_CLASS(FireField);

}  // namespace game
