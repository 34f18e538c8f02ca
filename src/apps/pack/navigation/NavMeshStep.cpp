/*
 * Gathers the scenery of each NavMeshSurface below the scene's root and returns one NavMeshData
 * asset per surface. The bake travels as a callable, beside a key built from the same scenery and
 * settings, so the scene decides when it runs.
 */
#include "apps/pack/SceneStep.h"
#include "engine/navigation/NavMesh.h"

namespace pack {
namespace {

using namespace engine;

/// Everything that a bake depends on.
std::string KeyOf(std::span<const navigation::Scenery> scenery, const navigation::BakeSettings& settings) {
    std::string key = fmt::format("navigation {} {}", navigation::kBakerVersion, ToJson(settings).Dump());
    for (const navigation::Scenery& piece : scenery) {
        // The count shows where a piece's bytes end, so that two pieces in a row cannot give the
        // key of one longer piece.
        key += fmt::format(" {} {} ", piece.convex, piece.corners.size());
        // Raw bytes, not printed numbers: rounding could hide a small move of a corner.
        key.append(reinterpret_cast<const char*>(piece.corners.data()), std::span(piece.corners).size_bytes());
    }
    return key;
}

/// Bakes the mesh of each NavMeshSurface.
class NavMeshStep : public SceneStep {
public:
    std::string Trigger() const override { return "NavMeshSurface"; }
    std::string PathField() const override { return "bakedAs"; }

    std::vector<AssetSource> Run(const Context& scene) const override {
        std::vector<AssetSource> meshes;
        for (const Ref<NavMeshSurface>& surface : scene.root->GetAllInChildren<NavMeshSurface>(Hidden::Include)) {
            const std::vector<navigation::Scenery> scenery = surface->GatherScenery();
            const auto bake = [&] { return navigation::Bake(scenery, surface->settings); };
            meshes.push_back({surface->bakedAs, "NavMeshData", Yaml::Map(),
                              scene.Remember(KeyOf(scenery, surface->settings), bake)});
        }
        return meshes;
    }
};

REGISTER_SCENE_STEP(NavMeshStep);

}  // namespace
}  // namespace pack
