/*
 * Switches a shield's particle systems on and off through weak references, skipping one that is
 * unset or gone.
 */
#include "game/ai/bosses/ShieldEffect.h"

#include "engine/animation/particles/ParticleSystem.h"

namespace game {
namespace {

void Show(const Weak<ParticleSystem>& part) {
    const Ref<ParticleSystem> particles = part.Lock();
    if (!particles) return;
    particles->entity->SetActive(true);
    particles->Play();
}

}  // namespace

REGISTER_CLASS(ShieldEffect);

void ShieldEffect::Describe(Fields& fields) { OPTIONAL_FIELDS(startEffect, loopEffect, hitEffect, endEffect); }

void ShieldEffect::ShowEffect() {
    Show(startEffect);
    Show(loopEffect);
}

void ShieldEffect::HitEffect() { Show(hitEffect); }

void ShieldEffect::HideEffect() {
    // Only the loop is switched off; the start and hit particles keep their objects active.
    if (const Ref<ParticleSystem> loop = loopEffect.Lock()) loop->entity->SetActive(false);
    Show(endEffect);
}

}  // namespace game
