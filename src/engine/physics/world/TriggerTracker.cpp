#include "engine/physics/world/TriggerTracker.h"

#include <array>
#include <cstring>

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
    // Held while they are told, since a handler may take components away; most colliders have a listener or two.
    constexpr size_t kUsual = 4;
    std::array<Ref<ITriggerListener>, kUsual> usual;
    std::vector<Ref<ITriggerListener>> more;
    size_t count = 0;
    for (const Weak<ITriggerListener>& listener : told.Listeners()) {
        if (!listener) continue;
        if (count < kUsual) {
            usual[count] = listener;
        } else {
            more.emplace_back(listener);
        }
        ++count;
    }
    const auto tell = [&](const Ref<ITriggerListener>& listener) {
        if (listener) Guard("a trigger event", [&] { (listener.Get()->*event)(other); });
    };
    std::for_each(usual.begin(), usual.begin() + static_cast<std::ptrdiff_t>(Min(count, kUsual)), tell);
    std::ranges::for_each(more, tell);
}

/// What was found hears first, so that a target sees a projectile before that reacts to the hit. Each side is told
/// even if the other's handler has just put it or itself away.
void TellBoth(const Proxy& finder, const Proxy& found, Event event) {
    const Ref<Collider> finderCollider = finder.collider;
    const Ref<Collider> foundCollider = found.collider;
    Tell(found, finderCollider, event);
    if (foundCollider) Tell(finder, foundCollider, event);
}

/// Whether a listener of either side may care for their overlap; `finderListeners` are the finder's living ones. A
/// collider that has just gone counts as heard.
bool EitherHears(const Collider* finderCollider, const std::vector<const ITriggerListener*>& finderListeners,
                 const Proxy& found) {
    const Collider* foundCollider = found.collider.Get();
    if (!finderCollider || !foundCollider) return !finderListeners.empty() || found.HasTriggerListeners();
    return std::ranges::any_of(finderListeners,
                               [&](const ITriggerListener* listener) { return listener->HearsOf(*foundCollider); }) ||
           found.Hears(*finderCollider);
}

}  // namespace

void TriggerTracker::SetLayerRoles(LayerMask targets, LayerMask scenery) {
    targets_ = targets;
    scenery_ = scenery;
    ColliderIndex::Instance().SetLayerRoles(targets, scenery);
}

void TriggerTracker::Step() {
    FindAll();
    current_.clear();
    for (size_t index = 0; index < sweepCount_; ++index) {
        Sweep& sweep = sweeps_[index];
        for (Overlap& overlap : sweep.overlaps) {
            if (overlap.IsVoid() || (overlap.fraction > 0 && sweep.WasCutShort(*overlap.finder))) continue;
            const bool isOld = Contains(overlaps_, overlap.Key());
            const Overlap& kept = current_.emplace_back(std::move(overlap));
            TellBoth(*kept.finder, *kept.found,
                     isOld ? &ITriggerListener::OnTriggerStay : &ITriggerListener::OnTriggerEnter);
        }
        sweep.overlaps.clear();
    }

    std::ranges::sort(current_, {}, &Overlap::Key);
    std::swap(overlaps_, current_);
    for (const Overlap& overlap : current_) {
        if (!overlap.IsVoid() && !Contains(overlaps_, overlap.Key())) {
            TellBoth(*overlap.finder, *overlap.found, &ITriggerListener::OnTriggerExit);
        }
    }
    // The old overlaps let go of their colliders now rather than at the next step.
    current_.clear();
}

bool TriggerTracker::Sweep::WasCutShort(const Proxy& finder) const {
    return finder.entity->Position() != end || (wasSimulated && !(finder.body && finder.body->IsSimulated()));
}

bool TriggerTracker::IsMover(const Proxy& proxy) const {
    return !targets_.Contains(proxy.entity->Layer()) && proxy.body;
}

bool TriggerTracker::IsSentry(const Proxy& proxy) const {
    return proxy.isTrigger && !(targets_ | scenery_).Contains(proxy.entity->Layer()) && !proxy.body;
}

void TriggerTracker::FindAll() {
    sweepCount_ = 0;
    movers_.clear();
    nextRecall_ = 0;
    for (const std::shared_ptr<Proxy>& proxy : ColliderIndex::Instance().Active()) {
        const bool isMover = IsMover(*proxy);
        if (!(isMover || IsSentry(*proxy)) || !proxy->Refresh()) continue;
        if (isMover) movers_.push_back(proxy.get());
        if (sweepCount_ == sweeps_.size()) sweeps_.emplace_back();
        Sweep& sweep = sweeps_[sweepCount_];
        Find(*proxy, isMover ? LayerMask::All() : targets_, sweep, RecallOf(proxy->id));
        if (!sweep.overlaps.empty()) ++sweepCount_;
    }
    for (Proxy* mover : movers_) mover->sweepStart = mover->pose.position;
    // Those of finders that no longer look around go.
    if (nextRecall_ < recalls_.size() || hasUnasked_) {
        recalls_.resize(nextRecall_);
        std::erase_if(recalls_, [&](const Recall& recall) { return recall.step != step_; });
        hasUnasked_ = false;
    }
    ++step_;
}

TriggerTracker::Recall& TriggerTracker::RecallOf(Id finder) {
    // The active colliders come by rising id, and the recalls lie in the same order.
    while (nextRecall_ < recalls_.size() && recalls_[nextRecall_].id < finder) {
        hasUnasked_ = true;
        ++nextRecall_;
    }
    if (nextRecall_ == recalls_.size() || recalls_[nextRecall_].id != finder) {
        recalls_.insert(recalls_.begin() + static_cast<std::ptrdiff_t>(nextRecall_), Recall{.id = finder});
    }
    Recall& recall = recalls_[nextRecall_++];
    recall.step = step_;
    return recall;
}

void TriggerTracker::Find(Proxy& finder, LayerMask layers, Sweep& sweep, Recall& recall) const {
    sweep.end = finder.entity->Position();
    sweep.wasSimulated = finder.isSimulated;
    // Only the layers where either side may hear of the other are searched, and none when there is no such layer.
    Heeding heeding(finder);
    const LayerMask listened = heeding.Listened();
    layers = layers & (listened | ColliderIndex::Instance().Audible(heeding, layers & ~listened));
    if (layers == LayerMask()) return;
    const Vec3 travel = TravelOf(finder);
    const Pose start{finder.pose.position - travel, finder.pose.rotation};
    // Both places share the finder's rotation, whose axes the quick tests below read for every pair that is heard.
    std::optional<Placed> placedAtStart;
    Placed placedNow;
    const Collider* finderCollider = finder.collider.Get();
    // No game code runs until the search is over, so the living listeners stay alive through it.
    listening_.clear();
    for (const Weak<ITriggerListener>& listener : finder.Listeners()) {
        if (const ITriggerListener* alive = listener.Get()) listening_.push_back(alive);
    }
    heeding.ListenedBy(listening_);
    // A convex finder's own axes, which the quick test below holds every pair to, also let the index pass by the
    // parts of a group that lie off them, unposed, where its bounds leave much room around it, as a turned blade's do:
    // a ball's, a capsule's or an unturned box's would turn away next to nothing, and cost a test for each bone met.
    std::optional<Reaching> reaching;
    if (finder.shape->IsConvex() && finder.shape->IsLooseIn(finder.bounds.extents)) {
        placedAtStart = Placed::At(start);
        placedNow = {finder.pose.position, placedAtStart->axes};
        reaching = Reaching{finder.shape, start, *placedAtStart, travel};
    }
    // What lies in the finder's own group is related to it, and its overlaps with the finder are never tracked. The
    // memo's list stays as it is until the finder's next search, whatever the listeners asked below do.
    const bool isRecalled =
        ColliderIndex::Instance().Near({finder.bounds.center - travel, finder.bounds.extents, travel}, layers,
                                       finder.family.get(), recall.near, &heeding, reaching ? &*reaching : nullptr);
    const std::vector<Proxy*>& near = recall.near.Found();
    // Where the colliders found are the same and stand as they stood, the finder's own shape, place and travel decide
    // how each pair comes out again; where the finder stands as it stood, each pair whose other side does too.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    const bool stands = recall.shape == finder.shape && same(recall.pose.position, finder.pose.position) &&
                        same(recall.pose.rotation, finder.pose.rotation) && same(recall.travel, travel);
    if (!stands) {
        recall.shape = finder.shape;
        recall.pose = finder.pose;
        recall.travel = travel;
        recall.tested.assign(near.size(), {});
    } else if (!isRecalled) {
        // Both lists come by rising id, and only what was tested names its other side.
        kept_.assign(near.size(), {});
        size_t at = 0;
        for (size_t index = 0; index < near.size(); ++index) {
            const Proxy& other = *near[index];
            while (at < recall.tested.size() && recall.tested[at].other < other.id) ++at;
            if (at == recall.tested.size()) break;
            Tested& before = recall.tested[at];
            if (before.other == other.id && before.shapeBuilds == other.shapeBuilds &&
                same(before.pose.position, other.pose.position) && same(before.pose.rotation, other.pose.rotation)) {
                kept_[index] = before;
            }
        }
        std::swap(recall.tested, kept_);
    }
    std::vector<Overlap>& found = sweep.overlaps;
    for (size_t index = 0; index < near.size(); ++index) {
        Proxy* other = near[index];
        if (!(finder.isTrigger || other->isTrigger) || finder.IsRelatedTo(*other) || IsLeftToOther(finder, *other))
            continue;
        if (!EitherHears(finderCollider, listening_, *other)) continue;

        // An old overlap would touch at the start of any path, so it is judged by where the finder has got to.
        const std::pair<Id, Id> key = std::minmax(finder.id, other->id);
        const bool isOld = Contains(overlaps_, key);
        // A finder that does not travel is judged alike whatever the pair's age, so a pair that it has just met and
        // that stands as it stood keeps its outcome as it turns old.
        Tested& tested = recall.tested[index];
        if (tested.outcome == Tested::Outcome::Untested || (tested.wasOld != isOld && travel != Vec3())) {
            tested = {Tested::Outcome::Misses, isOld, 0, other->id, other->shapeBuilds, other->pose};
            const Pose& from = isOld ? finder.pose : start;
            if (!placedAtStart) {
                placedAtStart = Placed::At(start);
                placedNow = {finder.pose.position, placedAtStart->axes};
            }
            const Placed& placed = isOld ? placedNow : *placedAtStart;
            const Vec3 path = isOld ? Vec3() : travel;
            if (finder.shape->IsConvex() && !finder.shape->MayReach(placed, path, other->bounds)) continue;
            // What a still box holds wholly overlaps it from the start, and two still boxes whose axes show how they
            // lie need no sweep either; a still finder touches at the start or not at all.
            if (path != Vec3() || !finder.shape->Holds(placed, other->bounds)) {
                const std::optional<bool> touches =
                    path == Vec3() ? finder.shape->StillBoxTouches(placed, *other->shape, other->pose) : std::nullopt;
                if (touches) {
                    if (!*touches) continue;
                } else {
                    const auto touch = finder.shape->Sweep(from, path, *other->shape, other->pose);
                    if (!touch) continue;
                    tested.fraction = touch->fraction;
                }
            }
            tested.outcome = Tested::Outcome::Touches;
        }
        if (tested.outcome != Tested::Outcome::Touches) continue;
        const float fraction = tested.fraction;
        found.push_back({finder.Share(), other->Share(), fraction, key});
        // In path order, the earlier of equal fractions first: an insertion, as a finder meets only a few at once.
        for (size_t at = found.size() - 1; at > 0 && found[at - 1].fraction > found[at].fraction; --at) {
            std::swap(found[at - 1], found[at]);
        }
    }
}

/// Of two movers the faster finds the other, so that the meeting takes its place along the longer path.
bool TriggerTracker::IsLeftToOther(const Proxy& finder, const Proxy& other) const {
    return IsMover(other) &&
           std::pair(SqrLength(TravelOf(other)), other.id) > std::pair(SqrLength(TravelOf(finder)), finder.id);
}

bool TriggerTracker::Contains(const std::vector<Overlap>& sorted, const std::pair<Id, Id>& key) {
    return std::ranges::binary_search(sorted, key, {}, &Overlap::Key);
}

}  // namespace engine::physics
