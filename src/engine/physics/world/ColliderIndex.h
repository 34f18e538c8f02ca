#pragma once

#include <memory>
#include <vector>

#include "engine/physics/world/Proxy.h"

struct btDbvt;

namespace engine::physics {

/// The enabled colliders in a tree of boxes. Entities report their moves, and the tree catches up at the next query.
class ColliderIndex {
public:
    static ColliderIndex& Instance();

    void Add(std::shared_ptr<Proxy> proxy);
    /// By rising id, with their bodies and families current.
    const std::vector<std::shared_ptr<Proxy>>& All();
    /// The colliders whose bounds the path meets, refreshed and by rising id. Use them before any game code runs.
    std::vector<Proxy*> Near(const SweptBox& path, LayerMask layers);

    // For the entries.
    void Enqueue(std::shared_ptr<IndexEntry> entry) { queue_.push_back(std::move(entry)); }
    void Place(IndexEntry& entry, const SweptBox& bounds);
    void Withdraw(IndexEntry& entry);

private:
    ColliderIndex();
    ~ColliderIndex();

    void CatchUp();
    static void Collect(const btDbvtNode& node, const SweptBox& path, LayerMask layers, std::vector<Proxy*>& found);

    std::unique_ptr<btDbvt> tree_;
    std::vector<std::shared_ptr<Proxy>> proxies_;
    std::vector<std::shared_ptr<IndexEntry>> queue_;
};

}  // namespace engine::physics
