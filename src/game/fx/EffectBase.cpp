#include "game/fx/EffectBase.h"

#include "engine/animation/particles/ParticleSystem.h"

namespace game {

REGISTER_CLASS(EffectBase);

void EffectBase::Describe(Fields& fields) { OPTIONAL_FIELDS(particle); }

void EffectBase::OnCreate() {
    if (!particle) particle = entity->GetInChildren<ParticleSystem>();
}

bool EffectBase::IsComplete() const { return !particle || !particle->IsAlive(); }

// The effect cannot complete while the system that keeps its family alive plays on in it, and that one rings as it
// stops or goes, or, below the effect's own, as it or an entity above it changes parent, which may take it out of the
// family. Then the play asks again, and sleeps on the next one that plays, if any: a smoke that outlives its flash is
// waited for without asking every frame.
Wake* EffectBase::CompletionWake() const {
    ParticleSystem* const playing = particle ? particle->KeepsAlive() : nullptr;
    if (!playing) return nullptr;
    return playing == particle.Get() ? &playing->StoppedWake() : &playing->StoppedOrMovedWake();
}

void EffectBase::Restart() {
    if (particle && !particle->IsAlive()) particle->Play();
}

void EffectBase::Pause() {
    if (particle) particle->Pause();
}

void EffectBase::Stop() {
    if (!particle) return;
    particle->Stop();
    particle->Clear();
}

}  // namespace game
