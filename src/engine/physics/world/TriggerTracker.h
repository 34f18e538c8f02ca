#pragma once

#include <memory>
#include <vector>

#include "engine/physics/world/Proxy.h"

namespace engine::physics {

/// Finds the overlaps of each step, and tells the listeners which began, lasted and ended.
///
/// Only two kinds of collider look around: movers, which have a rigid body and see everything, and sentries, which are
/// bodiless triggers and see only the target layers. Targets and scenery are merely found.
class TriggerTracker {
public:
    void SetLayerRoles(LayerMask targets, LayerMask scenery);
    void Step();

private:
    struct Overlap {
        std::shared_ptr<Proxy> finder;
        std::shared_ptr<Proxy> found;
        /// How far along the finder's path it began.
        float fraction = 0;

        std::pair<Id, Id> Key() const { return std::minmax(finder->id, found->id); }
        bool IsVoid() const { return finder->IsRetired() || found->IsRetired(); }
    };

    /// All that one collider found, in path order, and how it stood then.
    struct Sweep {
        std::vector<Overlap> overlaps;
        Vec3 end;
        bool wasSimulated = false;

        /// Whether a handler has since moved, hidden or frozen the finder, which drops the rest of its path.
        bool WasCutShort(const Proxy& finder) const;
    };

    bool IsMover(const Proxy& proxy) const;
    bool IsSentry(const Proxy& proxy) const;
    /// Fills `sweeps_` with what each collider that looks around found, leaving out those that found nothing.
    void FindAll();
    void Find(Proxy& finder, LayerMask layers, Sweep& sweep) const;
    bool IsLeftToOther(const Proxy& finder, const Proxy& other) const;
    static bool Contains(const std::vector<Overlap>& sorted, std::pair<Id, Id> key);

    LayerMask targets_;
    LayerMask scenery_;
    /// Sorted by key.
    std::vector<Overlap> overlaps_;
    // Kept for their room from one step to the next.
    /// The first `sweepCount_` are this step's.
    std::vector<Sweep> sweeps_;
    size_t sweepCount_ = 0;
    std::vector<Overlap> current_;
    std::vector<Proxy*> movers_;
    /// The living trigger listeners of the collider being searched around, kept for their room.
    mutable std::vector<const ITriggerListener*> listening_;
    /// What the index found around it, kept for its room.
    mutable std::vector<Proxy*> near_;
};

}  // namespace engine::physics
