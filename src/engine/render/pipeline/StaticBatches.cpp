#include "engine/render/pipeline/StaticBatches.h"

namespace engine {
namespace {

constexpr float kSquareSize = 48;
// A few small newcomers, such as an arrow that is about to fly, are not worth rebuilding a batch and the shadows for.
constexpr size_t kNewcomersWorthMerging = 8;
constexpr size_t kTrianglesWorthMerging = 1000;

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

    std::erase_if(batches_, [](const Batch& batch) { return batch.candidates.empty(); });
    for (Batch& batch : batches_) {
        if (batch.candidates != batch.members) Rebuild(batch, eye);
        batch.candidates.clear();
        items.push_back(batch.item);
    }
    return items;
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

    batch.item = parts.front();
    batch.item.mesh = New<Mesh>(std::move(merged));
    batch.item.poses = {Mat4(1)};
    batch.item.bounds = batch.item.mesh->LocalBounds();
    batch.item.isBatch = true;
}

}  // namespace engine
