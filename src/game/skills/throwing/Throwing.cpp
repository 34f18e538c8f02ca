/*
 * Aims, releases and flies the thrown items of the card skills. While a skill is active, the
 * controller recomputes the aim each frame and leaves its points in the static pathPoints. On the
 * throw event the skill exits, and after a short delay the role is told to throw;
 * PerformMultiThrow gives the item the skill's values and starts it. The item copies pathPoints,
 * follows them until it hits something or they end, and calls OnImpact. Switching the controller
 * off must therefore leave pathPoints and the stored skill alone, as the release comes after it.
 */
#include "game/skills/throwing/Throwing.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/weapons/Weapon.h"
#include "game/skills/cards/CardSkill.h"
#include "game/skills/cards/ExplosiveArrow.h"
#include "game/skills/throwing/Grenade.h"

namespace game {
namespace {

constexpr float kMarkLift = 0.05f;
/// A placement mark stands just above the ground.
constexpr float kPlacementLift = 0.02f;
constexpr float kLandingLift = 0.1f;
constexpr float kThrowDelay = 0.4f;
constexpr float kWeaponBackDelay = 0.1f;
/// How long the throw's swing lasts when the arms have no clip for it.
constexpr float kSwingWithoutClip = 0.5f;

void Place(const Ref<Entity>& mark, Vec3 point, Vec3 normal) {
    if (!mark->IsActiveSelf()) mark->SetActive(true);
    mark->SetPosition(point + kMarkLift * normal);
    // Marks stay level on slopes too; the normal only decides which way they are lifted.
    mark->SetRotation(Quat());
}

}  // namespace

// Drawing

void RangeIndicator::SetRange(float radius) {
    // Runs each frame while aiming, so an unchanged radius skips the rescaling.
    if (range == radius) return;
    range = radius;
    entity->SetLocalScale(Vec3(radius));
}

void TrajectoryVisualUnit::Describe(Fields& fields) { FIELDS(lineRenderer, ImpactIndicator, rangeIndicator); }

void TrajectoryVisualUnit::Clear() {
    if (lineRenderer) lineRenderer->positions.Clear();
    if (rangeIndicator) rangeIndicator->entity->SetActive(false);
    if (ImpactIndicator) ImpactIndicator->SetActive(false);
}

void TrajectoryPredictor::Describe(Fields& fields) { FIELDS(maxSteps, timeStep, layerMask, gravity, visualUnitPrefab); }

void TrajectoryPredictor::SetTurretSkill(bool value) {
    isTurretSkill = value;
    // Placement looks for scenery only; other throws return to the mask kept in lastLayer. With
    // the flag set, paths are computed but not drawn.
    layerMask = value ? Layer::kScenery : lastLayer;
}

void TrajectoryPredictor::EnsurePoolSize(int count) {
    // The pool only grows. Going from three paths to one leaves two units hidden by HideAll, ready
    // for the next wide throw.
    while (visualPool.Count() < count) {
        const Ref<TrajectoryVisualUnit> unit = Instantiate(visualUnitPrefab, entity)->Get<TrajectoryVisualUnit>();
        unit->entity->SetActive(true);
        visualPool.Add(unit);
    }
}

void TrajectoryPredictor::HideAll() {
    for (const Ref<TrajectoryVisualUnit>& unit : visualPool) unit->entity->SetActive(false);
}

void TrajectoryPredictor::Clear() {
    for (const Ref<TrajectoryVisualUnit>& unit : visualPool) unit->Clear();
}

void TrajectoryPredictor::SimulateMultiPath(Vec3 startPos, const List<Vec3>& velocities, float radius) {
    EnsurePoolSize(velocities.Count());
    HideAll();
    for (int i = 0; i < velocities.Count(); ++i) {
        const Ref<TrajectoryVisualUnit>& unit = visualPool[i];
        unit->entity->SetActive(true);
        CalculateSinglePath(startPos, velocities[i], radius, unit->lineRenderer.Lock(), unit->ImpactIndicator.Lock(),
                            unit->rangeIndicator.Lock());
    }
}

void TrajectoryPredictor::CalculateSinglePath(Vec3 startPos, Vec3 velocity, float radius, const Ref<LineRenderer>& lr,
                                              const Ref<Entity>& impact, const Ref<RangeIndicator>& range) {
    List<Vec3> points{startPos};
    std::optional<RaycastHit> hit;
    for (int i = 1; i <= maxSteps; ++i) {
        const float t = timeStep * static_cast<float>(i);
        // gravity is added here, so it has to be negative to bend the path down, whereas Fly
        // negates the item's own gravity. With velocity (5, 5, 0), gravity -10 and steps of 0.1,
        // the second sample lies at x 1 and y 1 - 0.2 = 0.8 from the start.
        const Vec3 sample = startPos + velocity * t + Vec3(0, 0.5f * gravity * t * t, 0);
        // Each cast spans the gap from the previous sample, so a thin wall between two samples is
        // found as well.
        const RaycastHit cast = Physics::Linecast(points.Last(), sample, layerMask, Triggers::Ignore);
        if (cast.collider) {
            // Ending the path at the hit itself makes its last point the aimed point.
            points.Add(cast.point);
            hit = cast;
            break;
        }
        points.Add(sample);
    }
    // Stored before the return for placement, because the placement mark follows the last of these
    // points although no line is drawn. Each call overwrites them, so after several velocities
    // they hold the last path.
    ThrowingController::pathPoints = points;
    if (isTurretSkill) return;
    if (lr) lr->positions = points;
    if (hit) {
        if (impact) Place(impact, hit->point, hit->normal);
        if (range) {
            Place(range->entity, hit->point, hit->normal);
            range->SetRange(radius);
        }
    } else {
        // No surface was met within maxSteps: the line ends in the air and the marks have no place
        // to stand.
        if (impact) impact->SetActive(false);
        if (range) range->entity->SetActive(false);
    }
}

// The controller

void ThrowingController::Describe(Fields& fields) {
    FIELDS(handPosition, predictor, projectileCount, spreadAngle, throwForce, effectRadius, falconBotPropertyId);
    OPTIONAL_FIELDS(ElectroShuriken, skillItemRoot, ExplosiveArrowItem, throwableItem_Grenade,
                    throwableItem_GroundThornTrap, throwableItem_Turret, ThrowableItem_Turret_Fre, throwableItem_Beacon,
                    throwableItem_FalconAid, ThrowableItem_FalconAid_Fre);
}

void ThrowingController::OnCreate() {
    for (const Weak<Entity>& mark : {ThrowableItem_Turret_Fre, ThrowableItem_FalconAid_Fre}) {
        if (!mark) continue;
        // Detached, so the marks neither move with a parent nor vanish when UnActive switches the
        // controller's entity off; ShowMarkers has to hide them instead.
        mark->SetParent(nullptr);
        mark->SetLocalRotation(Quat());
    }
}

void ThrowingController::Update() {
    if (!isActive || !predictor || !handPosition) return;
    predictor->SimulateMultiPath(handPosition->Position(), GetThrowVelocities(projectileCount, spreadAngle),
                                 effectRadius);
}

Ref<ThrowingController> ThrowingController::OfPlayer() {
    const Ref<Role> role = CardSkill::Player();
    return role && role->throwingController ? role->throwingController.Lock() : nullptr;
}

std::optional<Vec3> ThrowingController::AimedPoint() {
    // Empty until a first path has been computed; after aiming stops, the last aim remains.
    if (pathPoints.Count() == 0) return std::nullopt;
    return pathPoints.Last();
}

List<Vec3> ThrowingController::GetThrowVelocities(int count, float angle) const {
    const int n = count >= 2 ? count : 1;
    const Ref<Camera> camera = Camera::Main();
    const Vec3 forward = camera ? camera->entity->Forward() : entity->Forward();
    List<Vec3> velocities;
    for (int i = 0; i < n; ++i) {
        // Spreads the throws evenly about the aim: three with an angle of 10 get yaws -10, 0 and
        // 10, two get -5 and 5. A single throw, also the result of a count below 1, gets 0.
        const float yaw = static_cast<float>(i) * angle - static_cast<float>(n - 1) * angle * 0.5f;
        velocities.Add(AngleAxis(yaw, kUp) * forward * throwForce);
    }
    return velocities;
}

Ref<Entity> ThrowingController::PlacementMark(ThrowableItemType type) const {
    if (type == ThrowableItemType::Turret) return ThrowableItem_Turret_Fre.Lock();
    if (type == ThrowableItemType::FalconAid) return ThrowableItem_FalconAid_Fre.Lock();
    return nullptr;
}

void ThrowingController::ShowMarkers(bool turret, bool falcon) {
    if (ThrowableItem_Turret_Fre) ThrowableItem_Turret_Fre->SetActive(turret);
    if (ThrowableItem_FalconAid_Fre) ThrowableItem_FalconAid_Fre->SetActive(falcon);
}

void ThrowingController::Active(const Ref<SkillBehavior>& activeSkill) {
    isActive = true;
    entity->SetActive(true);
    // Stays set after UnActive, since PerformMultiThrow hands it to the item's Init later.
    skill = activeSkill;
    bool placement = false, turret = false, falcon = false;
    // For a skill that is not an IThrowingSkill, effectRadius keeps its former value and no
    // placement mark shows.
    if (const Ref<IThrowingSkill> throwing = activeSkill.As<IThrowingSkill>()) {
        effectRadius = throwing->PreviewRadius();
        placement = throwing->PlacesOnGround();
        turret = placement && throwing->ThrownType() == ThrowableItemType::Turret;
        falcon = placement && throwing->ThrownType() == ThrowableItemType::FalconAid;
        if (falcon) throwing->TakeFalconProperty(falconBotPropertyId);
    }
    if (predictor) predictor->SetTurretSkill(placement);
    ShowMarkers(turret, falcon);
}

void ThrowingController::UnActive() {
    // Skills and timers call this at moments of their own, when the controller or its entity may
    // already be destroyed.
    if (IsDestroyed() || !entity || entity->IsDestroyed()) return;
    isActive = false;
    if (predictor) predictor->Clear();
    entity->SetActive(false);
    ShowMarkers(false, false);
}

void ThrowingController::PerformMultiThrow(ThrowableItemType type) {
    // The falcon needs no velocities, so it is dealt with before they are computed and gets zero.
    if (type == ThrowableItemType::FalconAid) {
        if (!throwableItem_FalconAid) {
            GameDebug::LogError("ThrowingController.PerformMultiThrow: ThrowableItem_FalconAid 未配置");
            return;
        }
        const Ref<ThrowableItem> falcon = throwableItem_FalconAid.Lock();
        falcon.As<ISkillBehaviorItem>()->Init(skill, {});
        falcon->Throw(Vec3(0));
        return;
    }
    const List<Vec3> velocities = GetThrowVelocities(projectileCount, spreadAngle);
    Ref<ThrowableItem> item;
    switch (type) {
        // Grenade and turret are single items used again, while beacons and traps are fresh
        // copies, listed so that DisposeAll can find them later.
        case ThrowableItemType::Grenade: item = throwableItem_Grenade.Lock().As<ThrowableItem>(); break;
        case ThrowableItemType::Beacon:
            if (throwableItem_Beacon) {
                item = Instantiate(throwableItem_Beacon)->Get<ThrowableItem>();
                _spawnedBeaconItems.Add(item);
            }
            break;
        case ThrowableItemType::Turret: item = throwableItem_Turret.Lock(); break;
        // A type without a case of its own is thrown as a thorn trap.
        default:
            if (throwableItem_GroundThornTrap) {
                item = Instantiate(throwableItem_GroundThornTrap)->Get<ThrowableItem>();
                Traps.Add(item);
            }
            break;
    }
    if (!item) return GameDebug::LogError("ThrowingController.PerformMultiThrow: {} is not set", ToString(type));
    for (const Vec3& velocity : velocities) {
        // Init has to precede Throw: it gives the item the skill's values as they stand now, which
        // its landing then uses.
        item.As<ISkillBehaviorItem>()->Init(skill, {});
        item->Throw(velocity);
    }
}

void ThrowingController::DestroyAllBeaconItems() { DisposeAll(_spawnedBeaconItems); }

void ThrowingController::DisposeAll(List<Weak<ThrowableItem>>& items) {
    for (int i = items.Count() - 1; i >= 0; --i) {
        const Ref<ThrowableItem> thrown = items[i].Lock();
        // Items that have already gone are skipped here; Clear drops their entries with the rest.
        if (!thrown) continue;
        // Goes before Destroy, so the item can stop its timers while its entity still exists.
        if (const Ref<ISkillBehaviorItem> item = thrown.As<ISkillBehaviorItem>()) item->OnDispose();
        thrown->entity->Destroy();
    }
    items.Clear();
}

void ThrowingController::ResetExplosiveArrowItem(bool isForce) {
    if (!ExplosiveArrowItem) return;
    const Ref<game::ExplosiveArrowItem> head = ExplosiveArrowItem->Get<game::ExplosiveArrowItem>();
    // Unless forced, a head that is active and does not have isExplore set is left where it is.
    if (!isForce && head && head->isActive && !head->isExplore) return;
    if (head) head->isActive = false;
    ExplosiveArrowItem->SetActive(false);
    ExplosiveArrowItem->SetParent(skillItemRoot.Lock());
    // The pose is relative to the parent, so it is reset only after the parent has changed.
    ExplosiveArrowItem->SetLocalPosition(Vec3(0));
    ExplosiveArrowItem->SetLocalRotation(Quat());
    ExplosiveArrowItem->SetLocalScale(Vec3(1));
}

// Thrown items

void ThrowableItem::Describe(Fields& fields) { FIELDS(gravity, _collisionMask); }

void ThrowableItem::OnCreate() {
    // A mask without bits counts as not set and leaves the default in place.
    if (_collisionMask.bits != 0) collisionMask = _collisionMask;
}

Ref<ThrowingController> ThrowableItem::Controller() { return ThrowingController::OfPlayer(); }

Ref<Entity> ThrowableItem::Hand() {
    const Ref<ThrowingController> controller = ThrowingController::OfPlayer();
    return controller && controller->handPosition ? controller->handPosition.Lock() : nullptr;
}

void ThrowableItem::Throw(Vec3 initialVelocity) {
    // One flight at a time: an item that is to be thrown again has to clear isThrown on landing,
    // as the grenade does.
    if (isThrown) return;
    isThrown = true;
    entity->SetActive(true);
    entity->SetParent(nullptr);
    // The flight keeps the path it was thrown along, whatever the next aim computes.
    flightPath = ThrowingController::pathPoints;
    flight.Stop();
    flight = StartRoutine(Fly(initialVelocity));
}

Routine ThrowableItem::Fly(Vec3 velocity) {
    const Vec3 acceleration = Vec3(0, -1, 0) * gravity;
    const List<Vec3> path = flightPath;
    // Without at least one segment the item does not move and OnImpact is not called.
    if (path.Count() < 2) co_return;
    // k is the segment under way, s the part of it already covered, with 1 as its end.
    int k = 0;
    float s = 0;
    entity->SetPosition(path[0]);
    const int count = path.Count();
    while (k < count - 1) {
        const float dt = Time::Delta();
        velocity += acceleration * dt;
        const float length = Distance(path[k], path[k + 1]);
        if (length > 0.0001f) {
            // Gravity changes only the speed here; the course is fixed by the path. At speed 10,
            // with a frame of 0.1 s and segments 0.5 long, s grows by 2 and the loop below moves
            // on two segments.
            s += Length(velocity) * dt / length;
        } else {
            // A segment of almost no length is passed at once, which avoids dividing by zero.
            s = 1;
        }
        // Stops at the last segment, so k + 1 stays a valid index and s can remain at 1 or more,
        // which the landing test below relies on.
        while (s >= 1 && k < count - 2) {
            s -= 1;
            ++k;
        }
        const Vec3 target = path[k] + (path[k + 1] - path[k]) * std::clamp(s, 0.0f, 1.0f);
        const Vec3 from = entity->Position();
        const float distance = Distance(from, target);
        const Vec3 direction = distance > 0.00001f ? (target - from) / distance : Vec3(0);
        if (distance > 0.00001f) {
            // Casts against the item's own collisionMask along this frame's move, so something
            // that came into the path after the aim still stops the flight.
            const RaycastHit hit = Physics::Raycast(from, direction, distance, collisionMask, Triggers::Ignore);
            if (hit.collider) {
                // Set before OnImpact, which may measure from the entity, as the grenade does.
                // Afterwards the item may already be back in the hand, so the routine ends without
                // moving it again.
                entity->SetPosition(hit.point + kUp * kLandingLift);
                OnImpact(hit.point, hit.normal);
                co_return;
            }
        }
        entity->SetPosition(target);
        // The end of the path counts as a landing with an upward normal, even if the aim met no
        // surface and the end lies in the air.
        if (k + 2 == count && s >= 1) {
            entity->SetLocalRotation(Quat());
            OnImpact(path.Last(), kUp);
            co_return;
        }
        co_await NextFrame();
    }
}

// The throw

namespace ThrowSequence {

void UnActive() {
    if (const Ref<ThrowingController> controller = ThrowingController::OfPlayer()) controller->UnActive();
}

void Enter(const Ref<SkillBehavior>& skill) {
    const Ref<Role> role = CardSkill::Player();
    if (!role) return;
    role->ShowWeapon(false);
    if (role->throwingController) role->throwingController->Active(skill);
    if (const Ref<Weapon> weapon = CardSkill::PlayerWeapon(); weapon && weapon->animatorCtrl) {
        weapon->animatorCtrl->Play(RoleAnimType::Idle, "Player_Grenade1");
    }
}

void TakeOutWeapon() {
    if (const Ref<Role> role = CardSkill::Player()) role->ShowWeapon(true);
    if (const Ref<Weapon> weapon = CardSkill::PlayerWeapon(); weapon && weapon->animatorCtrl) {
        weapon->animatorCtrl->Play(RoleAnimType::TakeOutWeapon);
    }
}

void PlaceAtOnce(const Ref<SkillBehavior>& skill, ThrowableItemType type) {
    // There is no swing and no delay here: start, throw and end follow each other within this one
    // call.
    skill->Exit(true);
    Events::Event_ThrowItemStart.Dispatch();
    if (const Ref<Role> role = CardSkill::Player()) role->ThrowItem(type);
    AudioController::Instance().PlayOneShot(AudioName::sfx_player_throw);
    Events::Event_ThrowItemEnd.Dispatch();
}

void ShowPlacementMark(ThrowableItemType type, bool show) {
    const Ref<ThrowingController> controller = ThrowingController::OfPlayer();
    if (const Ref<Entity> mark = controller ? controller->PlacementMark(type) : nullptr) mark->SetActive(show);
}

void PlacementMarkFollowsAim(ThrowableItemType type) {
    const std::optional<Vec3> aimed = ThrowingController::AimedPoint();
    const Ref<ThrowingController> controller = ThrowingController::OfPlayer();
    const Ref<Entity> mark = controller ? controller->PlacementMark(type) : nullptr;
    // Nothing moves before a first path is known, or for a type that has no mark.
    if (aimed && mark) mark->SetPosition(*aimed + kUp * kPlacementLift);
}

namespace {

/// The weapon comes back after the swing, and the HUD hears that the throw is over.
class SwingEnd : public Object {
public:
    Rules rules;

    void Finish() {
        const Ref<Role> role = CardSkill::Player();
        // With needsWeapon, a player whose weapon is gone by now gets neither the animation nor
        // the end event.
        if (rules.needsWeapon && (!role || !role->weapon)) return;
        if (const Ref<Weapon> weapon = CardSkill::PlayerWeapon(); weapon && weapon->animatorCtrl) {
            weapon->animatorCtrl->Play(RoleAnimType::TakeOutWeapon);
        }
        Tween::Interval(this, kWeaponBackDelay).OnComplete({this, [this] {
                                                                if (const Ref<Role> role = CardSkill::Player())
                                                                    role->ShowWeapon(true);
                                                                if (rules.endWithWeapon)
                                                                    Events::Event_ThrowItemEnd.Dispatch();
                                                            }});
        // The end event goes out at one of two moments: with endWithWeapon 0.1 s after the swing,
        // together with the weapon, as for the thorn trap; otherwise right at the swing's end, as
        // for the grenade.
        if (!rules.endWithWeapon) Events::Event_ThrowItemEnd.Dispatch();
    }
};

}  // namespace

void OnThrow(const Ref<SkillBehavior>& skill, const Rules& rules, Tween& timer) {
    // Leaving comes before the countdown is started, because OnExit kills timer1 and would cancel
    // a release already scheduled.
    skill->Exit(true);
    Events::Event_ThrowItemStart.Dispatch();
    const Ref<Role> role = CardSkill::Player();
    if (role) role->ShowWeapon(false);
    if (rules.detachGrenade) {
        if (const Ref<ThrowingController> controller = ThrowingController::OfPlayer();
            controller && controller->throwableItem_Grenade) {
            controller->throwableItem_Grenade->entity->SetParent(nullptr);
        }
    }
    timer.Kill();
    const ThrowableItemType type = rules.type;
    // The countdown is kept in the skill's timer1, so a break or restart within the 0.4 s cancels
    // the release. The weapon's return runs apart from it in SwingEnd and is not cancelled with
    // it.
    timer = Tween::Interval(skill, kThrowDelay).OnComplete({skill, [type] {
                                                                UnActive();
                                                                if (const Ref<Role> role = CardSkill::Player())
                                                                    role->ThrowItem(type);
                                                            }});
    AudioController::Instance().PlayOneShot(AudioName::sfx_player_throw);
    const Ref<SwingEnd> end = New<SwingEnd>();
    end->rules = rules;
    const Ref<Weapon> weapon = CardSkill::PlayerWeapon();
    const Ref<AnimPlay> swing =
        weapon && weapon->animatorCtrl ? weapon->animatorCtrl->Play(RoleAnimType::Idle, "Player_Grenade3") : nullptr;
    if (swing) {
        // The callback holds a Ref, which keeps end alive after this function has returned.
        swing->OnComplete({end, [end] { end->Finish(); }});
    } else {
        Tween::Interval(end, kSwingWithoutClip).OnComplete({end, [end] { end->Finish(); }});
    }
}

}  // namespace ThrowSequence

void ThrowingCardSkill::OnEnter() {
    // StopHearingThrows has to name the same object and method, or the listener would stay
    // registered.
    Events::Event_ThrowObject.Register({this, &ThrowingCardSkill::OnThrow});
    ThrowSequence::Enter(this);
}

void ThrowingCardSkill::OnThrow() { ThrowSequence::OnThrow(this, rules, timer1); }

void ThrowingCardSkill::OnExit() {
    timer1.Kill();
    ThrowSequence::UnActive();
    StopHearingThrows();
}

void ThrowingCardSkill::OnRestart() {
    SkillBehavior::OnRestart();
    TakeBack();
}

void ThrowingCardSkill::OnDispose() { TakeBack(); }

void ThrowingCardSkill::OnBreak(const Ref<SkillBehavior>& skillBehavior) {
    // Skills that may run alongside leave the pending release in place; any other cancels it and
    // the weapon is taken out at once.
    if (OutlastsBreakBy(skillBehavior)) return;
    timer1.Kill();
    ThrowSequence::TakeOutWeapon();
}

void ThrowingCardSkill::TakeBack() {
    // The pending release is stopped before ClearThrown, so no new item can appear after the old
    // ones are cleared.
    timer1.Kill();
    StopHearingThrows();
    ClearThrown();
}

void ThrowingCardSkill::StopHearingThrows() {
    Events::Event_ThrowObject.Unregister({this, &ThrowingCardSkill::OnThrow});
}

REGISTER_CLASS(RangeIndicator);
REGISTER_CLASS(TrajectoryVisualUnit);
REGISTER_CLASS(TrajectoryPredictor);
REGISTER_CLASS(ThrowingController);

}  // namespace game
