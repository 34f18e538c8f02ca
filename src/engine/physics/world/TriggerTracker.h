#pragma once

#include <memory>
#include <vector>

#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/Proxy.h"

namespace engine::physics {

/// Finds the overlaps of each step, and tells the listeners which began, lasted and ended.
///
/// Only two kinds of collider look around: movers, which have a rigid body and see everything, and sentries, which are
/// bodiless triggers and see only the target layers. Targets and scenery are merely found. Of those layers, a search
/// reads only the ones that its own listeners may hear of and the ones where somebody may hear of it.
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
        /// Both ids, the lower first, by which the overlaps are sorted and looked up: kept here, where reading them
        /// through both colliders took two of their lines for every comparison.
        std::pair<Id, Id> key;

        const std::pair<Id, Id>& Key() const { return key; }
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

    /// How a pair came out of the tests of its shapes: the finder missed it, or touched it where along its path.
    struct Tested {
        enum class Outcome : uint8_t { Untested, Misses, Touches };
        Outcome outcome = Outcome::Untested;
        /// Whether it was judged as an old overlap, by where the finder had got to.
        bool wasOld = false;
        float fraction = 0;
        /// The collider tested, and the shape and place that it had then.
        Id other = 0;
        uint32_t shapeBuilds = 0;
        Pose pose;
    };

    /// What the last search around a collider that looks around found, and how each pair came out, for the next
    /// search: the same search in a world unchanged around it finds the same, and a pair of shapes that stand as
    /// they stood touches as it touched, whatever else has moved.
    struct Recall {
        Id id = 0;
        /// The last step that asked for it.
        uint64_t step = 0;
        ColliderIndex::NearMemo near;
        /// The finder's shape, held so that another cannot take its place, and where it stood and travelled.
        Shape::Pointer shape;
        Pose pose;
        Vec3 travel;
        /// One for each of `near`'s found.
        std::vector<Tested> tested;
    };

    bool IsMover(const Proxy& proxy) const;
    bool IsSentry(const Proxy& proxy) const;
    /// Fills `sweeps_` with what each collider that looks around found, leaving out those that found nothing.
    void FindAll();
    void Find(Proxy& finder, LayerMask layers, Sweep& sweep, Recall& recall) const;
    /// The recall of the finder with that id, the last step's or a new one. Asked for by rising id, once a step.
    Recall& RecallOf(Id finder);
    bool IsLeftToOther(const Proxy& finder, const Proxy& other) const;
    static bool Contains(const std::vector<Overlap>& sorted, const std::pair<Id, Id>& key);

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
    /// Where the outcomes that a search keeps are laid out for what it found, kept for its room.
    mutable std::vector<Tested> kept_;
    /// By rising id of their finders; those that a step does not ask for go at its end.
    std::vector<Recall> recalls_;
    /// The next to be asked for in this step, and whether one before it was passed by.
    size_t nextRecall_ = 0;
    bool hasUnasked_ = false;
    uint64_t step_ = 1;
};

}  // namespace engine::physics
