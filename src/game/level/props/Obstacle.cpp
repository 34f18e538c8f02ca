/*
 * Lets arrows strike scenery in two stages. A trigger contact picks out an arrow still in flight
 * and asks it to judge its own hit by raycast, while OnHit deals with a strike whose exact point
 * is known. Obstacle marks the arrow as spent and embeds it, and Shield adds a clang, a noise and
 * a flash.
 */
#include "game/level/props/Obstacle.h"

#include "game/level/Stage.h"
#include "game/level/scene/Glow.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/arrows/ArrowHearing.h"

namespace game {
namespace {

constexpr float kClangRadius = 5;
constexpr float kShieldSparkScale = 1.5f;

/// The arrow on the collider, unless it has already struck something.
Ref<ArrowBase> FlyingArrow(const Ref<Collider>& collider) {
    const Ref<ArrowBase> arrow = Stage::ArrowOn(collider);
    // Obstacle::OnHit sets isTarget, so an arrow stuck in one obstacle is ignored by the next
    // trigger it touches.
    return arrow && !arrow->isTarget && !arrow->isToBody ? arrow : nullptr;
}

}  // namespace

REGISTER_CLASS(Obstacle);
REGISTER_CLASS(Shield);

void Obstacle::OnTriggerEnter(const Ref<Collider>& other) {
    if (const auto arrow = FlyingArrow(other)) arrow->JudgeRaycastHit();
}

bool Obstacle::HearsOf(const Collider& other) const {
    return arrows_.Holds(*other.entity, KindMemo<ArrowBase>::Reach::Self);
}

const ITriggerListener::Hearing* Obstacle::Heard() const { return &kHearsArrows; }

void Obstacle::OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    const auto arrow = attacker.As<ArrowBase>();
    if (!arrow) return;
    arrow->isTarget = true;
    arrow->OnAttack(hit, {Ref<IHitObject>(this)});
    arrow->Insert(hit.point, entity, this, true);
    Battlefield::PlayEffect(hitEffect, hit.point);
    Stage::PlaySound(hitAudio, hit.point);
    Stage::LeaveElectricTrap(arrow, hit.point);
}

void Shield::OnTriggerEnter(const Ref<Collider>& other) {
    const auto arrow = FlyingArrow(other);
    if (!arrow) return;
    arrow->JudgeRaycastHit();
    // This must follow the judgement, which needs the arrow. It happens whatever the judgement
    // found, so no flying arrow passes a shield's trigger.
    arrow->entity->SetActive(false);
}

bool Shield::HearsOf(const Collider& other) const {
    return arrows_.Holds(*other.entity, KindMemo<ArrowBase>::Reach::Self);
}

const ITriggerListener::Hearing* Shield::Heard() const { return &kHearsArrows; }

void Shield::OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    Stage::PlaySound(AudioName::Hit_metal);
    // The noise spreads from the shield's own position, not from the hit point, and reaches
    // kClangRadius.
    Stage::MakeNoise(AudioName::Wail, entity->Position(), kClangRadius, 1, AudioType::AI);
    Battlefield::PlayEffect(EffectName::Hit_Glow, hit.point, {}, kShieldSparkScale);
    if (const auto glow = entity->Get<BBPropCtrl>()) glow->FlashLight();
    // The effects above answer to whatever attacker struck, but only an arrow can be inserted.
    // Unlike Obstacle::OnHit, this neither sets isTarget nor calls OnAttack.
    if (const auto arrow = attacker.As<ArrowBase>()) arrow->Insert(hit.point, entity, this, true);
}

}  // namespace game
