#include "engine/render/WarmUp.h"

#include <set>
#include <tuple>
#include <utility>

#include "engine/render/Display.h"
#include "engine/render/GeometryRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FrameLoop.h"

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

/// What a run gathered ends with it: a run that follows in the same process (a test's next launch, the random player
/// after a quit) would otherwise draw the last run's materials, and pass over a combination that was set aside unseen
/// as if it had been warmed.
void ForgetWithTheRun() {
    static bool isPending = false;
    if (std::exchange(isPending, true)) return;
    FrameLoop::AtShutdown([] {
        isPending = false;
        Current() = {};
    });
}

void Add(const WarmUp::Surface& surface) {
    ForgetWithTheRun();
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
    if (!Display::DrawsFrames()) return;
    ForgetWithTheRun();
    Current().waiting.effects.push_back(std::move(draw));
}

bool WarmUp::IsPending() { return !Current().waiting.effects.empty() || !Current().waiting.surfaces.empty(); }

WarmUp::Queue& WarmUp::Waiting() { return Current().waiting; }

}  // namespace engine
