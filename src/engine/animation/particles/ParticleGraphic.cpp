/*
 * Gathers the particle systems on and below its entity and submits each as quads built for a fixed
 * set of axes.
 */
#include "engine/animation/particles/ParticleGraphic.h"

#include "engine/animation/particles/ParticleSystem.h"

namespace engine {

REGISTER_CLASS(ParticleGraphic);

void ParticleGraphic::Draw(Overlay& overlay, const DrawState& state) {
    const Viewpoint screen{Vec3(0), kRight, kUp, kForward};
    Triangles quads;
    for (const Ref<ParticleSystem>& system : entity->GetAllInChildren<ParticleSystem>()) {
        // A system under a nested ParticleGraphic is left to that one, or it would be drawn twice.
        if (system->ParticleCount() == 0 || system->entity->GetInParents<ParticleGraphic>() != this) continue;
        quads.Clear();
        system->AddQuads(screen, quads);
        state.Submit(overlay, {system->MainTexture(), system->material, system->blend}, quads, Mat4(1), color * tint);
    }
}

}  // namespace engine
