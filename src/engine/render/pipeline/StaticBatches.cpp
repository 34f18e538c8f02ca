#include "engine/render/pipeline/StaticBatches.h"

namespace engine {
namespace {

constexpr float kSquareSize = 48;
// A few small newcomers, such as an arrow that is about to fly, are not worth rebuilding a batch and the shadows for.
constexpr size_t kNewcomersWorthMerging = 8;
constexpr size_t kTrianglesWorthMerging = 1000;
// A batch is cut into parts of a few triangles, which a camera leaves out where its view cannot show them. A mesh's
// triangles mostly follow one another across its surface, so that a short run of them lies in a small box.
constexpr size_t kPartIndices = 24;
// Keeps a part's box round its vertices whatever its centre and size round to.
constexpr float kPartMargin = 0.01f;

DrawItem ItemOf(MeshRenderer& renderer) {
    std::vector<Mat4> poses = renderer.Poses();
    const Bounds bounds = renderer.WorldBounds(poses);
    return {renderer.mesh,         renderer.SharedMaterial(), std::move(poses),       bounds, renderer.entity->Layer(),
            renderer.sortingOrder, renderer.castShadows,      renderer.receiveShadows};
}

}  // namespace

bool StaticBatches::CanMerge(MeshRenderer& renderer) {
    return renderer.mesh->Bones().empty() && !renderer.HasOwnMaterial() &&
           renderer.SharedMaterial()->blend == BlendMode::Opaque && renderer.HasStoodStill();
}

bool StaticBatches::CanWear(MeshRenderer& renderer) {
    const Material& material = *renderer.SharedMaterial();
    return material.blend == BlendMode::Opaque && material.depthTest;
}

const Entity* StaticBatches::FigureOf(MeshRenderer& renderer, const std::vector<const Entity*>& skeletons) {
    // A piece that names its skeleton is worn on that one; any other rides the outermost figure above it, if any, so
    // that a figure held within another, such as a first-person view within the player, joins its holder.
    if (renderer.skeleton_) return renderer.skeleton_.Get();
    const Entity* figure = nullptr;
    for (Ref<Entity> above = renderer.entity->Parent(); above; above = above->Parent()) {
        if (std::ranges::binary_search(skeletons, above.Get())) figure = above.Get();
    }
    return figure;
}

bool StaticBatches::AreNewcomersWorthMerging(const std::vector<Ref<MeshRenderer>>& still) {
    size_t newcomers = 0;
    size_t triangles = 0;
    for (const Ref<MeshRenderer>& renderer : still) {
        if (renderer->merged_) continue;
        newcomers += 1;
        triangles += renderer->mesh->Indices().size() / 3;
    }
    return newcomers >= kNewcomersWorthMerging || triangles >= kTrianglesWorthMerging;
}

std::vector<DrawItem> StaticBatches::Collect(Vec3 eye) {
    std::vector<DrawItem> items;
    std::vector<Ref<MeshRenderer>> still;
    for (const Ref<MeshRenderer>& renderer : MeshRenderer::Running()) {
        if (!renderer->mesh) continue;
        if (CanMerge(*renderer)) {
            still.push_back(renderer);
        } else if (CanWear(*renderer)) {
            (renderer->mesh->Bones().empty() ? riding_ : wearing_).push_back(renderer);
        } else {
            items.push_back(ItemOf(*renderer));
        }
    }

    const bool admitsNewcomers = AreNewcomersWorthMerging(still);
    for (const Ref<MeshRenderer>& renderer : still) {
        renderer->merged_ |= admitsNewcomers;
        if (renderer->merged_) {
            BatchFor(*renderer).candidates.push_back({renderer, renderer->mesh->Revision()});
        } else {
            items.push_back(ItemOf(*renderer));
        }
    }

    CollectOutfits(items);
    std::erase_if(batches_, [](const Batch& batch) { return batch.candidates.empty(); });
    for (Batch& batch : batches_) {
        if (batch.candidates != batch.members) Rebuild(batch, eye);
        batch.candidates.clear();
        items.push_back(batch.item);
    }
    return items;
}

void StaticBatches::CollectOutfits(std::vector<DrawItem>& items) {
    // The figures are the skeletons that skinned pieces are worn on in this frame.
    std::vector<const Entity*> skeletons;
    for (const Ref<MeshRenderer>& renderer : wearing_) {
        skeletons.push_back(renderer->skeleton_ ? renderer->skeleton_.Get() : renderer->entity.Get());
    }
    std::ranges::sort(skeletons);
    const auto wear = [&](const Ref<MeshRenderer>& renderer, const Entity* figure) {
        std::vector<Mat4> poses = renderer->Poses();
        Outfit& outfit = OutfitFor(*renderer, figure, Mirrors(poses.front()), poses.size());
        outfit.candidates.push_back({renderer, renderer->mesh->Revision()});
        outfit.poses.push_back(std::move(poses));
    };
    for (const Ref<MeshRenderer>& renderer : wearing_) {
        const Entity* figure = FigureOf(*renderer, skeletons);
        wear(renderer, figure ? figure : renderer->entity.Get());
    }
    // A rigid piece that moves with a figure, such as a bow's sight or a nocked arrow, is worn as a piece whose one
    // pose is its own; one that hangs from no figure is drawn alone.
    for (const Ref<MeshRenderer>& renderer : riding_) {
        const Entity* figure = FigureOf(*renderer, skeletons);
        figure ? wear(renderer, figure) : items.push_back(ItemOf(*renderer));
    }
    wearing_.clear();
    riding_.clear();
    std::erase_if(outfits_, [](const Outfit& outfit) { return outfit.candidates.empty(); });
    for (Outfit& outfit : outfits_) {
        items.push_back(OutfitItem(outfit));
        outfit.candidates.clear();
        outfit.poses.clear();
    }
}

StaticBatches::Outfit& StaticBatches::OutfitFor(MeshRenderer& renderer, const Entity* figure, bool mirrored,
                                                size_t poseCount) {
    const Key key{renderer.SharedMaterial(), renderer.entity->Layer(), 0, 0,
                  renderer.castShadows,      renderer.receiveShadows};
    // A shader takes only so many poses, so a figure that wears more starts another outfit.
    const auto fits = [&](const Outfit& outfit) {
        if (outfit.key != key || outfit.figure != figure || outfit.mirrored != mirrored) return false;
        size_t taken = 0;
        for (const std::vector<Mat4>& poses : outfit.poses) taken += poses.size();
        return taken + poseCount <= Mesh::kMaxBones + 1;
    };
    const auto found = std::ranges::find_if(outfits_, fits);
    return found != outfits_.end() ? *found : outfits_.emplace_back(Outfit{key, figure, mirrored});
}

DrawItem StaticBatches::OutfitItem(Outfit& outfit) {
    if (outfit.candidates.size() == 1) return ItemOf(*outfit.candidates.front().renderer);
    // The pieces lie in the order in which they are worn, so that the merged mesh is made anew only when what the
    // figure wears changes; a camera draws a figure's pieces together, each run of them that it shows in one call.
    if (outfit.candidates != outfit.members || !outfit.mesh) {
        // Each piece's bones are numbered after those of the pieces before it, so that every vertex takes the pose
        // that it took from its own piece.
        outfit.members = outfit.candidates;
        Triangles merged;
        size_t poseCount = 0;
        for (size_t i = 0; i < outfit.candidates.size(); ++i) {
            const size_t firstVertex = merged.vertices.size();
            merged.Append(outfit.candidates[i].renderer->mesh->Data());
            for (Vertex& vertex : std::span(merged.vertices).subspan(firstVertex)) {
                vertex.bone = static_cast<uint16_t>(vertex.bone + poseCount);
            }
            poseCount += outfit.poses[i].size();
        }
        outfit.mesh = New<Mesh>(std::move(merged), std::vector<Mesh::Bone>(poseCount - 1));
    }
    std::vector<Bounds> parts;
    for (size_t i = 0; i < outfit.candidates.size(); ++i) {
        parts.push_back(outfit.candidates[i].renderer->WorldBounds(outfit.poses[i]));
    }
    MeshRenderer& first = *outfit.candidates.front().renderer;
    DrawItem item{outfit.mesh,       outfit.key.material, {}, parts.front(), outfit.key.layer, first.sortingOrder,
                  first.castShadows, first.receiveShadows};
    size_t firstIndex = 0;
    for (size_t i = 0; i < outfit.candidates.size(); ++i) {
        item.bounds.Encapsulate(parts[i]);
        item.poses.insert(item.poses.end(), outfit.poses[i].begin(), outfit.poses[i].end());
        const size_t indexCount = outfit.candidates[i].renderer->mesh->Indices().size();
        item.pieces.push_back({parts[i], firstIndex, indexCount});
        firstIndex += indexCount;
    }
    return item;
}

StaticBatches::Batch& StaticBatches::BatchFor(MeshRenderer& renderer) {
    const Vec3 square = renderer.entity->Position() / kSquareSize;
    const Key key{renderer.SharedMaterial(), renderer.entity->Layer(), RoundToInt(square.x),
                  RoundToInt(square.z),      renderer.castShadows,     renderer.receiveShadows};
    const auto found = std::ranges::find(batches_, key, &Batch::key);
    return found != batches_.end() ? *found : batches_.emplace_back(Batch{key});
}

void StaticBatches::Rebuild(Batch& batch, Vec3 eye) {
    batch.members = batch.candidates;
    std::vector<DrawItem> parts;
    for (const Member& member : batch.members) parts.push_back(ItemOf(*member.renderer));
    std::ranges::sort(parts, {}, [eye](const DrawItem& part) { return part.Reach(eye); });
    Triangles merged;
    for (const DrawItem& part : parts) merged.Append(part.mesh->Data(), part.poses.front());
    std::vector<DrawItem::Piece> runs;
    for (size_t first = 0; first < merged.indices.size(); first += kPartIndices) {
        const size_t end = std::min(first + kPartIndices, merged.indices.size());
        Vec3 low = merged.vertices[merged.indices[first]].position, high = low;
        for (size_t i = first + 1; i < end; ++i) {
            low = glm::min(low, merged.vertices[merged.indices[i]].position);
            high = glm::max(high, merged.vertices[merged.indices[i]].position);
        }
        runs.push_back({Bounds::FromMinMax(low - kPartMargin, high + kPartMargin), first, end - first});
    }

    batch.item = parts.front();
    batch.item.mesh = New<Mesh>(std::move(merged));
    batch.item.poses = {Mat4(1)};
    batch.item.bounds = batch.item.mesh->LocalBounds();
    batch.item.isBatch = true;
    batch.item.parts = std::make_shared<const std::vector<DrawItem::Piece>>(std::move(runs));
}

}  // namespace engine
