#include "engine/physics/world/Proxy.h"

#include <algorithm>

#include "engine/physics/world/Along.h"
#include "engine/physics/world/ColliderIndex.h"

namespace engine::physics {
namespace {

/// Rounding must not make a turning entity rebuild its shape.
bool IsSameScale(Vec3 a, Vec3 b) {
    constexpr float kTolerance = 1e-4f;
    return SqrLength(a - b) <= SqrLength(a) * kTolerance * kTolerance;
}

/// Bounds computed from the bones' offsets leave this much room for shape margins and rounding.
constexpr float kReachRoom = 0.05f;

/// How far a trunk's offset may grow, in its parent's units, before the spans are summed again: a clip that bobs the
/// hips moves them by less at every frame.
constexpr float kTrunkAllowance = 0.1f;

float LargestScale(const Entity& entity) {
    const Vec3 scale = glm::abs(entity.LocalScale());
    return Max(scale.x, Max(scale.y, scale.z));
}

/// The product of the largest scales from `parent` up.
float SpreadFrom(Ref<Entity> parent) {
    float spread = 1;
    for (Ref<Entity> above = std::move(parent); above; above = above->Parent()) spread *= LargestScale(*above);
    return spread;
}

/// The same, for a group's sync. A crowd's groups stand under one parent, and no scale changes while the index catches
/// up, so each catching up works it out once for each parent in a row.
float SyncedSpreadFrom(Ref<Entity> parent) {
    static const Entity* lastParent = nullptr;
    static uint64_t lastCatchUp = 0;
    static float lastSpread = 1;
    const uint64_t catchUp = ColliderIndex::Instance().CatchUps();
    if (parent.Get() != lastParent || catchUp != lastCatchUp) {
        lastParent = parent.Get();
        lastCatchUp = catchUp;
        lastSpread = SpreadFrom(std::move(parent));
    }
    return lastSpread;
}

/// How far along any axis the collider's bounds may lie from its entity's origin, in the entity's own units, however
/// the entity is turned: its centre, the middle of its outline and half the diagonal of the outline's box, end to end.
float ReachOf(const Collider& collider) {
    const std::vector<Vec3> corners = collider.Outline();
    if (corners.empty()) return 0;
    Vec3 min = corners.front();
    Vec3 max = min;
    for (const Vec3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    const Vec3 middle = (min + max) / 2.0f;
    return Length(collider.Center()) + Distance(middle, collider.Center()) + Length(max - middle);
}

}  // namespace

IndexEntry::IndexEntry(Ref<Entity> watched, bool movesUntold) : entity(std::move(watched)), movesUntold_(movesUntold) {
    entity->AddWatcher(*this);
}

void IndexEntry::Retire() {
    retired_ = true;
    entity->RemoveWatcher(*this);
    ColliderIndex::Instance().Withdraw(*this);
}

void IndexEntry::SetBall(Vec3 center, float radius) {
    ball_ = {center, radius};
    if (packedAt_ >= 0) ColliderIndex::Instance().Repack(*this);
}

void IndexEntry::Enqueue() {
    if (!std::exchange(queued_, true)) ColliderIndex::Instance().Enqueue(shared_from_this());
}

void Proxy::Retire() {
    LeaveCluster();
    ColliderIndex::Instance().Uncount(*this);
    IndexEntry::Retire();
}

void Proxy::Reshape() {
    shape = nullptr;
    poseIsStale_ = true;
    OnAncestryChanged();
}

bool Proxy::Refresh() {
    if (std::exchange(poseIsStale_, false)) {
        const Vec3 scale = entity->WorldScale();
        if (!shape || !IsSameScale(scale, scale_)) {
            scale_ = scale;
            shape = collider->BuildShape(scale);
            ++shapeBuilds;
            center_ = collider->Center();
            shapeRotation_ = collider->ShapeRotation();
        }
        pose = {entity->TransformPoint(center_), glm::normalize(entity->Rotation() * shapeRotation_)};
        if (shape) bounds = shape->BoundsAt(pose);
    }
    return shape != nullptr;
}

bool Proxy::IsRelatedTo(const Proxy& other) const {
    return entity == other.entity || (body && body == other.body) || (family && family == other.family);
}

const std::vector<Weak<ITriggerListener>>& Proxy::GatherListeners(const Entity* distant) const {
    listenersKnown_ = true;
    listenedVersion_ = entity->TreeVersion();
    listenedDistant_ = distant;
    distantVersion_ = distant ? distant->TreeVersion() : 0;
    listeners_.clear();
    hearsAnything_ = false;
    hearings_.clear();
    listenedLayers_ = {};
    for (const Entity* owner : {static_cast<const Entity*>(entity.Get()), distant}) {
        if (!owner) continue;
        for (const Ref<Component>& component : owner->Components()) {
            auto* listener = dynamic_cast<ITriggerListener*>(component.Get());
            if (!listener) continue;
            listeners_.emplace_back(listener);
            const ITriggerListener::Hearing* hearing = listener->Heard();
            if (!hearing) {
                hearsAnything_ = true;
                listenedLayers_ = LayerMask::All();
            } else if (std::ranges::find(hearings_, hearing) == hearings_.end()) {
                hearings_.push_back(hearing);
                listenedLayers_ = listenedLayers_ | hearing->layers;
            }
        }
    }
    return listeners_;
}

List<Ref<ITriggerListener>> Proxy::TriggerListeners() const {
    List<Ref<ITriggerListener>> listeners;
    for (const Weak<ITriggerListener>& listener : Listeners()) {
        if (listener) listeners.Add(listener);
    }
    return listeners;
}

bool Proxy::Hears(const Collider& other) const {
    return std::ranges::any_of(Listeners(), [&](const Weak<ITriggerListener>& listener) {
        const ITriggerListener* alive = listener.Get();
        return alive && alive->HearsOf(other);
    });
}

bool Proxy::HasTriggerListeners() const {
    return std::ranges::any_of(Listeners(), [](const Weak<ITriggerListener>& listener) { return listener.Get(); });
}

void Proxy::OnPoseChanged() {
    poseIsStale_ = true;
    if (clusteredIn_) {
        clusteredIn_->NoteMove();
    } else {
        Enqueue();
    }
}

void Proxy::OnAncestryChanged() {
    linked_ = false;
    sweepStart.reset();
    Enqueue();
}

void Proxy::OnLayerChanged() {
    ColliderIndex::Instance().Classify(*this);
    ColliderIndex::Instance().Recount(*this);
    if (clusteredIn_) {
        clusteredIn_->Relayer();
    } else {
        Enqueue();
    }
}

void Proxy::OnOffsetChanged() {
    if (clusteredIn_ && shiftsFamily_) clusteredIn_->Shift();
}

void Proxy::Sync() {
    if (!std::exchange(linked_, true)) Link();
    if (!clusteredIn_ && Refresh()) {
        ColliderIndex::Instance().Place(*this, bounds, LayerMask::Of({entity->Layer()}));
    } else {
        ColliderIndex::Instance().Withdraw(*this);
    }
}

void Proxy::Collect(const SweptBox& path, LayerMask layers, const Reaching*, std::vector<Proxy*>& found) {
    if (layers.Contains(entity->Layer())) CollectIfMet(path, found);
}

void Proxy::CollectIfMet(const SweptBox& path, std::vector<Proxy*>& found) {
    if (Refresh() && path.Meets(bounds.center - bounds.extents, bounds.center + bounds.extents)) found.push_back(this);
}

void Proxy::OfferTo(const SweptBox&, const Approach&, LayerMask layers, std::vector<Offer>& offers) {
    // The walk tests the bounds once, as it measures where the path enters them.
    if (layers.Contains(entity->Layer()) && Refresh()) {
        offers.push_back({this, bounds.center - bounds.extents, bounds.center + bounds.extents, true});
    }
}

void Proxy::Link() {
    LeaveCluster();
    listenersKnown_ = false;
    isTrigger = collider->IsTrigger();
    reach_ = ReachOf(*collider);
    body = collider->Body();
    hasBody_ = static_cast<bool>(body);
    isSimulated = body && body->IsSimulated();
    // Its body's listeners are its own too.
    ColliderIndex::Instance().Recount(*this);
    const Ref<ColliderGroup> group = entity->GetInParents<ColliderGroup>();
    family = group ? group->cluster_ : nullptr;
    // What physics moves may end up anywhere.
    if (family && !isSimulated) {
        clusteredIn_ = family.get();
        clusteredIn_->Add(*this);
    }
    ColliderIndex::Instance().Classify(*this);
}

void Proxy::LeaveCluster() {
    if (Cluster* cluster = std::exchange(clusteredIn_, nullptr)) cluster->Remove(*this);
}

void Cluster::Add(Proxy& member) {
    ++membership_;
    members_.push_back(&member);
    scale_.reset();
    layersAreStale_ = true;
    Unwatch();
    Enqueue();
}

void Cluster::Remove(Proxy& member) {
    ++membership_;
    member.shiftsFamily_ = false;
    std::erase(members_, &member);
    layersAreStale_ = true;
    Unwatch();
}

void Cluster::Relayer() {
    ++membership_;
    NoteMove();
    layersAreStale_ = true;
    Enqueue();
}

bool Cluster::MayBeHeardBy(const ITriggerListener::Hearing& hearing) {
    const uint32_t tree = entity->TreeVersion();
    if (heardMembership_ != membership_ || heardTree_ != tree) {
        heardBy_.clear();
        heardMembership_ = membership_;
        heardTree_ = tree;
    }
    for (const auto& [kind, answer] : heardBy_) {
        if (kind == &hearing) return answer;
    }
    // One whose collider has just gone counts as heard.
    const bool answer = std::ranges::any_of(members_, [&](const Proxy* member) {
        const Collider* collider = member->collider.Get();
        return !collider ||
               (hearing.layers.Contains(member->entity->Layer()) && (!hearing.mayHear || hearing.mayHear(*collider)));
    });
    heardBy_.emplace_back(&hearing, answer);
    return answer;
}

void Cluster::Retire() {
    Unwatch();
    IndexEntry::Retire();
}

void Cluster::Sync() {
    NoteMove();
    const Vec3 scale = entity->WorldScale();
    if (!scale_ || !IsSameScale(scale, *scale_)) {
        scale_ = scale;
        anyPose_ = MeasureReach() + slack_ * Abs(scale.y);
    }
    if (std::exchange(layersAreStale_, false)) {
        layers_ = {};
        for (const Proxy* member : members_) layers_ = layers_ | LayerMask::Of({member->entity->Layer()});
    }
    // The root's moves leave the spans as they were, unless a scale above it or its own has changed with them. The
    // box in the index holds the ball that holds in any pose, so that it need not move when the spans change.
    if (spreadHolds_ && SyncedSpreadFrom(entity->Parent()) * LargestScale(*entity) != rootSpread_) LoseSpread();
    SetBall(entity->Position(), spreadHolds_ ? Min(ball_.radius, anyPose_) : anyPose_);
    // The trees are left alone while each of the group's leaves holds its box, as their own test would leave them.
    const Vec3 reach(anyPose_);
    if (layers_ != heldLayers_ || glm::any(glm::lessThan(ball_.center - reach, held_.min)) ||
        glm::any(glm::greaterThan(ball_.center + reach, held_.max))) {
        held_ = ColliderIndex::Instance().Place(*this, {ball_.center, reach}, layers_);
        heldLayers_ = layers_;
    }
}

void Cluster::BoneWatcher::OnOffsetChanged() {
    if (role_ == Role::Below) {
        cluster_.Shift();
        return;
    }
    // The trunk's own shifts, which a clip makes at every frame, leave the spans be while they stay within the
    // allowance; the others are rare.
    if (role_ == Role::Trunk) {
        if (!isHolding_) return;
        if (LargestScale(*bone_) == scale_ && (offset_ < 0 || Length(bone_->LocalPosition()) <= offset_)) return;
    }
    cluster_.LoseSpread();
}

/// The links are walked parents first, from the trunk, whose place the group's reaches have just read, and a link's
/// bone is posed only when `meets` its parent's ball.
template <class Meets, class Met>
void Cluster::EachMet(Meets meets, LayerMask layers, Met met) {
    if (std::exchange(belowIsStale_, false)) MeasureBelow();
    linksMet_.assign(links_.size(), false);
    linksMet_[trunk_] = meets(trunkAt_, below_[trunk_] + kReachRoom);
    if (!linksMet_[trunk_]) return;
    for (size_t index = trunk_ + 1; index < links_.size(); ++index) {
        const Link& link = links_[index];
        linksMet_[index] =
            linksMet_[link.parent] && below_[index] >= 0 && meets(link.bone->Position(), below_[index] + kReachRoom);
    }
    // The members' layers are known since the last sync, which comes before any search: where every one of them is
    // asked, no member's entity need be read for it. Asked once a member's link is met.
    std::optional<bool> asksAll;
    for (size_t index = 0; index < members_.size(); ++index) {
        const Hanging& hanging = hangings_[index];
        if (!linksMet_[hanging.link]) continue;
        Proxy& member = *members_[index];
        if (!asksAll) asksAll = (layers_ & ~layers) == LayerMask();
        if (!*asksAll && !layers.Contains(member.entity->Layer())) continue;
        const Vec3 bone = links_[hanging.link].bone->Position();
        const float reach = spans_[hanging.link].spread * hanging.reach + kReachRoom;
        if (meets(bone, reach)) met(member, bone, reach);
    }
}

void Cluster::Collect(const SweptBox& path, LayerMask layers, const Reaching* reaching, std::vector<Proxy*>& found) {
    if (!MayMeet(path)) return;
    if (links_.empty()) {
        for (Proxy* member : members_) member->Collect(path, layers, reaching, found);
        return;
    }
    // A member's bounds lie within the box around its own ball, and those of all that hang from a link within the box
    // around the link's ball, so a path that misses such a box meets none of them, and their bones are left unposed.
    // So does a shape on the path that lies apart from the ball along one of its own axes, as a thin blade turned
    // across the crowd does from most of what its box takes in. A travelling path measures the boxes by the factors of
    // its travel, worked out once for the group; each member whose box it may meet is held to its own test.
    std::optional<Along> along;
    if (path.travel != Vec3()) along.emplace(path);
    const auto meets = [&](Vec3 center, float reach) {
        const Vec3 min = center - Vec3(reach);
        const Vec3 max = center + Vec3(reach);
        return along ? along->MayMeet(min, max) : path.Meets(min, max);
    };
    // Each member met lies on one of the layers, so its entity is not read for that.
    const auto collect = [&](Proxy& member, Vec3, float) { member.CollectIfMet(path, found); };
    if (!reaching) return EachMet(meets, layers, collect);
    EachMet([&](Vec3 center, float reach) { return meets(center, reach) && reaching->MayReach(center, reach); }, layers,
            collect);
}

void Cluster::OfferTo(const SweptBox& path, const Approach& approach, LayerMask layers, std::vector<Offer>& offers) {
    if (!MayMeet(path)) return;
    if (links_.empty()) {
        for (Proxy* member : members_) member->OfferTo(path, approach, layers, offers);
        return;
    }
    // Whatever hangs from a link lies within the link's reach below of it, so a path that passes that ball by can
    // touch nothing there. A member whose own ball around its bone the path may meet is offered with the box around
    // that ball.
    const auto mayCome = [&](Vec3 center, float reach) { return approach.MayCome(center, reach); };
    EachMet(mayCome, layers, [&](Proxy& member, Vec3 bone, float reach) {
        offers.push_back({&member, bone - Vec3(reach), bone + Vec3(reach), false});
    });
}

/// A point of a member's shape lies no farther from a link above it than the member may lie from the trunk, less the
/// link's own distance from the trunk: the offsets in between add up to the difference.
void Cluster::MeasureBelow() {
    below_.assign(links_.size(), -1);
    for (const Hanging& hanging : hangings_) {
        for (int index = hanging.link;; index = links_[index].parent) {
            below_[index] = Max(below_[index], hanging.farthest - spans_[index].offset);
            if (index == trunk_) break;
        }
    }
}

bool Cluster::MayMeet(const SweptBox& path) {
    // The index has turned the path away if it passes the ball by, which reads none of the bones.
    if (!isLaidOut_) LayOut();
    if (!hasLinks_) return true;
    if (!spreadHolds_) {
        // The trunk lies no farther from the root than its links' offsets added up, and the members no farther from
        // the trunk than `farthest_`, so a path that passes the ball of both around the root by is turned away before
        // the trunk is posed, and so is every later one until the spans change, by the index. The box around that
        // ball is the cheaper test for a path that stands still, which may come nearer along its axes.
        Spread();
        spreadHolds_ = true;
        NoteMove();
        const float around = drift_ + farthest_ + kReachRoom;
        SetBallRadius(Min(anyPose_, around));
        if (!path.Meets(ball_.center - Vec3(around), ball_.center + Vec3(around)) ||
            !path.MayCome(ball_.center, ball_.radius)) {
            return false;
        }
    }
    if (!reachHolds_) {
        // Reading the trunk's pose makes its watcher hear of its next move.
        trunkAt_ = links_[trunk_].bone->Position();
        reachHolds_ = true;
    }
    const Vec3 reach(farthest_ + kReachRoom);
    return path.Meets(trunkAt_ - reach, trunkAt_ + reach);
}

/// A point of a bone's space lies no farther from the bone's parent than the bone's offset and the point's distance
/// times the bone's largest scale. Adding up the offsets from the trunk down bounds every member, and reading them
/// costs far less than posing each bone of the group. The bones below the trunk are read again only after one of them
/// has changed its offset or scale: turning them, which is what animation mostly does, leaves the sum as it was.
float Cluster::RootSpread() const { return SpreadFrom(entity->Parent()) * LargestScale(*entity); }

void Cluster::Spread() {
    // Above the trunk only the scales count, since the bounds are centred on the trunk. The root is the first link.
    bool isSame = !std::exchange(isShifted_, false);
    for (int index = 0; index <= trunk_; ++index) {
        const Link& link = links_[index];
        const Span span{0, link.parent < 0 ? RootSpread() : spans_[link.parent].spread * LargestScale(*link.bone)};
        isSame = isSame && span == spans_[index];
        spans_[index] = span;
    }
    rootSpread_ = spans_.front().spread;
    if (!isSame) {
        for (size_t index = trunk_ + 1; index < links_.size(); ++index) {
            const Link& link = links_[index];
            const Span& parent = spans_[link.parent];
            spans_[index] = {parent.offset + parent.spread * Length(link.bone->LocalPosition()),
                             parent.spread * LargestScale(*link.bone)};
        }
        belowIsStale_ = true;
        farthest_ = 0;
        for (Hanging& hanging : hangings_) {
            const Span& span = spans_[hanging.link];
            hanging.farthest = span.offset + span.spread * hanging.reach;
            farthest_ = Max(farthest_, hanging.farthest);
        }
    }
    // The trunk's own offset is given its allowance, which its watcher holds it to.
    const Entity& trunk = *links_[trunk_].bone;
    const float trunkOffset = trunk_ == 0 ? -1 : Length(trunk.LocalPosition()) + kTrunkAllowance;
    drift_ = 0;
    for (int index = 1; index <= trunk_; ++index) {
        const float offset = index == trunk_ ? trunkOffset : Length(links_[index].bone->LocalPosition());
        drift_ += spans_[links_[index].parent].spread * offset;
    }
    trunkWatcher_.Hold(trunk, trunkOffset, LargestScale(trunk));
}

void Cluster::LayOut() {
    Unwatch();
    isLaidOut_ = true;
    if (members_.empty()) return;
    Ref<Entity> trunk = members_.front()->entity;
    for (const Proxy* member : members_) {
        while (trunk && !member->entity->IsWithin(trunk)) trunk = trunk == entity ? nullptr : trunk->Parent();
    }
    if (!trunk || !trunk->IsWithin(entity)) return;
    trunk_ = Place(trunk);
    hangings_.clear();
    for (Proxy* member : members_) {
        const int placed = Place(member->entity);
        links_[placed].holdsMember = true;
        member->shiftsFamily_ = placed > trunk_;
        hangings_.push_back({placed, member->reach_});
    }
    links_[trunk_].bone->AddWatcher(trunkWatcher_);
    // The root's own moves reach the cluster itself.
    for (int index = 1; index < trunk_; ++index) links_[index].bone->AddWatcher(aboveWatcher_);
    for (int index = trunk_ + 1; index < static_cast<int>(links_.size()); ++index) {
        Link& link = links_[index];
        // A member's own collider tells of its bone's shifts.
        link.isWatched = !link.holdsMember;
        if (link.isWatched) link.bone->AddWatcher(shiftWatcher_);
    }
    spans_.assign(links_.size(), {});
    hasLinks_ = true;
}

void Cluster::Unwatch() {
    NoteMove();
    isLaidOut_ = false;
    hasLinks_ = false;
    reachHolds_ = false;
    LoseSpread();
    isShifted_ = true;
    belowIsStale_ = true;
    if (links_.empty()) return;
    links_[trunk_].bone->RemoveWatcher(trunkWatcher_);
    for (int index = 1; index < trunk_; ++index) links_[index].bone->RemoveWatcher(aboveWatcher_);
    for (const Link& link : links_) {
        if (link.isWatched) link.bone->RemoveWatcher(shiftWatcher_);
    }
    links_.clear();
}

/// Adds the links up to the bone that are missing, and gives the bone's.
int Cluster::Place(const Ref<Entity>& bone) {
    const auto placed = std::ranges::find(links_, bone, &Link::bone);
    if (placed != links_.end()) return static_cast<int>(placed - links_.begin());
    const int parent = bone == entity ? -1 : Place(bone->Parent());
    links_.push_back({bone, parent});
    return static_cast<int>(links_.size()) - 1;
}

/// The length of the longest chain of bones when it is stretched out.
float Cluster::MeasureReach() const {
    float longest = 0;
    for (Proxy* member : members_) {
        if (!member->Refresh()) continue;
        float length = Length(member->bounds.extents);
        Vec3 tip = member->bounds.center;
        for (Ref<Entity> bone = member->entity; bone; bone = bone == entity ? nullptr : bone->Parent()) {
            length += Distance(std::exchange(tip, bone->Position()), bone->Position());
        }
        longest = Max(longest, length);
    }
    return longest;
}

}  // namespace engine::physics
