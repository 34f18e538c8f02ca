#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/world/Shape.h"

struct btDbvtNode;

namespace engine::physics {

/// A collider that a path may meet, offered to a walk that measures how far along the path each begins: a box that
/// holds its bounds, and whether that box is its own bounds, brought up to date. A box that merely holds them lets the
/// walk leave the collider unposed when the box begins beyond the nearest touch that it has found.
struct Offer {
    Proxy* proxy = nullptr;
    Vec3 min;
    Vec3 max;
    bool isOwn = false;
};

/// Of some colliders, how many have a trigger listener that may hear of anything, and of each narrower kind of
/// hearing how many have a listener of that kind.
struct Audience {
    using Hearing = ITriggerListener::Hearing;

    int anything = 0;
    std::vector<std::pair<const Hearing*, int>> narrower;

    void Add(bool hearsAnything, const std::vector<const Hearing*>& hearings);
    void Remove(bool hearsAnything, const std::vector<const Hearing*>& hearings);
};

/// Something that the collider index keeps in step with an entity, from its creation until `Retire`.
class IndexEntry : public PoseWatcher, public std::enable_shared_from_this<IndexEntry> {
public:
    /// Holds what the entry stands for wherever that lies until the entry is synced again, so that a walk of the index
    /// can pass the entry by without asking it. Boundless unless the entry keeps one.
    struct Ball {
        Vec3 center;
        float radius = kInfinity;
    };
    /// The corners of a box that its leaves in the index hold.
    struct Held {
        Vec3 min;
        Vec3 max;
    };

    const Ref<Entity> entity;

    virtual void Retire();
    bool IsRetired() const { return retired_; }
    /// False only if the path surely passes its ball by; the index asks this before it asks the entry anything else.
    bool MayBeMetBy(const SweptBox& path) const {
        return ball_.radius == kInfinity || path.MayCome(ball_.center, ball_.radius);
    }
    /// The same, for the path of `approach`.
    bool MayBeMetBy(const Approach& approach) const {
        return ball_.radius == kInfinity || approach.MayCome(ball_.center, ball_.radius);
    }

protected:
    explicit IndexEntry(Ref<Entity> watched, bool movesUntold = false);

    /// Asks for a call of Sync before the next query.
    void Enqueue();
    /// Every change of the ball comes through here, so that the index's packed copy of a group's follows it.
    void SetBall(Vec3 center, float radius);
    void SetBallRadius(float radius) { SetBall(ball_.center, radius); }

    // A walk of the index reads the ball and the mark of the last search, which share a line with the header.
    Ball ball_;

private:
    friend class ColliderIndex;

    virtual void Sync() = 0;
    // The index calls these only for a path that may meet its ball.
    /// Adds the colliders that it stands for and whose own bounds the path meets. Given the shape on the path, it may
    /// leave out what that surely cannot reach.
    virtual void Collect(const SweptBox& path, LayerMask layers, const Reaching* reaching,
                         std::vector<Proxy*>& found) = 0;
    /// Offers the colliders that it stands for and that the path, whose `approach` is given, may meet.
    virtual void OfferTo(const SweptBox& path, const Approach& approach, LayerMask layers,
                         std::vector<Offer>& offers) = 0;

    /// The last search of the index that met it, and its place among what that search met.
    uint64_t metIn_ = 0;
    uint32_t metAt_ = 0;
    /// Its place among the groups' balls that the index packs for rays; -1 while it has none.
    int32_t packedAt_ = -1;
    bool queued_ = false;
    bool retired_ = false;
    /// Whether the colliders that it stands for may move without its hearing of it, as a group's bones do.
    const bool movesUntold_;
    /// Its leaf in the tree of each layer that it is indexed under.
    std::vector<std::pair<int, btDbvtNode*>> leaves_;
};

/// An enabled collider as the physics world sees it.
class Proxy final : public IndexEntry {
public:
    const Id id = NextId();
    const Weak<Collider> collider;

    // Current whenever the index is.
    bool isTrigger = false;
    bool isSimulated = false;
    Weak<Rigidbody> body;
    /// Of the collider group above it.
    std::shared_ptr<Cluster> family;

    // Current after Refresh.
    Shape::Pointer shape;
    /// Moves whenever the shape is built anew.
    uint32_t shapeBuilds = 0;
    Pose pose;
    SweptBox bounds;

    /// Where this step's sweep begins.
    std::optional<Vec3> sweepStart;

    explicit Proxy(Collider& mirrored) : IndexEntry(mirrored.entity), collider(&mirrored) {}

    /// The collider's while it is enabled.
    static Proxy* Of(const Collider& collider) { return collider.proxy_.get(); }

    void Retire() override;
    void Reshape();
    /// False when the collider has no shape.
    bool Refresh();
    bool IsRelatedTo(const Proxy& other) const;
    std::shared_ptr<Proxy> Share() { return std::static_pointer_cast<Proxy>(shared_from_this()); }

    /// The trigger listeners among the components of its entity and of its body's, in that order.
    List<Ref<ITriggerListener>> TriggerListeners() const;
    /// Whether one of those hears of overlaps with `other`.
    bool Hears(const Collider& other) const;
    bool HasTriggerListeners() const;
    /// The trigger listeners as last gathered, gathered again whenever the components that they came from have changed;
    /// some may have gone since.
    const std::vector<Weak<ITriggerListener>>& Listeners() const {
        const Entity* distant = HasDistantBody() ? body->entity.Get() : nullptr;
        if (listenersKnown_ && listenedVersion_ == entity->TreeVersion() && listenedDistant_ == distant &&
            (!distant || distantVersion_ == distant->TreeVersion())) {
            return listeners_;
        }
        return GatherListeners(distant);
    }

    /// The layers that those may hear of: none without a listener.
    LayerMask ListenedLayers() const {
        Listeners();
        return listenedLayers_;
    }

    /// Calls `tell(Listener&)` on each of those, as an error boundary.
    template <class Listener, class Call>
    void Tell(std::string_view what, Call tell) const {
        List<Ref<Listener>> listeners = entity->GetAll<Listener>();
        if (HasDistantBody()) listeners.AddAll(body->entity->GetAll<Listener>());
        for (const Ref<Listener>& listener : listeners) {
            if (listener) Guard(what, [&] { tell(*listener); });
        }
    }

private:
    friend class Cluster;
    friend class ColliderIndex;
    friend class Heeding;

    void OnPoseChanged() override;
    void OnAncestryChanged() override;
    void OnLayerChanged() override;
    void OnOffsetChanged() override;
    void Sync() override;
    void Collect(const SweptBox& path, LayerMask layers, const Reaching* reaching, std::vector<Proxy*>& found) override;
    void OfferTo(const SweptBox& path, const Approach& approach, LayerMask layers, std::vector<Offer>& offers) override;
    /// Adds it if the path meets its own bounds, as `Collect` does for a collider already known to lie on its layers.
    void CollectIfMet(const SweptBox& path, std::vector<Proxy*>& found);

    void Link();
    void LeaveCluster();
    const std::vector<Weak<ITriggerListener>>& GatherListeners(const Entity* distant) const;
    bool HasDistantBody() const { return body && body->entity != entity; }

    Vec3 scale_;
    /// The collider's, as they were when the shape was built: a change of either builds it again.
    Vec3 center_;
    Quat shapeRotation_;
    /// How far its bounds may reach from its entity's origin in any pose, in the units of the entity's own space.
    float reach_ = 0;
    /// Whether it had a body when last linked; kept by the index.
    bool hasBody_ = false;
    bool isActive_ = false;
    bool poseIsStale_ = true;
    bool linked_ = false;
    /// Whether its entity lies below the cluster's trunk, so that its offset counts towards the cluster's reach.
    bool shiftsFamily_ = false;
    /// The tree versions of its entity and of its distant body's, and that body's entity, when the listeners were
    /// gathered: a component that joins or leaves either moves its version. Unknown until the first gathering and
    /// after each link, which may find another body.
    mutable bool listenersKnown_ = false;
    mutable uint32_t listenedVersion_ = 0;
    /// Its family's cluster while that stands for it in the index, which hears of each move of its bone: in the line
    /// of `poseIsStale_`, which such a move writes.
    Cluster* clusteredIn_ = nullptr;
    mutable uint32_t distantVersion_ = 0;
    mutable const Entity* listenedDistant_ = nullptr;
    mutable std::vector<Weak<ITriggerListener>> listeners_;
    /// What the listeners may hear of, as gathered with them: whether one may hear of anything, the narrower
    /// hearings of the rest, each once, and all the layers that they may hear of.
    mutable bool hearsAnything_ = false;
    mutable std::vector<const ITriggerListener::Hearing*> hearings_;
    mutable LayerMask listenedLayers_;
    /// What the index counts of it among those who may hear, and where, and the group that counts it too; -1 while it
    /// counts nothing.
    int countedAt_ = -1;
    std::shared_ptr<Cluster> countedIn_;
    bool countedAnything_ = false;
    std::vector<const ITriggerListener::Hearing*> counted_;
    /// Whether the index is to count it again at its next catching up.
    bool isRecountDue_ = false;
};

/// The colliders of a group, indexed as one sphere that holds them in any pose. A path that meets the sphere brings
/// a member up to date only if it also meets the box that the bones' present offsets allow that member.
class Cluster final : public IndexEntry {
public:
    Cluster(Ref<Entity> root, float slack) : IndexEntry(std::move(root), true), slack_(slack) {}
    ~Cluster() override { Unwatch(); }

    void Retire() override;
    void Add(Proxy& member);
    void Remove(Proxy& member);
    /// A member moved to another layer.
    void Relayer();
    /// A bone below the trunk changed its offset or scale.
    void Shift() {
        isShifted_ = true;
        reachHolds_ = false;
        LoseSpread();
    }
    /// A count that moves whenever what a search of the group would find, or whether its ball turns the search away,
    /// may have changed: its root, trunk or a bone below that a search read has moved, or the spans, the layout,
    /// the members or their layers have changed. It never comes back to an earlier value.
    uint64_t Moves() const { return moves_; }
    /// Something that the count stands for happened: a member's bone moved, say.
    void NoteMove() { ++moves_; }
    /// The listeners of its members, as the index counts them; a change moves the count of moves.
    const Audience& Listening() const { return listening_; }
    /// Whether `hearing`, one that reads only its colliders' own components, may hear of any member, as its layers
    /// and its test answer. Kept for each kind until an entity or a component joins or leaves the root's tree or a
    /// member comes, goes or changes its layer; each of those moves the count of moves too, or the tree's version.
    bool MayBeHeardBy(const ITriggerListener::Hearing& hearing);

private:
    friend class ColliderIndex;

    /// Tells the cluster of the moves that its reaches depend on and that no member hears of: the trunk's, the shifts
    /// of the bones on the way down to it, and those of the bones below it that hold no member.
    class BoneWatcher final : public PoseWatcher {
    public:
        enum class Role { Trunk, Above, Below };

        BoneWatcher(Cluster& cluster, Role role) : cluster_(cluster), role_(role) {}

        /// For the trunk's: the spans hold until the trunk's largest scale changes or its offset grows beyond
        /// `offset`, which stands for none if the trunk is the root. Kept here, as the trunk's every shift reads it.
        void Hold(const Entity& trunk, float offset, float scale) {
            bone_ = &trunk;
            offset_ = offset;
            scale_ = scale;
            isHolding_ = true;
        }
        void Release() { isHolding_ = false; }

    private:
        void OnPoseChanged() override {
            // The bones above the trunk are read only through it.
            if (role_ == Role::Above) return;
            if (role_ == Role::Trunk) cluster_.reachHolds_ = false;
            cluster_.NoteMove();
        }
        void OnOffsetChanged() override;

        Cluster& cluster_;
        Role role_;
        bool isHolding_ = false;
        float offset_ = 0;
        float scale_ = 0;
        const Entity* bone_ = nullptr;
    };

    void OnPoseChanged() override { Enqueue(); }
    void Sync() override;
    void Collect(const SweptBox& path, LayerMask layers, const Reaching* reaching, std::vector<Proxy*>& found) override;
    void OfferTo(const SweptBox& path, const Approach& approach, LayerMask layers, std::vector<Offer>& offers) override;
    /// Calls `met(member, bone, reach)` for each member on `layers` whose own ball, `reach` around its `bone`, the path
    /// `meets(center, reach)`, as does the ball of each link above it up to the trunk.
    template <class Meets, class Met>
    void EachMet(Meets meets, LayerMask layers, Met met);
    void MeasureBelow();
    /// The ball that the spans gave no longer holds the members.
    void LoseSpread() {
        NoteMove();
        spreadHolds_ = false;
        SetBallRadius(anyPose_);
        trunkWatcher_.Release();
    }
    /// The largest scale of the root's space, the product of its own and those above it.
    float RootSpread() const;

    /// An entity on the way from the root to a member.
    struct Link {
        Ref<Entity> bone;
        /// The index of its parent's link; -1 for the root.
        int parent = -1;
        /// Whether a member hangs from it.
        bool holdsMember = false;
        /// Whether the shift watcher watches it.
        bool isWatched = false;
    };
    /// How far from the trunk a point of a link's space may lie: `offset` plus `spread` times its distance there.
    struct Span {
        float offset = 0;
        float spread = 1;

        bool operator==(const Span&) const = default;
    };

    /// Where a member hangs: its link, its own reach, and how far from the trunk it may lie for spans as they are.
    struct Hanging {
        int link = 0;
        float reach = 0;
        float farthest = 0;
    };

    float MeasureReach() const;
    /// Whether the path meets the box that the bones' present offsets allow the members around `trunkAt_`, which holds
    /// until the trunk moves or a bone below it changes its offset or scale, so every search that meets the group in
    /// the meantime shares it.
    bool MayMeet(const SweptBox& path);
    /// Brings the spans, `farthest_` and `drift_` up to date, without posing any bone.
    void Spread();
    void LayOut();
    int Place(const Ref<Entity>& bone);
    /// Forgets the layout and stops watching its bones.
    void Unwatch();

    // What a search that meets the ball reads comes first, in the line after the ball's: whether the members could be
    // laid out, the marks of what holds, where the trunk is and how far the members may lie from it.
    bool isLaidOut_ = false;
    /// Whether the members could be laid out along `links_`.
    bool hasLinks_ = false;
    /// Whether `trunkAt_` still holds.
    bool reachHolds_ = false;
    /// Whether the spans, `farthest_` and `drift_` still hold: until a scale above the root or its own changes, a bone
    /// on the way down to the trunk or below it changes its offset or scale, or the trunk's offset grows beyond what
    /// `drift_` allows, none of which needs the trunk's pose to be heard of. While they hold, `ball_` is the ball that
    /// they give around the root, if that is the smaller, as the root moves.
    bool spreadHolds_ = false;
    /// Whether an offset or scale below the trunk changed since the spans were last worked out.
    bool isShifted_ = true;
    bool layersAreStale_ = true;
    uint64_t moves_ = 0;
    /// Where the trunk was when last read; the members lie within `farthest_` of it.
    Vec3 trunkAt_;
    /// How far the members may lie from the trunk, for spans as they are.
    float farthest_ = 0;

    // What a sync reads besides lies in the next line, since every group that walks is synced at every frame.
    /// The radius of the ball that holds the members in any pose that the slack allows, which the group's box in the
    /// index holds.
    float anyPose_ = kInfinity;
    /// The root's spread as the spans were last worked out, the first of them.
    float rootSpread_ = 1;
    /// Those of the members.
    LayerMask layers_;
    LayerMask heldLayers_;
    /// The root's scale when the reach was measured.
    std::optional<Vec3> scale_;
    /// What each of its leaves in the index holds, under `heldLayers_`; nothing before it is first placed.
    Held held_{Vec3(kInfinity), Vec3(-kInfinity)};

    /// How far the trunk may lie from the root, for spans as they are and the trunk's offset within its allowance.
    float drift_ = 0;
    int trunk_ = 0;
    float slack_;
    Audience listening_;
    /// Moves whenever a member comes, goes or changes its layer.
    uint32_t membership_ = 1;
    /// The answers of `MayBeHeardBy`, for the membership and the root's tree version that they were given for.
    std::vector<std::pair<const ITriggerListener::Hearing*, bool>> heardBy_;
    uint32_t heardMembership_ = 0;
    uint32_t heardTree_ = 0;
    std::vector<Proxy*> members_;
    /// Parents first, starting with the way from the root to the trunk, the deepest entity that holds every member.
    /// Empty when they could not be laid out.
    std::vector<Link> links_;
    /// One for each link, as the spans were last worked out.
    std::vector<Span> spans_;
    /// Those of each member, in the order of `members_`.
    std::vector<Hanging> hangings_;
    /// For each link, how far from it the members that hang from it or below it may lie, for spans as they are; less
    /// than 0 for a link with none. Worked out again by the first ray or sweep after the spans have changed.
    std::vector<float> below_;
    bool belowIsStale_ = true;
    /// Whether a ray or a sweep may meet what hangs from each link, kept for its room.
    std::vector<char> linksMet_;
    BoneWatcher trunkWatcher_{*this, BoneWatcher::Role::Trunk};
    BoneWatcher aboveWatcher_{*this, BoneWatcher::Role::Above};
    BoneWatcher shiftWatcher_{*this, BoneWatcher::Role::Below};
};

}  // namespace engine::physics
