#include "engine/render/WarmUp.h"

#include <set>
#include <tuple>

#include "engine/render/Display.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

using SurfaceKey = std::tuple<const Material*, const Texture*, int, bool, bool, bool>;

struct State {
    std::set<SurfaceKey> warmed;
    /// Keeps the addresses in `warmed` from being reused.
    std::vector<Ref<Asset>> kept;
    WarmUp::Queue waiting;
};

State& Current() {
    static State state;
    return state;
}

void Add(const WarmUp::Surface& surface) {
    const SurfaceKey key{surface.material.Get(), surface.texture.Get(),  surface.layer,
                         surface.bones,          surface.receiveShadows, surface.wholeAlpha};
    if (!Current().warmed.insert(key).second) return;
    Current().kept.insert(Current().kept.end(), {surface.material, surface.texture});
    Current().waiting.surfaces.push_back(surface);
}

}  // namespace

void WarmUp::AddRenderers(const Ref<Entity>& tree) {
    if (!Display::DrawsFrames()) return;
    for (const Ref<MeshRenderer>& renderer : tree->GetAllInChildren<MeshRenderer>(Hidden::Include)) {
        if (!renderer->mesh) continue;
        Add({.material = renderer->SharedMaterial(),
             .layer = renderer->entity->Layer(),
             .bones = !renderer->mesh->Bones().empty(),
             .receiveShadows = renderer->receiveShadows,
             .wholeAlpha = renderer->mesh->HasWholeAlpha()});
    }
    for (const Ref<GeometryRenderer>& renderer : tree->GetAllInChildren<GeometryRenderer>(Hidden::Include)) {
        Add({.material = renderer->SharedMaterial(),
             .texture = renderer->MainTexture(),
             .layer = renderer->entity->Layer()});
    }
}

void WarmUp::AddImageEffect(EffectDrawing draw) {
    if (Display::DrawsFrames()) Current().waiting.effects.push_back(std::move(draw));
}

bool WarmUp::IsPending() { return !Current().waiting.effects.empty() || !Current().waiting.surfaces.empty(); }

WarmUp::Queue& WarmUp::Waiting() { return Current().waiting; }

}  // namespace engine
