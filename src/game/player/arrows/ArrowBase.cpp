/*
 * Takes arrows through a cycle: set up for a store, fired, lodged or lost, and handed back to a
 * pool for the next shot. Firing detaches the arrow, turns its collider on and records the owner's
 * state; each physics step then turns and accelerates it until it is lodged by Insert or leaves
 * the world. The flags isFire and isTarget say which stage it is in. Delayed steps are kept in one
 * list, so that returning the arrow cancels them before it is reset.
 */
#include "game/player/arrows/ArrowBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/IBattle.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/fx/HiddenEffectMove.h"
#include "game/level/scene/BBProp.h"
#include "game/player/PlayerBattle.h"
#include "game/player/arrows/ArrowHearing.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/SpecialStateElement.h"

namespace game {
namespace {

constexpr float kWorldHalfSize = 600;
constexpr float kConfirmRayLength = 10;
/// The ray starts this many physics steps behind the arrow, which has already passed what it struck.
constexpr float kConfirmRaySteps = 2;
constexpr float kSecondsAfterScenery = 2;
constexpr float kTrailSeconds = 0.05f;
constexpr float kBlinkHalfSeconds = 0.5f;
constexpr float kBlinkingSeconds = 5;

}  // namespace

const ITriggerListener::Hearing kHearsArrows{
    .mayHear = [](const Collider& other) { return static_cast<bool>(other.entity->Get<ArrowBase>()); },
    .readsOwnComponents = true};

REGISTER_CLASS(ArrowBase);
REGISTER_CLASS(NormalArrow);

// g0 is set even without an owner, so such an arrow still falls: g = -9.8 gives 9.8 downwards. The
// buff IDs are copied, so a buff that ends during the flight still counts for this shot.
ArrowBuffInfo::ArrowBuffInfo(const Ref<IRole>& owner, float g) : g0(0, g, 0) {
    if (!owner) return;
    if (const auto buffs = owner->GetElement<BuffElement>()) {
        for (const Ref<Buff>& buff : buffs->buff) buffIDs.Add(buff->buffID);
    }
    if (const auto states = owner->GetElement<SpecialStateElement>()) arrowSpecialState = states->GetArrowState();
}

void ArrowBase::Describe(Fields& fields) {
    FIELDS(arrowLenght, PierceDamage);
    OPTIONAL_FIELDS(ArrowTail, trailRender);
}

void ArrowBase::Init(const Ref<WeaponPartInfo>& part, const Ref<IArrowContainer>& store, const Ref<Weapon>& shooter) {
    WeaponPartObj::Init(part);
    Container = store;
    weapon = shooter;
    SetColliderEnable(false, false);
}

// Flight

void ArrowBase::Fire(const Ref<IRole>& shooter, Vec3 from, Vec3 dir, float speed, float g) {
    // Set before the call, which reads the owner to fill buffInfo.
    owner = shooter;
    Fire(from, dir, speed, g);
}

void ArrowBase::Fire(Vec3 from, Vec3 dir, float speed, float g) {
    TakeOff(from, dir);
    SetColliderEnable(true, false);
    // dir has to be of unit length for the arrow to fly at speed.
    UnFreeze(dir * speed);
    buffInfo = ArrowBuffInfo(owner, g);
    // Last, so listeners see an arrow already in flight with its buffInfo filled.
    Events::Event_PVP_AfterArrowFire.Dispatch(this);
}

void ArrowBase::TakeOff(Vec3 from, Vec3 dir) {
    isFire = true;
    isTarget = isToBody = false;
    entity->SetParent(nullptr);
    entity->SetPose(from, LookRotation(dir));
    entity->SetLayerRecursively(Layer::kDefault);
    Util::SetTag(entity, "FireArrow", true);
    TrailActive(true);
}

Ref<Rigidbody> ArrowBase::Body() const { return entity->Get<Rigidbody>(); }

Vec3 ArrowBase::velocity() const {
    const Ref<Rigidbody> body = Body();
    return body ? body->velocity : Vec3(0);
}

void ArrowBase::Freeze() {
    if (const Ref<Rigidbody> body = Body()) {
        body->velocity = Vec3(0);
        body->SetKinematic(true);
    }
}

void ArrowBase::UnFreeze(Vec3 v) {
    if (const Ref<Rigidbody> body = Body()) {
        // Made dynamic first, since a kinematic body isn't moved by its velocity. Gravity stays
        // off because PhysicsUpdate adds g0 itself; with both, the arrow would be pulled twice.
        body->SetKinematic(false);
        body->useGravity = false;
        body->velocity = v;
    }
}

void ArrowBase::SetColliderEnable(bool enable, bool canSee) {
    for (const Ref<Collider>& collider : entity->GetAllInChildren<Collider>(Hidden::Include)) {
        if (collider->entity->Name() == "ExplosiveArrowItem") continue;
        collider->SetEnabled(collider->entity == entity ? enable : canSee);
    }
}

void ArrowBase::PhysicsUpdate() {
    if (isFire && !isTarget) {
        entity->SetForward(velocity());
        // As an acceleration, so the arrow's mass plays no part.
        Body()->AddForce(buffInfo.g0, ForceMode::Acceleration);
    }
    // Only a loose arrow can be lost beyond the world: one in a hand, on a bow or lodged in a body goes where that
    // goes.
    if (!isFire && entity->Parent()) return;
    // Measured on each axis from the origin, so the world is a cube: (10, -650, 0) lies outside by
    // its 650.
    const Vec3 reach = glm::abs(entity->Position());
    if (Max(reach.x, Max(reach.y, reach.z)) > kWorldHalfSize) {
        isFire = false;
        ReturnToStore();
    }
}

void ArrowBase::OnTriggerEnter(const Ref<Collider>& other) {
    const int layer = other->entity->Layer();
    if (isFire && (layer == Layer::kBuilding || layer == Layer::kGround)) {
        Schedule(kSecondsAfterScenery, {this, &ArrowBase::ReturnToStore});
    }
}

void ArrowBase::Schedule(float seconds, Completion<> action) { pending.Add(Delay::Seconds(seconds, action)); }

// Impact

void ArrowBase::JudgeRaycastHit() {
    // At 60 units a second and steps of 0.02 s the ray starts 60 * 2 * 0.02 = 2.4 units back.
    // Entities without an IHitObject are passed over, and if none has one, nothing happens.
    const Vec3 origin = entity->Position() - velocity() * (kConfirmRaySteps * Time::Delta());
    for (const RaycastHit& hit : Physics::RaycastAll(origin, velocity(), kConfirmRayLength, Util::HitLayer)) {
        if (const auto hitObject = hit.entity->Get<IHitObject>()) return hitObject->OnHit(this, hit);
    }
}

void ArrowBase::OnAttack(const RaycastHit&, const List<Ref<IHitObject>>&) {
    Events::Event_ArrowHitSomeThing.Dispatch();
}

void ArrowBase::Insert(Vec3 pos, const Ref<Entity>& parent, const Ref<IHitObject>&, bool isBack) {
    if (!entity) return;
    if (PlayerBattle::Running().Rules().autoRecycleArrow) {
        constexpr float kRecycleSeconds = 1;
        Schedule(kRecycleSeconds, {this, [this] {
                                       isFire = false;
                                       ReturnToStore();
                                   }});
    }
    pending.Add(engine::StartRoutine(SettleNextFrame()));
    // Scaled while it has no parent, so that LodgedScale is not measured in a parent's units, and
    // positioned before Freeze, which clears the velocity that InsertPos reads.
    entity->SetParent(nullptr);
    entity->SetLocalScale(LodgedScale());
    entity->SetParent(parent);
    entity->SetPosition(InsertPos(pos, isBack));
    isFire = false;
    isTarget = true;
    Freeze();
    EndTrail();
    StartBlinking();
}

Vec3 ArrowBase::InsertPos(Vec3 pos, bool isBack) {
    // With the default length of 0.8 the origin stays 0.8 * 0.6 = 0.48 short of the hit, back
    // along the flight.
    return isBack ? pos - Normalized(velocity()) * arrowLenght * kPullBack : pos;
}

/// The damage of the hit, which follows the lodging, still needs `isDouble`.
Routine ArrowBase::SettleNextFrame() {
    co_await NextFrame();
    co_await EndOfFrame();
    if (!entity) co_return;
    SetColliderEnable(false, true);
    SetIsDouble(false);
}

void ArrowBase::StartBlinking() {
    const auto model = entity->GetInChildren<MeshRenderer>();
    if (!model || model->entity->Get<BBProp>()) return;
    const auto blink = New<BBProp>();
    blink->bbInterval = kBlinkHalfSeconds;
    blink->_Time = 0;
    blink->_StayTime = kBlinkingSeconds;
    model->entity->AddComponent(blink);
}

void ArrowBase::ResetBBProp() {
    // Removed at once, because StartBlinking takes a BBProp it still finds to mean that the arrow
    // blinks already.
    for (const Ref<BBProp>& blink : entity->GetAllInChildren<BBProp>(Hidden::Include)) blink->DestroyNow();
}

// Return

void ArrowBase::ReturnToStore() {
    if (Container) Container->ReturnArrow(this);
}

void ArrowBase::ReturnArrow(ObjectPool<ArrowBase>& pool) {
    // The list is emptied before its steps are stopped. Without this an old delayed return could
    // strike the arrow after the pool had handed it out again.
    for (const RoutineHandle& step : std::exchange(pending, {})) step.Stop();
    PlayerBattle::arrowList().Remove(this);
    SetColliderEnable(false, false);
    Freeze();
    ResetBBProp();
    TrailActive(false);
    ToShot();
    SetIsDouble(false);
    isFire = isTarget = isToBody = false;
    buffInfo = {};
    Util::SetTag(entity, "Untagged", true);
    Util::SetParentZero(entity, nullptr);
    entity->SetActive(false);
    // Last, since from here on the pool may give the arrow out again.
    pool.ReturnObject(this);
}

// Look

void ArrowBase::TrailActive(bool active) {
    if (!trailRender) return;
    trailRender->time = kTrailSeconds;
    // Seen from straight behind, a trail only shows because it slides in from the side.
    if (const auto slide = trailRender->entity->Get<HiddenEffectMove>()) active ? slide->StartMove() : slide->OnEnd();
    for (const auto& trail : trailRender->entity->GetAllInChildren<TrailRenderer>(Hidden::Include)) {
        trail->SetEnabled(active);
        if (active) trail->Restart();
    }
}

void ArrowBase::SetIsDouble(bool value) {
    isDouble = value;
    // Follows the flag both ways, so clearing it also removes a critical effect.
    SetHeadEffect(value);
}

void ArrowBase::SetHeadEffect(bool value, bool isCritical) {
    if (arrowHeadEffect) arrowHeadEffect->Destroy();
    if (!value) return;
    const auto effect = Assets::Load<Entity>(isCritical ? "Effect/jiantou_smoke_cheng" : "Effect/jiantou_smoke");
    arrowHeadEffect = Instantiate(effect, entity);
    arrowHeadEffect->SetLayerRecursively(entity->Layer());
}

void NormalArrow::Describe(Fields& fields) {
    ArrowBase::Describe(fields);
    FIELDS(shotArrow, longArrow);
}

void NormalArrow::ShowModel(bool isLong) {
    shotArrow->SetActive(!isLong);
    longArrow->SetActive(isLong);
}

void NormalArrow::ShowLArrow(bool value) {
    // Unlike ShowModel, this leaves shotArrow as it is.
    longArrow->SetActive(value);
    entity->Get<Collider>()->SetEnabled(value);
}

}  // namespace game
