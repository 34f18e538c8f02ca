#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/world/Proxy.h"

struct btDbvt;

namespace engine::physics {

/// Who may hear of one collider that looks around, as a search around it learns it: the layers that its own listeners
/// may hear of, and each kind of hearing's answer, asked once.
class Heeding {
public:
    explicit Heeding(const Proxy& finder);

    LayerMask Listened() const { return answers_.listened; }
    /// Those of its layers that its listeners hear of only through tests of the other collider's own components
    /// (`ITriggerListener::Hearing::readsOwnComponents`), where a group none of whose members such a test passes may be
    /// passed by.
    LayerMask Narrow() const { return answers_.narrow; }
    bool MayHear(const ITriggerListener::Hearing& hearing);
    /// Whether its listeners' narrow hearings may hear of a member of `group`.
    bool Hears(Cluster& group) const;
    /// The searcher's living listeners, which stay alive through the search; none are taken for done with anything.
    void ListenedBy(const std::vector<const ITriggerListener*>& listeners) { listeners_ = &listeners; }
    /// Whether every one of those listeners is done with the members of `group` (`ITriggerListener::IsDoneWith`).
    bool IsDoneWith(const Cluster& group) const;
    /// Whether any of those colliders has a listener that may hear of it.
    bool IsHeardBy(const Audience& audience);
    /// Whether that collider has, as the index last counted its listeners.
    bool IsHeardBy(const Proxy& proxy);

private:
    friend class ColliderIndex;

    /// What a search keeps of it to tell whether another around the same collider would be heeded alike.
    struct Answers {
        static constexpr size_t kKept = 8;

        LayerMask listened;
        LayerMask narrow;
        /// The kinds asked, and their answers, as far as there is room; the rest are asked again.
        std::array<std::pair<const ITriggerListener::Hearing*, bool>, kKept> asked{};
        size_t count = 0;
        bool isWhole = true;
    };

    const Collider* collider_;
    int layer_;
    /// Those of its listeners, as last gathered; current while no game code runs.
    const std::vector<const ITriggerListener::Hearing*>* hearings_;
    const std::vector<const ITriggerListener*>* listeners_ = nullptr;
    Answers answers_;
};

/// The enabled colliders in trees of boxes, one for each layer, so that a query walks only the layers that it asks for.
/// Entities report their moves, and the trees catch up at the next query.
class ColliderIndex {
public:
    static ColliderIndex& Instance();

    void Add(std::shared_ptr<Proxy> proxy);
    /// The layers whose colliders are only ever found: bodies of `targets` unless physics moves them, and triggers of
    /// `targets` and `scenery`.
    void SetLayerRoles(LayerMask targets, LayerMask scenery);
    /// Those that may have to look around or be moved by physics at a step (among them every collider whose body
    /// physics moves, every body outside the target layers and every trigger outside the target and scenery layers),
    /// by rising id, with their bodies and families current. The rest, which in a crowd is nearly all, are left out.
    const std::vector<std::shared_ptr<Proxy>>& Active();
    /// The colliders whose bounds the path meets, refreshed and by rising id, leaving out those that `except` stands
    /// for. Use them before any game code runs or the index is asked again.
    const std::vector<Proxy*>& Near(const SweptBox& path, LayerMask layers, const IndexEntry* except = nullptr,
                                    const Reaching* reaching = nullptr);

    /// What a search of `Near` found, kept by one who searches again and again, with what it depended on: the path,
    /// the count of changes of its layers' trees and the moves of each group whose leaf it reached.
    class NearMemo {
    public:
        /// By rising id, as `Near` gives them; current after each search through the memo.
        const std::vector<Proxy*>& Found() const { return found_; }

    private:
        friend class ColliderIndex;

        bool IsFor(const SweptBox& path, LayerMask layers, const IndexEntry* except, Heeding* heeding,
                   const Reaching* reaching) const;

        bool isKept_ = false;
        SweptBox path_;
        LayerMask layers_;
        const IndexEntry* except_ = nullptr;
        uint64_t changedAt_ = 0;
        /// A group reached, its moves, and its tree's version, which a search that passes groups by their members'
        /// components hangs on too.
        struct Reached {
            const Cluster* group = nullptr;
            uint64_t moves = 0;
            uint32_t tree = 0;
        };
        std::vector<Reached> groups_;
        /// Who might hear of the one who searched, where it was asked.
        bool isHeeded_ = false;
        Heeding::Answers heeded_;
        /// The shape on the path, if the search was given one.
        std::optional<Reaching> reaching_;
        std::vector<Proxy*> found_;
    };
    /// As `Near`, into `memo`. The same search asked again while no collider on its layers has come, gone or changed
    /// and no group that it reached has moved finds what it found before without walking the trees, and says so.
    /// Given `heeding`, it passes by each group on a layer that the searcher's listeners do not hear of, or hear of
    /// only narrowly and not of any of its members, whose members' listeners may not hear of the searcher. Given
    /// `reaching`, the shape on the path, it leaves out the members of groups that lie apart from that along one of its
    /// axes.
    bool Near(const SweptBox& path, LayerMask layers, const IndexEntry* except, NearMemo& memo,
              Heeding* heeding = nullptr, const Reaching* reaching = nullptr);

    struct Hit {
        Proxy* proxy = nullptr;
        Touch touch;
    };
    using Test = std::function<std::optional<Touch>(const Proxy&)>;
    /// The nearest collider along the path that `test` touches, the earliest enabled of those equally near. The index
    /// is walked nearest first, and the walk ends where nothing nearer can be left, so a long ray through a crowd costs
    /// what it passes before its first hit; the tree of a layer that holds nothing but groups is left unwalked, the
    /// groups' balls being tested in rows instead.
    std::optional<Hit> First(const SweptBox& path, LayerMask layers, const Test& test);
    /// Those of `layers` where some collider has a trigger listener that may hear of the one that `heeding` stands
    /// for, by what each kind of listener may hear of (`ITriggerListener::Heard`); its answer holds until game code
    /// runs.
    LayerMask Audible(Heeding& heeding, LayerMask layers);
    /// A count that moves whenever a collider on one of `layers` may have come, gone, moved, or changed its shape or
    /// its layer, and never comes back to an earlier value: what a query found on those layers holds while the count
    /// stays. A layer that holds a group's members moves at every asking, since the group's bones move untold.
    uint64_t Changes(LayerMask layers);

    // For the entries.
    /// Tells the index that what makes the collider active may have changed.
    void Classify(Proxy& proxy);
    void Enqueue(std::shared_ptr<IndexEntry> entry) { queue_.push_back(std::move(entry)); }
    /// Under each of `layers`, and no other. Gives the box that each of the entry's leaves now holds: placing it
    /// again under the same layers within that box would change nothing.
    IndexEntry::Held Place(IndexEntry& entry, const SweptBox& bounds, LayerMask layers);
    void Withdraw(IndexEntry& entry);
    /// The group's ball has changed.
    void Repack(const IndexEntry& group);
    /// Moves at each catching up that syncs anything; no game code runs within one.
    uint64_t CatchUps() const { return catchUps_; }
    /// Counts the proxy's listeners again at the next catching up, as its listeners or its layer may have changed.
    void Recount(Proxy& proxy);
    void Uncount(Proxy& proxy);
    // For the listeners, which tell the index when they are made and go.
    static void Welcome(ITriggerListener& listener);
    static void Forget(ITriggerListener& listener);

private:
    ColliderIndex();
    ~ColliderIndex();

    void CatchUp();
    /// Counts again the colliders with which the listeners made since the last catching up now listen.
    void PlaceNewcomers();
    void Count(Proxy& proxy);
    /// Takes a leaf out of a layer's tree.
    void Remove(int layer, btDbvtNode* leaf);
    void MarkChanged(int layer) { lastChanged_ = changedAt_[layer] = ++changes_; }
    /// The last change of any of the layers' trees, moves untold apart.
    uint64_t ChangedAt(LayerMask layers) const;
    bool IsActive(const Proxy& proxy) const;
    /// Meets each entry of the tree whose box the path meets.
    void Gather(const btDbvtNode& node, const SweptBox& path, int layer);
    /// Adds the entry to what `Near` met, or the layer to its layers if it was met in another tree.
    void Meet(IndexEntry& entry, int layer);
    /// Keeps the group among the packed balls while it has leaves, and the layers that hold only groups.
    void Pack(IndexEntry& group);
    void Unpack(IndexEntry& group);
    void CountLeaf(int layer, const IndexEntry& entry, int change);
    /// Calls `met(at)` for each packed group whose ball the path of `approach` may come near, by its place, in no
    /// order.
    template <class Met>
    void EachPackedMet(const Approach& approach, Met met) const;

    struct Ahead;

    std::array<std::unique_ptr<btDbvt>, Layers::kCount> trees_;
    /// The layers whose trees hold anything, so that a ray asking for all layers starts from those alone.
    LayerMask filled_;
    /// Moves at every change of any layer; each layer keeps its value at its own last change.
    uint64_t changes_ = 0;
    std::array<uint64_t, Layers::kCount> changedAt_{};
    /// The latest of those.
    uint64_t lastChanged_ = 0;
    /// How many leaves of entries whose colliders move untold each tree holds, and the layers where there are any.
    std::array<int, Layers::kCount> untoldLeaves_{};
    LayerMask untold_;
    /// How many leaves each tree holds, and the layers whose trees hold groups alone.
    std::array<int, Layers::kCount> leaves_{};
    LayerMask groupsOnly_;
    /// The balls of the groups that have leaves, each coordinate in a row of its own, so that a ray tests them four at
    /// a time rather than walking the trees of the layers that hold nothing else: there the leaves' boxes, each of
    /// which holds its group in any pose, overlap across a crowd, and a ray through it reaches most of the trees'
    /// parts.
    struct Packed {
        std::vector<float> x;
        std::vector<float> y;
        std::vector<float> z;
        std::vector<float> radius;
        std::vector<IndexEntry*> groups;
        /// A group's layer and leaf where it has only one, as nearly every group does, so that a ray that may meet it
        /// reads neither the group nor its list of leaves; no leaf where it has more.
        std::vector<std::pair<int, btDbvtNode*>> soleLeaf;
    };
    Packed packed_;
    std::vector<std::shared_ptr<Proxy>> proxies_;
    /// How many proxies there were when the retired ones were last let go.
    size_t keptProxies_ = 0;
    LayerMask targets_;
    LayerMask scenery_;
    /// By rising id; some may have become inactive or retired since.
    std::vector<std::shared_ptr<Proxy>> active_;
    /// Those that have become active since `active_` was last read.
    std::vector<std::shared_ptr<Proxy>> activated_;
    std::vector<std::shared_ptr<IndexEntry>> queue_;
    uint64_t catchUps_ = 0;
    /// Those of each layer's colliders, as last counted.
    std::array<Audience, Layers::kCount> audiences_;
    /// The layers where some collider has a listener that may hear of anything, and where some has a narrower one.
    LayerMask hearAnything_;
    LayerMask hearNarrowly_;
    std::vector<std::shared_ptr<Proxy>> recounts_;
    /// Counts the searches of `Near`.
    uint64_t search_ = 0;
    // Kept for their room.
    /// What `Near` met.
    std::vector<std::pair<IndexEntry*, LayerMask>> met_;
    /// What `Near` found.
    std::vector<Proxy*> found_;
    /// Where a search through a memo notes the groups whose leaves it reaches, with their moves.
    std::vector<NearMemo::Reached>* reachedGroups_ = nullptr;
    /// Who may hear of the one who searches, while a search passes by the groups that would not.
    Heeding* heeding_ = nullptr;
    /// What a group met by `First` offered.
    std::vector<Offer> offers_;
    /// The heap of `First`.
    std::vector<Ahead> ahead_;
};

}  // namespace engine::physics
