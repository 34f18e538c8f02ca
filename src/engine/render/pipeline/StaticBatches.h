#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/pipeline/DrawItem.h"

namespace engine {

/// Merges the mesh renderers that stand still into one mesh for each material and square of the map, and the pieces
/// that one figure wears or holds in one material, such as its suit or its bow and arrow, into one mesh drawn with all
/// their poses.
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

    /// The pieces on one figure in one material, drawn in one call where they would take one each.
    struct Outfit {
        Key key;
        /// The skeleton that its skinned pieces are worn on, which its rigid pieces hang from.
        const Entity* figure;
        bool mirrored;
        std::vector<Member> members;
        /// Those found for it in the current frame, with their poses.
        std::vector<Member> candidates;
        std::vector<std::vector<Mat4>> poses;
        Ref<Mesh> mesh;
    };

    static bool CanMerge(MeshRenderer& renderer);
    static bool CanWear(MeshRenderer& renderer);
    /// The outermost of `skeletons` (sorted by address) that the piece is worn on or hangs from; none for a piece on
    /// none of them.
    static const Entity* FigureOf(MeshRenderer& renderer, const std::vector<const Entity*>& skeletons);
    Outfit& OutfitFor(MeshRenderer& renderer, const Entity* figure, bool mirrored, size_t poseCount);
    void CollectOutfits(std::vector<DrawItem>& items);
    static DrawItem OutfitItem(Outfit& outfit);
    static bool AreNewcomersWorthMerging(const std::vector<Ref<MeshRenderer>>& still);
    Batch& BatchFor(MeshRenderer& renderer);
    static void Rebuild(Batch& batch, Vec3 eye);

    std::vector<Batch> batches_;
    std::vector<Outfit> outfits_;
    /// The skinned renderers that may share a call, in the order in which they were enabled.
    std::vector<Ref<MeshRenderer>> wearing_;
    /// The rigid ones, which may join the outfit of a figure that they hang from.
    std::vector<Ref<MeshRenderer>> riding_;
};

}  // namespace engine
