#include "engine/physics/world/TriggerTracker.h"

#include "engine/physics/Listeners.h"
#include "engine/physics/world/ColliderIndex.h"

namespace engine::physics {
namespace {

/// A longer jump between two steps is taken for a teleport, and meets nothing on the way.
constexpr float kLongestSweep = 25;

using Event = void (ITriggerListener::*)(const Ref<Collider>&);

Vec3 TravelOf(const Proxy& proxy) {
    if (!proxy.sweepStart) return {};
    const Vec3 travel = proxy.pose.position - *proxy.sweepStart;
    return Length(travel) <= kLongestSweep ? travel : Vec3();
}

void Tell(const Proxy& told, const Ref<Collider>& other, Event event) {
    for (const Ref<ITriggerListener>& listener : told.TriggerListeners()) {
        if (listener) Guard("a trigger event", [&] { (listener.Get()->*event)(other); });
    }
}

/// What was found hears first, so that a target sees a projectile before that reacts to the hit. Each side is told
/// even if the other's handler has just put it or itself away.
void TellBoth(const Proxy& finder, const Proxy& found, Event event) {
    const Ref<Collider> finderCollider = finder.collider;
    const Ref<Collider> foundCollider = found.collider;
    Tell(found, finderCollider, event);
    if (foundCollider) Tell(finder, foundCollider, event);
}

/// Whether a listener of either side may care for their overlap. A collider that has just gone counts as heard.
bool EitherHears(const Proxy& finder, const List<Ref<ITriggerListener>>& finderListeners, const Proxy& found) {
    const Ref<Collider> finderCollider = finder.collider.Lock();
    const Ref<Collider> foundCollider = found.collider.Lock();
    if (!finderCollider || !foundCollider) return !finderListeners.IsEmpty() || !found.TriggerListeners().IsEmpty();
    return finderListeners.Any([&](const Ref<ITriggerListener>& listener) {
        return listener->HearsOf(*foundCollider);
    }) || found.Hears(*finderCollider);
}

}  // namespace

void TriggerTracker::SetLayerRoles(LayerMask targets, LayerMask scenery) {
    targets_ = targets;
    scenery_ = scenery;
    ColliderIndex::Instance().SetLayerRoles(targets, scenery);
}

void TriggerTracker::Step() {
    std::vector<Overlap> current;
    for (const Sweep& sweep : FindAll()) {
        for (const Overlap& overlap : sweep.overlaps) {
            if (overlap.IsVoid() || (overlap.fraction > 0 && sweep.WasCutShort())) continue;
            current.push_back(overlap);
            const bool isOld = Contains(overlaps_, overlap);
            TellBoth(*overlap.finder, *overlap.found,
                     isOld ? &ITriggerListener::OnTriggerStay : &ITriggerListener::OnTriggerEnter);
        }
    }

    std::ranges::sort(current, {}, &Overlap::Key);
    for (const Overlap& overlap : std::exchange(overlaps_, std::move(current))) {
        if (!overlap.IsVoid() && !Contains(overlaps_, overlap)) {
            TellBoth(*overlap.finder, *overlap.found, &ITriggerListener::OnTriggerExit);
        }
    }
}

bool TriggerTracker::Sweep::WasCutShort() const {
    const Proxy& finder = *overlaps.front().finder;
    return finder.entity->Position() != end || (wasSimulated && !(finder.body && finder.body->IsSimulated()));
}

bool TriggerTracker::IsMover(const Proxy& proxy) const {
    return !targets_.Contains(proxy.entity->Layer()) && proxy.body;
}

bool TriggerTracker::IsSentry(const Proxy& proxy) const {
    return proxy.isTrigger && !(targets_ | scenery_).Contains(proxy.entity->Layer()) && !proxy.body;
}

std::vector<TriggerTracker::Sweep> TriggerTracker::FindAll() const {
    std::vector<Sweep> sweeps;
    std::vector<Proxy*> movers;
    for (const std::shared_ptr<Proxy>& proxy : ColliderIndex::Instance().Active()) {
        const bool isMover = IsMover(*proxy);
        if (!(isMover || IsSentry(*proxy)) || !proxy->Refresh()) continue;
        if (isMover) movers.push_back(proxy.get());
        Sweep sweep = Find(*proxy, isMover ? LayerMask::All() : targets_);
        if (!sweep.overlaps.empty()) sweeps.push_back(std::move(sweep));
    }
    for (Proxy* mover : movers) mover->sweepStart = mover->pose.position;
    return sweeps;
}

TriggerTracker::Sweep TriggerTracker::Find(Proxy& finder, LayerMask layers) const {
    Sweep sweep{{}, finder.entity->Position(), finder.isSimulated};
    const Vec3 travel = TravelOf(finder);
    const Pose start{finder.pose.position - travel, finder.pose.rotation};
    const List<Ref<ITriggerListener>> finderListeners = finder.TriggerListeners();
    for (Proxy* other :
         ColliderIndex::Instance().Near({finder.bounds.center - travel, finder.bounds.extents, travel}, layers)) {
        if (!(finder.isTrigger || other->isTrigger) || finder.IsRelatedTo(*other) || IsLeftToOther(finder, *other))
            continue;
        if (!EitherHears(finder, finderListeners, *other)) continue;

        Overlap overlap{finder.Share(), other->Share()};
        // An old overlap would touch at the start of any path, so it is judged by where the finder has got to.
        const bool isOld = Contains(overlaps_, overlap);
        const Pose& from = isOld ? finder.pose : start;
        const Vec3 path = isOld ? Vec3() : travel;
        if (finder.shape->IsConvex() && !finder.shape->MayReach(from, path, other->bounds)) continue;
        const auto touch = finder.shape->Sweep(from, path, *other->shape, other->pose);
        if (!touch) continue;
        overlap.fraction = touch->fraction;
        sweep.overlaps.push_back(std::move(overlap));
    }
    std::ranges::stable_sort(sweep.overlaps, {}, &Overlap::fraction);
    return sweep;
}

/// Of two movers the faster finds the other, so that the meeting takes its place along the longer path.
bool TriggerTracker::IsLeftToOther(const Proxy& finder, const Proxy& other) const {
    return IsMover(other) &&
           std::pair(SqrLength(TravelOf(other)), other.id) > std::pair(SqrLength(TravelOf(finder)), finder.id);
}

bool TriggerTracker::Contains(const std::vector<Overlap>& sorted, const Overlap& overlap) {
    return std::ranges::binary_search(sorted, overlap.Key(), {}, &Overlap::Key);
}

}  // namespace engine::physics
