/*
 * Lets a hanging load fall and break on what it first meets. DropDown only turns gravity on; the
 * break starts in the trigger callback, whose steps run once, guarded by isBroken. Actors near
 * explorePoint die first, then come sound, noise and effect, and last the intact look gives way to
 * loose pieces.
 */
#include "game/level/props/DropMode.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

AudioName SoundOf(DropMode::Kind kind) {
    switch (kind) {
        case DropMode::Kind::WoodenBox: return AudioName::Break_wooden_box;
        case DropMode::Kind::Chandelier: return AudioName::Break_the_chandelier;
        case DropMode::Kind::Explosive: return AudioName::blast;
    }
    return AudioName::None;
}

}  // namespace

REGISTER_CLASS(Rope);
REGISTER_CLASS(DropMode);
REGISTER_CLASS(DropBox);

void Rope::OnTriggerEnter(const Ref<Collider>& other) {
    if (Stage::ArrowAbove(other)) BrokenPropObject::BreakOwner(entity);
}

void DropMode::Describe(Fields& fields) {
    VocalizationObject::Describe(fields);
    FIELDS(type, effectPoint, effectName, explorePoint, exploreRadius);
    OPTIONAL_FIELDS(brokenEffect, intactLook);
}

void DropMode::OnCreate() {
    // Hidden children are searched too, since the pieces may stay inactive until Broken shows
    // them.
    if (!brokenEffect) brokenEffect = entity->GetInChildren<Animator>(Hidden::Include);
    showRadius = false;
}

void DropMode::DropDown() { entity->Get<Rigidbody>()->useGravity = true; }

void DropMode::OnTriggerEnter(const Ref<Collider>& other) {
    // An arrow does not break the load. The flag is set before the other steps, so a second
    // contact changes nothing.
    if (isBroken || Stage::ArrowAbove(other)) return;
    isBroken = true;
    Crush();
    Stage::PlaySound(SoundOf(type));
    Stage::MakeNoise(AudioName::Start_Glass, entity->Position(), SoundRadius);
    Battlefield::PlayEffect(effectName, effectPoint->Position(), entity->Euler());
    Broken();
}

void DropMode::Crush() {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(explorePoint->Position(), exploreRadius)) {
        const auto view = collider->entity->GetInParents<AITransform>();
        if (view && view->parent && !view->parent->isDead) view->parent->BeDead();
    }
}

void DropMode::Broken() {
    Stage::HideBreakableTip(entity);
    const auto box = entity->Get<BoxCollider>();
    // The collider stops being a trigger; a DropBox then keeps it as a solid body, while a plain
    // DropMode disables it.
    box->SetTrigger(false);
    box->SetEnabled(StaysSolid());
    if (!brokenEffect) return;

    if (intactLook) intactLook->SetActive(false);
    // With the animator off, physics alone moves the pieces.
    brokenEffect->SetEnabled(false);
    brokenEffect->entity->SetActive(true);
    for (const Ref<Entity>& piece : brokenEffect->entity->Children()) piece->GetOrAdd<Rigidbody>()->useGravity = true;
}

}  // namespace game
