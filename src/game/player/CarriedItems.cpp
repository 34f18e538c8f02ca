/*
 * Settles what happens to an object an enemy carries while it is held and when it is let go. By
 * default, holding locks the body and switches gravity off, and letting go undoes both and adds a
 * push. The two subclasses replace only the letting go: one hides itself and plays an explosion,
 * the other detaches and runs a routine that turns it frame by frame before a tween carries it
 * off.
 */
#include "game/player/CarriedItems.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/core/pools/EffectController.h"
#include "game/player/Role.h"

namespace game::FrameWork {
namespace {

constexpr float kGlideOvershoot = 20;
constexpr float kGlideSpeed = 5;
constexpr float kAlignedDegrees = 0.1f;
constexpr Vec3 kOverPlayer{0, 10, 0};

// The first retreat point wins over the first patrol point. With neither list filled, the goal
// lies 10 units above the player, so a current role must exist then.
Vec3 GlideDestination(const AIInfo& carrier) {
    if (!carrier.retreatPoints.IsEmpty()) return carrier.retreatPoints.First()->pos;
    if (!carrier.patrolPoints.IsEmpty()) return carrier.patrolPoints.First()->pos;
    return Role::Current()->entity->Position() + kOverPlayer;
}

}  // namespace

REGISTER_CLASS(ThrowableItem);
REGISTER_CLASS(FeiXingQi);
REGISTER_CLASS(HuaXiangSan);

void ThrowableItem::ResetItem() {
    const auto body = entity->Get<Rigidbody>();
    body->useGravity = false;
    body->SetLocks(Locks::All);
    inContro = true;
}

void ThrowableItem::Throw(Vec3 force) {
    const auto body = entity->Get<Rigidbody>();
    body->useGravity = true;
    body->SetLocks(Locks::None);
    body->AddForce(force);
    inContro = false;
}

void FeiXingQi::Throw(Vec3) {
    entity->SetActive(false);
    Battlefield::PlayEffect(EffectName::Explosion002, entity->Position(), entity->Euler());
}

void HuaXiangSan::Throw(const Ref<AIBase>& carrier, Vec3) {
    // The parent is read before the entity detaches; afterwards there would be none left to hand
    // the harness to.
    StayItem->SetParent(entity->Parent());
    entity->SetParent(nullptr);
    Battlefield::AddDropProp(entity);
    StartRoutine(GlidePast(GlideDestination(*carrier->AiInfo), carrier->AiInfo->runSpeed));
}

Routine HuaXiangSan::GlidePast(Vec3 destination, float degreesPerFrame) {
    const Vec3 way = destination - entity->Position();
    // The glide ends 20 units past the destination: with 30 units to go it covers 50, which takes
    // 50 / 5 = 10 seconds.
    const Vec3 end = destination + Normalized(way) * kGlideOvershoot;
    // The model flies along its up axis.
    const Vec3 heading = Normalized(Horizontal(way));
    const Quat facing = LookRotation(Cross(heading, kUp), heading);
    // The step is per frame, not per second: a 90 degree turn at 3 degrees takes 30 frames. Even
    // an aligned model waits one frame.
    do {
        co_await NextFrame();
        entity->SetRotation(RotateTowards(entity->Rotation(), facing, degreesPerFrame));
    } while (Angle(entity->Rotation(), facing) > kAlignedDegrees);
    entity->TweenPosition(end, Distance(end, entity->Position()) / kGlideSpeed);
}

}  // namespace game::FrameWork
