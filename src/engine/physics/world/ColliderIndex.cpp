#include "engine/physics/world/ColliderIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/world/Conversions.h"

namespace engine::physics {
namespace {

/// Something that has moved gets this much room, so that its next small moves leave the tree alone.
constexpr float kLeeway = 0.5f;

}  // namespace

ColliderIndex& ColliderIndex::Instance() {
    static ColliderIndex index;
    return index;
}

ColliderIndex::ColliderIndex() : tree_(std::make_unique<btDbvt>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(std::shared_ptr<Proxy> proxy) {
    proxy->Reshape();
    proxies_.push_back(std::move(proxy));
}

const std::vector<std::shared_ptr<Proxy>>& ColliderIndex::All() {
    CatchUp();
    std::erase_if(proxies_, [](const auto& proxy) { return proxy->IsRetired(); });
    return proxies_;
}

std::vector<Proxy*> ColliderIndex::Near(const SweptBox& path, LayerMask layers) {
    CatchUp();
    std::vector<Proxy*> found;
    if (tree_->m_root) Collect(*tree_->m_root, path, layers, found);
    std::ranges::sort(found, {}, &Proxy::id);
    return found;
}

void ColliderIndex::Place(IndexEntry& entry, const SweptBox& bounds) {
    btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
    if (entry.leaf_) {
        tree_->update(entry.leaf_, volume, kLeeway);
    } else {
        entry.leaf_ = tree_->insert(volume, &entry);
        tree_->optimizeIncremental(1);
    }
}

void ColliderIndex::Withdraw(IndexEntry& entry) {
    if (entry.leaf_) tree_->remove(std::exchange(entry.leaf_, nullptr));
}

void ColliderIndex::CatchUp() {
    // Syncing a collider may enqueue its cluster.
    for (size_t next = 0; next < queue_.size(); ++next) {
        IndexEntry& entry = *queue_[next];
        entry.queued_ = false;
        if (!entry.IsRetired()) entry.Sync();
    }
    queue_.clear();
}

void ColliderIndex::Collect(const btDbvtNode& node, const SweptBox& path, LayerMask layers,
                            std::vector<Proxy*>& found) {
    if (!path.Meets(FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs()))) return;
    if (node.isleaf()) return static_cast<IndexEntry*>(node.data)->Collect(path, layers, found);
    for (const btDbvtNode* child : node.childs) Collect(*child, path, layers, found);
}

}  // namespace engine::physics
