#include "engine/physics/world/ColliderIndex.h"

#include <bit>
#include <queue>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/world/Conversions.h"

namespace engine::physics {
namespace {

/// Something that has moved gets this much room, so that its next small moves leave the tree alone.
constexpr float kLeeway = 0.5f;

/// A shape's touch may come this much ahead of where the path enters its bounds, through rounding alone.
constexpr float kRounding = 0.01f;

/// Room for the parts of the index that a walk usually has in view at once, so that a ray allocates but once.
constexpr size_t kUsualAhead = 32;

/// A part of the index, or one collider, and how far along the path it begins.
struct Ahead {
    float distance = 0;
    const btDbvtNode* node = nullptr;
    /// The layer of the node's tree.
    int layer = 0;
    Proxy* proxy = nullptr;

    bool operator>(const Ahead& other) const { return distance > other.distance; }
};

/// Calls `visit(layer)` for each layer of the mask.
template <class Visit>
void EachLayer(LayerMask layers, Visit visit) {
    for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace

ColliderIndex& ColliderIndex::Instance() {
    static ColliderIndex index;
    return index;
}

ColliderIndex::ColliderIndex() {
    for (std::unique_ptr<btDbvt>& tree : trees_) tree = std::make_unique<btDbvt>();
}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(std::shared_ptr<Proxy> proxy) {
    // Letting go of the retired ones only when the list has doubled keeps adding cheap.
    if (proxies_.size() >= 2 * keptProxies_) {
        std::erase_if(proxies_, [](const auto& proxy) { return proxy->IsRetired(); });
        keptProxies_ = Max(proxies_.size(), size_t{16});
    }
    proxy->Reshape();
    proxies_.push_back(std::move(proxy));
}

void ColliderIndex::SetLayerRoles(LayerMask targets, LayerMask scenery) {
    targets_ = targets;
    scenery_ = scenery;
    for (const std::shared_ptr<Proxy>& proxy : proxies_) {
        if (!proxy->IsRetired()) Classify(*proxy);
    }
}

bool ColliderIndex::IsActive(const Proxy& proxy) const {
    const int layer = proxy.entity->Layer();
    // A body that has gone leaves a trigger that must still look around, so the trigger counts without it.
    return (proxy.isTrigger && !(targets_ | scenery_).Contains(layer)) ||
           (proxy.hasBody_ && (proxy.isSimulated || !targets_.Contains(layer)));
}

void ColliderIndex::Classify(Proxy& proxy) {
    const bool active = IsActive(proxy);
    if (std::exchange(proxy.isActive_, active) != active && active) activated_.push_back(proxy.Share());
}

const std::vector<std::shared_ptr<Proxy>>& ColliderIndex::Active() {
    CatchUp();
    const auto hasLeft = [](const std::shared_ptr<Proxy>& proxy) { return proxy->IsRetired() || !proxy->isActive_; };
    std::erase_if(active_, hasLeft);
    if (!activated_.empty()) {
        std::erase_if(activated_, hasLeft);
        // One that left and came back is in both lists.
        std::ranges::sort(activated_, {}, &Proxy::id);
        const size_t old = active_.size();
        active_.insert(active_.end(), activated_.begin(), activated_.end());
        activated_.clear();
        std::ranges::inplace_merge(active_, active_.begin() + static_cast<std::ptrdiff_t>(old), {}, &Proxy::id);
        const auto duplicates = std::ranges::unique(active_, {}, &Proxy::id);
        active_.erase(duplicates.begin(), duplicates.end());
    }
    return active_;
}

std::vector<Proxy*> ColliderIndex::Near(const SweptBox& path, LayerMask layers, const IndexEntry* except) {
    CatchUp();
    met_.clear();
    int trees = 0;
    EachLayer(layers, [&](int layer) {
        if (const btDbvtNode* root = trees_[layer]->m_root) {
            Gather(*root, path, layer, met_);
            ++trees;
        }
    });
    // A group of colliders on several layers lies in each of their trees, and is asked once for all that it met.
    if (trees > 1) {
        std::ranges::sort(met_, {}, &std::pair<IndexEntry*, LayerMask>::first);
        size_t kept = 0;
        for (const auto& [entry, layer] : met_) {
            if (kept > 0 && met_[kept - 1].first == entry) {
                met_[kept - 1].second = met_[kept - 1].second | layer;
            } else {
                met_[kept++] = {entry, layer};
            }
        }
        met_.resize(kept);
    }
    std::vector<Proxy*> found;
    for (const auto& [entry, met] : met_) {
        if (entry != except) entry->Collect(path, met, found, OwnBounds::Tested);
    }
    std::ranges::sort(found, {}, &Proxy::id);
    return found;
}

std::optional<ColliderIndex::Hit> ColliderIndex::First(const SweptBox& path, LayerMask layers, const Test& test) {
    CatchUp();
    const float length = Length(path.travel);
    std::vector<Ahead> room;
    room.reserve(kUsualAhead);
    std::priority_queue<Ahead, std::vector<Ahead>, std::greater<>> ahead({}, std::move(room));
    std::optional<Hit> first;
    float firstDistance = kInfinity;
    // What begins beyond the nearest touch so far would never be taken out again.
    const auto push = [&](Vec3 min, Vec3 max, const btDbvtNode* node, int layer, Proxy* proxy) {
        const std::optional<float> entry = path.EntryInto(min, max);
        if (entry && *entry * length <= firstDistance + kRounding) ahead.push({*entry * length, node, layer, proxy});
    };
    const auto pushNode = [&](const btDbvtNode* node, int layer) {
        push(FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs()), node, layer, nullptr);
    };
    EachLayer(layers, [&](int layer) {
        if (const btDbvtNode* root = trees_[layer]->m_root) pushNode(root, layer);
    });

    std::vector<Proxy*> members;
    while (!ahead.empty() && ahead.top().distance <= firstDistance + kRounding) {
        const Ahead next = ahead.top();
        ahead.pop();
        if (next.proxy) {
            const std::optional<Touch> touch = test(*next.proxy);
            if (!touch) continue;
            // Measured as the lists of hits measure it, so that ties fall the same way.
            const float distance = touch->fraction * length;
            if (distance < firstDistance || (distance == firstDistance && next.proxy->id < first->proxy->id)) {
                first = Hit{next.proxy, *touch};
                firstDistance = distance;
            }
        } else if (next.node->isleaf()) {
            members.clear();
            // Each member's own bounds are tested once, as its place along the path is measured.
            static_cast<IndexEntry*>(next.node->data)
                ->Collect(path, LayerMask::Of({next.layer}), members, OwnBounds::Left);
            for (Proxy* member : members) {
                push(member->bounds.center - member->bounds.extents, member->bounds.center + member->bounds.extents,
                     nullptr, next.layer, member);
            }
        } else {
            for (const btDbvtNode* child : next.node->childs) pushNode(child, next.layer);
        }
    }
    return first;
}

void ColliderIndex::Place(IndexEntry& entry, const SweptBox& bounds, LayerMask layers) {
    std::erase_if(entry.leaves_, [&](const std::pair<int, btDbvtNode*>& leaf) {
        if (layers.Contains(leaf.first)) return false;
        trees_[leaf.first]->remove(leaf.second);
        return true;
    });
    const btDbvtVolume placed = btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
    EachLayer(layers, [&](int layer) {
        btDbvt& tree = *trees_[layer];
        // The tree widens the volume that it is given.
        btDbvtVolume volume = placed;
        const auto leaf = std::ranges::find(entry.leaves_, layer, &std::pair<int, btDbvtNode*>::first);
        if (leaf != entry.leaves_.end()) {
            tree.update(leaf->second, volume, kLeeway);
        } else {
            entry.leaves_.emplace_back(layer, tree.insert(volume, &entry));
            tree.optimizeIncremental(1);
        }
    });
}

void ColliderIndex::Withdraw(IndexEntry& entry) {
    for (const auto& [layer, leaf] : std::exchange(entry.leaves_, {})) trees_[layer]->remove(leaf);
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

void ColliderIndex::Gather(const btDbvtNode& node, const SweptBox& path, int layer,
                           std::vector<std::pair<IndexEntry*, LayerMask>>& met) {
    if (!path.Meets(FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs()))) return;
    if (node.isleaf()) {
        met.emplace_back(static_cast<IndexEntry*>(node.data), LayerMask::Of({layer}));
        return;
    }
    for (const btDbvtNode* child : node.childs) Gather(*child, path, layer, met);
}

}  // namespace engine::physics
