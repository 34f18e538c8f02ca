/*
 * Places a gun turret where the player aims and runs it until its time is up. The skill reads its
 * numbers, raises them by level and keeps a mark at the end of the predicted path; a press of the
 * throw button ends it and has the role throw. The carrier copies the skill's numbers and spawns a
 * turret at the aimed point, which tracks one enemy at a time and fires bolts. Placed turrets
 * stand on a shared list so that a restart or disposal can destroy them, and spent bolts wait in a
 * shared pool for later shots.
 */
#include "game/skills/throwing/TurretSkill.h"

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/skills/cards/CardSkill.h"

namespace game {
namespace {

// Used for both the mark and the turret itself, so the turret stands exactly where the mark stood.
constexpr float kMarkLift = 0.02f;
// The largest angle between the barrel and the target at which a shot may go.
constexpr float kAimedDegrees = 0.1f;
// Leaves a broken turret standing long enough for its death animation and end effect to show.
constexpr float kRemoveSeconds = 1;
/// What a bolt hurts or stops at; it ignores the rest.
constexpr LayerMask kStopsBolts = LayerMask::Of({Layer::kRagDoll, Layer::kBuilding, Layer::kGround});

// Null when there is no player role or the role has no throwing controller; callers must check.
Ref<ThrowingController> RoleController() {
    const Ref<Role> role = CardSkill::Player();
    return role && role->throwingController ? role->throwingController.Lock() : nullptr;
}

void ShowMarker(bool show) {
    const Ref<ThrowingController> controller = RoleController();
    if (controller && controller->ThrowableItem_Turret_Fre) controller->ThrowableItem_Turret_Fre->SetActive(show);
}

// Brings an angle into -180 (included) to 180 (excluded). 350 gives fmod(530, 360) = 170, then
// -10; -190 gives -10, which the negative branch lifts to 350, then 170.
float Wrap180(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0) degrees += 360;
    return degrees - 180;
}

}  // namespace

// Arguments by position: damage, seconds between shots, lifetime, turning speed, radius; a missing
// one leaves its field as it was. The final values restart from the base ones here, so this has to
// run before the levels are applied or it would wipe their gains.
void TurretSkill::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    if (args.HasIndex(0)) baseDamage = Util::ToInt(args[0]);
    if (args.HasIndex(1)) baseAttackSpeed = Util::ToFloat(args[1]);
    if (args.HasIndex(2)) baseDurationVal = Util::ToFloat(args[2]);
    if (args.HasIndex(3)) aimSpeed = Util::ToFloat(args[3]);
    if (args.HasIndex(4)) baseDetectRadius = Util::ToFloat(args[4]);
    finalDamage = static_cast<float>(baseDamage);
    finalAttackSpeed = baseAttackSpeed;
    finalDuration = baseDurationVal;
    finalDetectRadius = baseDetectRadius;
    penetrationCount = 0;
    GameDebug::Log("Turret: damage {}, interval {}, life {}, turning {}, radius {}", baseDamage, baseAttackSpeed,
                   baseDurationVal, aimSpeed, baseDetectRadius);
}

// Applies the bonus of one level step. Steps 10, 20 and 25 add to the running final value, while 5
// and 15 compute it anew from the base: with a base radius of 10 and a parameter of 0.2 the radius
// becomes 12.
void TurretSkill::OnLevelInit(int level) {
    const float p1 = CardSkill::Param(*this, level);
    switch (level) {
        case 0: return CardSkill::ShortenCD(*this, p1 * GetLevel());
        case 5: finalDetectRadius = (1 + p1) * baseDetectRadius; return CardSkill::Log(*this, "finalDetectRadius");
        case 10: finalDamage += std::trunc(p1); return CardSkill::Log(*this, "finalDamage");
        case 15:
            // The value is an interval, so dividing makes the turret faster: 0.5 s with a
            // parameter of 2 becomes 0.25 s. A zero parameter leaves it unchanged.
            if (p1 != 0) finalAttackSpeed = baseAttackSpeed / p1;
            return CardSkill::Log(*this, "finalAttackSpeed");
        case 20: finalDuration += p1; return CardSkill::Log(*this, "finalDuration");
        case 25: finalDamage += p1; return CardSkill::Log(*this, "finalDamage");
        case 30: penetrationCount = CardSkill::IntParam(*this, level); return CardSkill::Log(*this, "penetrationCount");
        default: return;
    }
}

void TurretSkill::OnEnter() {
    Events::Event_ThrowObject.Register({this, &TurretSkill::OnThrow});
    if (const Ref<ThrowingController> controller = RoleController()) controller->Active(this);
}

void TurretSkill::OnRunning(float) {
    // Without a path the mark stays at its last place rather than jumping to the origin.
    const std::optional<Vec3> aimed = ThrowingController::AimedPoint();
    const Ref<ThrowingController> controller = RoleController();
    if (!aimed || !controller || !controller->ThrowableItem_Turret_Fre) return;
    controller->ThrowableItem_Turret_Fre->SetPosition(*aimed + kUp * kMarkLift);
}

// A turret is placed rather than swung, so no timer runs: the start and end events both go out
// within this one call.
void TurretSkill::OnThrow() {
    Exit(true);
    Events::Event_ThrowItemStart.Dispatch();
    if (const Ref<Role> role = CardSkill::Player()) role->ThrowItem(ThrowableItemType::Turret);
    AudioController::Instance().PlayOneShot(AudioName::sfx_player_throw);
    Events::Event_ThrowItemEnd.Dispatch();
}

void TurretSkill::OnExit() {
    ShowMarker(false);
    ThrowSequence::UnActive();
    Events::Event_ThrowObject.Unregister({this, &TurretSkill::OnThrow});
}

// Only the mark goes; turrets already placed keep running.
void TurretSkill::OnBreak(const Ref<SkillBehavior>&) { ShowMarker(false); }

// Entries are weak, so a turret that is already gone is skipped. The throw button is also released
// here, since a restart or disposal may come while the skill is still listening.
void TurretSkill::DestroyTurrets() {
    for (int i = turretUnits.Count() - 1; i >= 0; --i) {
        if (const Ref<TurretUnit> unit = turretUnits[i].Lock()) unit->entity->Destroy();
    }
    turretUnits.Clear();
    Events::Event_ThrowObject.Unregister({this, &TurretSkill::OnThrow});
}

void TurretSkill::OnRestart() {
    SkillBehavior::OnRestart();
    DestroyTurrets();
}

void TurretSkill::OnDispose() { DestroyTurrets(); }

// The carrier

void ThrowableItem_Turret::Describe(Fields& fields) {
    ThrowableItem::Describe(fields);
    FIELDS(turretUnitPrefab);
}

// Takes a snapshot: levels gained later do not change turrets already placed. It must come before
// Throw, as OnImpact hands these copies to the new turret. An owner of another kind leaves the
// former numbers in place.
void ThrowableItem_Turret::Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>&) {
    skill = owner.As<TurretSkill>();
    if (!skill) return;
    damage = skill->finalDamage;
    attackSpeed = skill->finalAttackSpeed;
    duration = skill->finalDuration;
    aimSpeed = skill->aimSpeed;
    detectRadius = skill->finalDetectRadius;
    penetrationCount = skill->penetrationCount;
}

// Replaces the base's flight along the path: the velocity is ignored and the impact happens at
// once at the path's last point, or at the carrier's own position if there is no path.
void ThrowableItem_Turret::Throw(Vec3) {
    if (isThrown) return;
    isThrown = true;
    entity->SetActive(true);
    entity->SetParent(nullptr);
    const std::optional<Vec3> aimed = ThrowingController::AimedPoint();
    OnImpact(aimed.value_or(entity->Position()) + kUp * kMarkLift, kUp);
}

void ThrowableItem_Turret::OnImpact(Vec3 hitPosition, Vec3) {
    if (!turretUnitPrefab) {
        GameDebug::LogError("ThrowableItem_Turret: turretUnitPrefab is null!");
    } else {
        const Ref<Entity> copy = Instantiate(turretUnitPrefab, hitPosition, Quat());
        if (const Ref<TurretUnit> unit = copy->Get<TurretUnit>()) {
            unit->Init(damage, attackSpeed, duration, aimSpeed, detectRadius, penetrationCount);
            TurretSkill::turretUnits.Add(unit);
            AudioController::Instance().PlayOneShot(AudioName::sfx_skill_turret_deploy);
        }
    }
    // Done even when the prefab is missing, so that the single carrier is hidden and ready for the
    // next throw.
    entity->SetActive(false);
    isThrown = false;
}

// The turret

void TurretUnit::Describe(Fields& fields) {
    FIELDS(maxUpAngle, maxDownAngle, turretHead, firePoint, boltPrefab, Turret_End, Turret_Start, TurretFire);
    OPTIONAL_FIELDS(animator);
}

void TurretUnit::Init(float dmg, float atkSpd, float dur, float aimSpd, float radius, int penCount) {
    damage = dmg;
    attackSpeed = atkSpd;
    duration = dur;
    aimSpeed = aimSpd;
    detectRadius = radius;
    penetrationCount = penCount;
    lifeTimer = dur;
    // Zero lets the first shot go as soon as the barrel is on a target.
    attackTimer = 0;
    if (Turret_End) Turret_End->SetActive(false);
    if (Turret_Start) Turret_Start->SetActive(true);
    isDie = false;
    SetTicking(kUpdate, true);
}

// The search starts from the radius itself, so an enemy must be strictly closer than it to be
// chosen; null if none is.
Ref<AIBase> TurretUnit::FindNearestEnemy() const {
    Ref<AIBase> best;
    float bestDistance = detectRadius;
    for (const Ref<AIBase>& ai : CardSkill::Enemies()) {
        if (!CardSkill::IsHostile(ai) || !ai->view()) continue;
        const float distance = Distance(ai->view()->Position(), entity->Position());
        if (distance < bestDistance) {
            best = ai;
            bestDistance = distance;
        }
    }
    return best;
}

void TurretUnit::Update() {
    // A broken turret only waits to be removed.
    if (isDie) return SetTicking(kUpdate, false);
    const float dt = Time::Delta();
    lifeTimer -= dt;
    if (lifeTimer <= 0) {
        isDie = true;
        if (animator) animator->SetTrigger("Turret_dead");
        if (Turret_End) Turret_End->SetActive(true);
        AudioController::Instance().PlayOneShot(AudioName::sfx_skill_turret_broken);
        // Off the list before the delayed removal, so DestroyTurrets no longer deals with it.
        TurretSkill::turretUnits.Remove(Weak<TurretUnit>(this));
        entity->DestroyAfter(kRemoveSeconds);
        return;
    }
    Ref<AIBase> aim = target.Lock();
    // The current target is kept until it dies, loses its view or leaves the radius; a nearer
    // enemy does not draw the turret away. Range is measured to the view's position, though the
    // barrel aims at the chest point where there is one.
    if (!aim || aim->isDead || !aim->view() || Distance(aim->view()->Position(), entity->Position()) > detectRadius) {
        aim = FindNearestEnemy();
        target = aim;
    }
    if (!aim || !turretHead) return;
    const Ref<Entity> origin = firePoint ? firePoint.Lock() : turretHead.Lock();
    const Ref<AITransform> view = aim->aiView.Lock();
    const Vec3 aimPoint = view && view->ChestPoint ? view->ChestPoint->Position() : aim->view()->Position();
    const float distance = Distance(origin->Position(), aimPoint);
    const Vec3 d = distance > 0.00001f ? (aimPoint - origin->Position()) / distance : Vec3(0);
    if (distance > 0.00001f) {
        const Vec3 euler = ToEuler(LookRotation(d));
        // Upward pitch is negative, hence the signs of the limits. Without the wrap, 350 would be
        // clamped to the lowest downward angle instead of counting as 10 up.
        const float pitch = std::clamp(Wrap180(euler.x), -maxUpAngle, maxDownAngle);
        const Quat desired = FromEuler({pitch, euler.y, 0});
        // The turn is limited per frame: an aimSpeed of 2 over 0.02 s allows a step of 4.
        turretHead->SetRotation(RotateTowards(turretHead->Rotation(), desired, aimSpeed * 100 * dt));
    }
    // Counts only while there is a target, and may run below zero while the barrel is still
    // turning, so the shot goes the moment it lines up. Firing sets the full interval again, so
    // waiting never builds up extra shots.
    attackTimer -= dt;
    if (attackTimer > 0) return;
    const Vec3 forward = origin->Forward();
    // Compares with the true direction, not the clamped one: a target beyond the pitch limits is
    // followed but not shot at while the barrel stays off it. A target right at the origin has no
    // direction and counts as aimed.
    const float off =
        Length(d) < 0.0001f || Length(forward) < 0.0001f
            ? 0
            : glm::degrees(std::acos(std::clamp(glm::dot(Normalized(d), Normalized(forward)), -1.0f, 1.0f)));
    if (off < kAimedDegrees) {
        Fire();
        attackTimer = attackSpeed;
    }
}

void TurretUnit::Fire() {
    // Update restarts the interval even after this failure, so the error is logged once per
    // interval, not each frame.
    if (!boltPrefab || !firePoint) return GameDebug::LogError("Turret missing boltPrefab or firePoint!");
    for (const Weak<ParticleSystem>& effect : TurretFire) {
        if (effect) effect->Play();
    }
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_turret_attack);
    if (const Ref<TurretBolt> bolt = TurretBolt::Spawn(boltPrefab, firePoint->Position(), firePoint->Rotation())) {
        // The bolt flies where the barrel points, not at the enemy. Fractions of damage gathered
        // from the levels are dropped here: 12.9 hits for 12.
        bolt->Init(firePoint->Forward(), std::trunc(damage), penetrationCount);
    }
}

// Bolts

Ref<TurretBolt> TurretBolt::Spawn(const Ref<Entity>& prefab, Vec3 position, Quat rotation) {
    while (!pool.empty()) {
        const Ref<TurretBolt> bolt = pool.front().Lock();
        pool.pop_front();
        if (!bolt || bolt->IsDestroyed() || bolt->entity->IsDestroyed()) continue;
        bolt->entity->SetPosition(position);
        bolt->entity->SetRotation(rotation);
        bolt->entity->SetActive(true);
        bolt->recycled = false;
        return bolt;
    }
    const Ref<Entity> copy = Instantiate(prefab, position, rotation);
    Ref<TurretBolt> bolt = copy->Get<TurretBolt>();
    if (!bolt) bolt = copy->AddComponent<TurretBolt>();
    return bolt;
}

void TurretBolt::Init(Vec3 dir, float dmg, int penCount) {
    direction = Length(dir) > 0.00001f ? Normalized(dir) : Vec3(0);
    damage = dmg;
    penetrationCount = penCount;
    hitCount = 0;
    currentLifeTime = 0;
    recycled = false;
    if (Length(direction) > 0) entity->SetRotation(LookRotation(direction));
    // A pooled bolt comes from another place, so its watch on the scenery has to start afresh from
    // here.
    scenery.Reset();
    scenery.MoveTo(entity->Position());
}

// Casts a ray over the distance of this frame before moving, so a fast bolt cannot skip a thin
// obstacle between two positions. A dead enemy does not stop it.
void TurretBolt::Update() {
    if (recycled) return;
    const float dt = Time::Delta();
    currentLifeTime += dt;
    if (currentLifeTime >= lifeTime) return Recycle();
    const float step = speed * dt;
    const Vec3 from = entity->Position();
    // Far from the buildings and the ground, which the flight's ray ahead watches, the step's ray need only look for
    // hit parts: what it meets is what a ray through all three layers would have met first.
    const bool mayStop = scenery.MayMeet(from + direction * step);
    const RaycastHit hit =
        Physics::Raycast(from, direction, step, mayStop ? kStopsBolts : kStopsBolts & ~Layer::kScenery, Triggers::Hit);
    if (hit.collider) {
        const int layer = hit.collider->entity->Layer();
        if (layer == Layer::kRagDoll) {
            const Ref<AITransform> view = hit.collider->entity->GetInParents<AITransform>();
            const Ref<AIBase> ai = view ? view->parent.Lock() : nullptr;
            if (ai && !ai->isDead) OnHitEnemy(ai);
        } else {
            return Recycle();
        }
    }
    // The hit may have used up the bolt; one already in the pool must not be moved.
    if (recycled) return;
    entity->SetPosition(entity->Position() + direction * step);
}

// The second way to strike, by contact, under the same rules as the ray in Update. Both may report
// in one step, hence the check of `recycled`.
void TurretBolt::OnTriggerEnter(const Ref<Collider>& other) {
    if (recycled || !other) return;
    const int layer = other->entity->Layer();
    if (layer == Layer::kRagDoll) {
        const Ref<AITransform> view = other->entity->GetInParents<AITransform>();
        const Ref<AIBase> ai = view ? view->parent.Lock() : nullptr;
        if (ai && !ai->isDead) OnHitEnemy(ai);
    } else if (layer == Layer::kBuilding || layer == Layer::kGround) {
        Recycle();
    }
}

bool TurretBolt::HearsOf(const Collider& other) const { return kStopsBolts.Contains(other.entity->Layer()); }

const ITriggerListener::Hearing* TurretBolt::Heard() const {
    // Static because the caller receives a pointer that must outlive this call.
    static const Hearing stoppers{.layers = kStopsBolts};
    return &stoppers;
}

void TurretBolt::OnHitEnemy(const Ref<AIBase>& ai) {
    if (recycled) return;
    ai->Hurt(damage, nullptr, this, direction);
    ++hitCount;
    // The count is of hits in total, not of extra ones: 0 and 1 both end the bolt at its first
    // enemy, 3 at its third.
    if (hitCount >= penetrationCount) Recycle();
}

void TurretBolt::Recycle() {
    // A bolt spent twice in one step goes into the pool once.
    if (recycled) return;
    // Set before the entity is switched off and pooled, so any further call during this step
    // returns early.
    recycled = true;
    hitCount = 0;
    currentLifeTime = 0;
    entity->SetActive(false);
    pool.push_back(Weak<TurretBolt>(this));
}

REGISTER_CLASS(TurretSkill);
REGISTER_CLASS(ThrowableItem_Turret);
REGISTER_CLASS(TurretUnit);
REGISTER_CLASS(TurretBolt);

}  // namespace game
