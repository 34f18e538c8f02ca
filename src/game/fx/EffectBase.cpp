#include "game/fx/EffectBase.h"

#include "engine/animation/particles/ParticleSystem.h"

namespace game {

REGISTER_CLASS(EffectBase);

void EffectBase::Describe(Fields& fields) { OPTIONAL_FIELDS(particle); }

void EffectBase::OnCreate() {
    if (!particle) particle = entity->GetInChildren<ParticleSystem>();
}

bool EffectBase::IsComplete() const { return !particle || !particle->IsAlive(); }

// A system that has not stopped is alive whatever the systems below it do, and it rings as it stops or goes.
Wake* EffectBase::CompletionWake() const {
    return particle && !particle->IsStopped() ? &particle->StoppedWake() : nullptr;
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
