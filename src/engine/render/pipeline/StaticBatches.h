#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/pipeline/DrawItem.h"

namespace engine {

/// Merges the mesh renderers that stand still into one mesh for each material and square of the map.
class StaticBatches {
public:
    /// Everything there is to draw: the batches, and the renderers that are in none.
    std::vector<DrawItem> Collect(Vec3 eye);

private:
    struct Key {
        Ref<Material> material;
        int layer, column, row;
        bool castShadows, receiveShadows;

        bool operator==(const Key&) const = default;
    };
    struct Member {
        Weak<MeshRenderer> renderer;
        int meshRevision;

        bool operator==(const Member&) const = default;
    };
    struct Batch {
        Key key;
        std::vector<Member> members;
        /// Those found for it in the current frame.
        std::vector<Member> candidates;
        DrawItem item;
    };

    static bool CanMerge(MeshRenderer& renderer);
    static bool AreNewcomersWorthMerging(const std::vector<Ref<MeshRenderer>>& still);
    Batch& BatchFor(MeshRenderer& renderer);
    static void Rebuild(Batch& batch, Vec3 eye);

    std::vector<Batch> batches_;
};

}  // namespace engine
