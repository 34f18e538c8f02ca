#include "engine/physics/world/ColliderIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ranges>
#include <span>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAlignedAllocator.h>

#include "engine/physics/world/Along.h"
#include "engine/physics/world/Conversions.h"

namespace engine::physics {
namespace {

/// Something that has moved gets this much room, so that its next small moves leave the tree alone.
constexpr float kLeeway = 0.5f;

/// A shape's touch may come this much ahead of where the path enters its bounds, through rounding alone.
constexpr float kRounding = 0.01f;

/// How many parts of a tree its walk keeps in hand before it calls itself for the deeper ones.
constexpr size_t kDeepestTree = 64;

// The corners of a part of a tree, read in place, since a walk reads them for every part that it looks at.
Vec3 MinOf(const btDbvtVolume& volume) { return {volume.Mins().x(), volume.Mins().y(), volume.Mins().z()}; }
Vec3 MaxOf(const btDbvtVolume& volume) { return {volume.Maxs().x(), volume.Maxs().y(), volume.Maxs().z()}; }

/// Whether a path that stands still meets a part of a tree, as `SweptBox::Meets` tells for its corners.
bool StillMeets(const SweptBox& path, const btDbvtVolume& volume) {
#if defined(__SSE2__)
    // The fourth lanes of the corners, which the library keeps for itself, are cleared, and so meet.
    const __m128 xyz = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
    const __m128 center = _mm_setr_ps(path.center.x, path.center.y, path.center.z, 0);
    const __m128 extents = _mm_setr_ps(path.extents.x, path.extents.y, path.extents.z, 0);
    const __m128 low = _mm_sub_ps(_mm_and_ps(_mm_loadu_ps(volume.Mins().m_floats), xyz), extents);
    const __m128 high = _mm_add_ps(_mm_and_ps(_mm_loadu_ps(volume.Maxs().m_floats), xyz), extents);
    return _mm_movemask_ps(_mm_or_ps(_mm_cmplt_ps(center, low), _mm_cmpgt_ps(center, high))) == 0;
#else
    return path.Meets(MinOf(volume), MaxOf(volume));
#endif
}

/// The parts of the trees, which every walk reads, start a cache line each, where the library's 16 bytes left three in
/// four of them across two lines. Every block, of whatever size, keeps the start of its allocation just in front of it,
/// as the library's own allocation does, so that the blocks that it made before are freed as before.
void* AllocateForLibrary(size_t size, int alignment) {
    constexpr int kCacheLine = 64;
    if (size == sizeof(btDbvtNode)) alignment = Max(alignment, kCacheLine);
    char* const start = static_cast<char*>(std::malloc(size + sizeof(void*) + static_cast<size_t>(alignment) - 1));
    if (!start) return nullptr;
    void* const block = btAlignPointer(start + sizeof(void*), static_cast<size_t>(alignment));
    static_cast<void**>(block)[-1] = start;
    return block;
}

void FreeForLibrary(void* block) {
    if (block) std::free(static_cast<void**>(block)[-1]);
}

/// Set as the program starts, before any thread that loads content may ask the library for memory.
const bool allocatesForLibrary = [] {
    btAlignedAllocSetCustomAligned(AllocateForLibrary, FreeForLibrary);
    return true;
}();

// A walk's heap of what lies ahead, the nearest at the front, sifted in place: a ray through a crowd takes some sixty
// parts in and out of it.
template <class Part>
void PushNearest(std::vector<Part>& heap, const Part& part) {
    heap.push_back(part);
    size_t hole = heap.size() - 1;
    while (hole > 0) {
        const size_t parent = (hole - 1) / 2;
        if (!(part.distance < heap[parent].distance)) break;
        heap[hole] = heap[parent];
        hole = parent;
    }
    heap[hole] = part;
}

template <class Part>
Part PopNearest(std::vector<Part>& heap) {
    const Part nearest = heap.front();
    const Part last = heap.back();
    heap.pop_back();
    const size_t count = heap.size();
    if (count == 0) return nearest;
    size_t hole = 0;
    for (size_t child = 1; child < count; child = 2 * hole + 1) {
        if (child + 1 < count && heap[child + 1].distance < heap[child].distance) ++child;
        if (!(heap[child].distance < last.distance)) break;
        heap[hole] = heap[child];
        hole = child;
    }
    heap[hole] = last;
    return nearest;
}

/// Calls `visit(layer)` for each layer of the mask.
template <class Visit>
void EachLayer(LayerMask layers, Visit visit) {
    for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

/// The listeners made since the index last placed them, waiting for it to learn where they listen; made by the first
/// and never destroyed, as listeners may outlive any other static. Every query reads it.
constinit std::vector<ITriggerListener*>* newcomers = nullptr;

}  // namespace

/// A part of the index, or one collider, and how far along the path it begins.
struct ColliderIndex::Ahead {
    float distance = 0;
    /// The layer of the node's tree.
    int layer = 0;
    const btDbvtNode* node = nullptr;
    Proxy* proxy = nullptr;
};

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

const std::vector<Proxy*>& ColliderIndex::Near(const SweptBox& path, LayerMask layers, const IndexEntry* except,
                                               const Reaching* reaching) {
    CatchUp();
    met_.clear();
    ++search_;
    EachLayer(layers & filled_, [&](int layer) { Gather(*trees_[layer]->m_root, path, layer); });
    found_.clear();
    for (const auto& [entry, met] : met_) {
        if (entry != except) entry->Collect(path, met, reaching, found_);
    }
    std::ranges::sort(found_, {}, &Proxy::id);
    return found_;
}

bool ColliderIndex::NearMemo::IsFor(const SweptBox& path, LayerMask layers, const IndexEntry* except, Heeding* heeding,
                                    const Reaching* reaching) const {
    // To the bit, as a search that differs by any rounding may find otherwise.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    if (!isKept_ || layers != layers_ || except != except_ || !same(path.center, path_.center) ||
        !same(path.extents, path_.extents) || !same(path.travel, path_.travel)) {
        return false;
    }
    if (reaching_.has_value() != (reaching != nullptr)) return false;
    if (reaching &&
        (reaching->shape != reaching_->shape || !same(reaching->from.position, reaching_->from.position) ||
         !same(reaching->from.rotation, reaching_->from.rotation) || !same(reaching->travel, reaching_->travel))) {
        return false;
    }
    // The groups that it passed by, or not, by who might hear of the searcher, are passed by alike.
    if (isHeeded_ != (heeding != nullptr)) return false;
    if (!heeding) return true;
    if (!heeded_.isWhole || heeding->Listened() != heeded_.listened || heeding->Narrow() != heeded_.narrow)
        return false;
    for (size_t index = 0; index < heeded_.count; ++index) {
        const auto& [hearing, answer] = heeded_.asked[index];
        if (heeding->MayHear(*hearing) != answer) return false;
    }
    return true;
}

bool ColliderIndex::Near(const SweptBox& path, LayerMask layers, const IndexEntry* except, NearMemo& memo,
                         Heeding* heeding, const Reaching* reaching) {
    CatchUp();
    // A group's leaves hold it in any pose, and nothing that the search reads of a group changes without a move that
    // it counts, its members' listeners too, so a group that the search never reached cannot come into its answer
    // while the trees stay. Where it passed groups by their members' components, their trees must stay too.
    const bool readsTrees = heeding && heeding->Narrow() != LayerMask();
    if (memo.IsFor(path, layers, except, heeding, reaching) && memo.changedAt_ == ChangedAt(layers) &&
        std::ranges::all_of(memo.groups_, [&](const NearMemo::Reached& reached) {
            return reached.group->Moves() == reached.moves &&
                   (!readsTrees || reached.group->entity->TreeVersion() == reached.tree);
        })) {
        return true;
    }
    memo.groups_.clear();
    reachedGroups_ = &memo.groups_;
    heeding_ = heeding;
    memo.found_ = Near(path, layers, except, reaching);
    heeding_ = nullptr;
    reachedGroups_ = nullptr;
    memo.isHeeded_ = heeding != nullptr;
    if (heeding) {
        // Only the answers given, of the room for them.
        const Heeding::Answers& answers = heeding->answers_;
        memo.heeded_.listened = answers.listened;
        memo.heeded_.narrow = answers.narrow;
        memo.heeded_.count = answers.count;
        memo.heeded_.isWhole = answers.isWhole;
        std::copy_n(answers.asked.begin(), answers.count, memo.heeded_.asked.begin());
    }
    // A group that the search met may have laid itself out or summed its spans on the way, which moves its count but
    // changes neither where its members lie nor what the search found.
    for (NearMemo::Reached& reached : memo.groups_) {
        reached.moves = reached.group->Moves();
        if (readsTrees) reached.tree = reached.group->entity->TreeVersion();
    }
    memo.isKept_ = true;
    memo.path_ = path;
    memo.layers_ = layers;
    memo.except_ = except;
    memo.reaching_.reset();
    if (reaching) memo.reaching_ = *reaching;
    memo.changedAt_ = ChangedAt(layers);
    return false;
}

std::optional<ColliderIndex::Hit> ColliderIndex::First(const SweptBox& path, LayerMask layers, const Test& test) {
    CatchUp();
    const float length = Length(path.travel);
    const Along along(path);
    const Approach approach(path);
    // A heap in the room of the last walk, taken while this one lasts.
    std::vector<Ahead> ahead = std::exchange(ahead_, {});
    ahead.clear();
    std::optional<Hit> first;
    float firstDistance = kInfinity;
    // What begins beyond the nearest touch so far would never be taken out again.
    const auto isWithin = [&](float distance) { return distance < kInfinity && distance <= firstDistance + kRounding; };
    // How far along the path the box begins; infinitely far if the path misses it.
    const auto measure = [&](const auto&... box) {
        const float entry = along.EntryInto(box...);
        return entry < kInfinity ? entry * length : kInfinity;
    };
    const auto push = [&](const Ahead& part) { PushNearest(ahead, part); };
    // An entry whose ball the path passes by offers nothing, so its leaf is left out as if the path missed its box.
    const auto measureNode = [&](const btDbvtNode* node, int layer) {
        Ahead part{measure(node->volume), layer, node, nullptr};
        if (part.distance < kInfinity && node->isleaf() &&
            !static_cast<const IndexEntry*>(node->data)->MayBeMetBy(approach)) {
            part.distance = kInfinity;
        }
        return part;
    };
    // The trees of the layers that hold nothing but groups are left unwalked: the leaves of the groups whose balls the
    // path may come near are measured as the walk would have reached them.
    const LayerMask packed = layers & filled_ & groupsOnly_;
    EachLayer(layers & filled_ & ~packed, [&](int layer) {
        const Ahead root = measureNode(trees_[layer]->m_root, layer);
        if (isWithin(root.distance)) push(root);
    });
    if (packed != LayerMask()) {
        EachPackedMet(approach, [&](size_t at) {
            const auto& sole = packed_.soleLeaf[at];
            const auto& leaves = sole.second ? std::span(&sole, 1) : std::span(packed_.groups[at]->leaves_);
            for (const auto& [layer, leaf] : leaves) {
                if (!packed.Contains(layer)) continue;
                const Ahead part{measure(leaf->volume), layer, leaf, nullptr};
                if (isWithin(part.distance)) push(part);
            }
        });
    }

    Ahead next;
    // Whether `next` is already the nearest part left, taken without a round through the heap.
    bool isInHand = false;
    for (;;) {
        if (!std::exchange(isInHand, false)) {
            if (ahead.empty() || !isWithin(ahead.front().distance)) break;
            next = PopNearest(ahead);
        }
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
            offers_.clear();
            static_cast<IndexEntry*>(next.node->data)->OfferTo(path, approach, LayerMask::Of({next.layer}), offers_);
            for (const Offer& offer : offers_) {
                Proxy& proxy = *offer.proxy;
                // Beyond a touch already found, what the box holds is left unposed.
                if (!offer.isOwn) {
                    if (firstDistance < kInfinity && !isWithin(measure(offer.min, offer.max))) continue;
                    if (!proxy.Refresh()) continue;
                }
                // Each one's own bounds are tested once, as its place along the path is measured.
                const float distance =
                    measure(proxy.bounds.center - proxy.bounds.extents, proxy.bounds.center + proxy.bounds.extents);
                if (isWithin(distance)) push({distance, next.layer, nullptr, &proxy});
            }
        } else {
            // The nearer child is walked at once when nothing in the heap comes before it.
            Ahead nearer = measureNode(next.node->childs[0], next.layer);
            Ahead farther = measureNode(next.node->childs[1], next.layer);
            if (farther.distance < nearer.distance) std::swap(nearer, farther);
            if (isWithin(farther.distance)) push(farther);
            if (isWithin(nearer.distance)) {
                if (ahead.empty() || nearer.distance <= ahead.front().distance) {
                    next = nearer;
                    isInHand = true;
                } else {
                    push(nearer);
                }
            }
        }
    }
    ahead_ = std::move(ahead);
    return first;
}

template <class Met>
void ColliderIndex::EachPackedMet(const Approach& approach, Met met) const {
    const size_t count = packed_.groups.size();
    size_t at = 0;
#if defined(__SSE2__)
    for (; at + 4 <= count; at += 4) {
        for (int bits = approach.MayComeFour(&packed_.x[at], &packed_.y[at], &packed_.z[at], &packed_.radius[at]);
             bits != 0; bits &= bits - 1) {
            met(at + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(bits))));
        }
    }
#endif
    for (; at < count; ++at) {
        if (approach.MayCome({packed_.x[at], packed_.y[at], packed_.z[at]}, packed_.radius[at])) met(at);
    }
}

void ColliderIndex::Pack(IndexEntry& group) {
    if (group.packedAt_ >= 0) return;
    group.packedAt_ = static_cast<int32_t>(packed_.groups.size());
    packed_.groups.push_back(&group);
    packed_.x.push_back(0);
    packed_.y.push_back(0);
    packed_.z.push_back(0);
    packed_.radius.push_back(0);
    packed_.soleLeaf.emplace_back();
    Repack(group);
}

void ColliderIndex::Unpack(IndexEntry& group) {
    const int32_t at = std::exchange(group.packedAt_, -1);
    if (at < 0) return;
    // The last takes its place.
    const auto moveLast = [at](auto& row) {
        row[static_cast<size_t>(at)] = row.back();
        row.pop_back();
    };
    moveLast(packed_.x);
    moveLast(packed_.y);
    moveLast(packed_.z);
    moveLast(packed_.radius);
    moveLast(packed_.groups);
    moveLast(packed_.soleLeaf);
    if (static_cast<size_t>(at) < packed_.groups.size()) packed_.groups[static_cast<size_t>(at)]->packedAt_ = at;
}

void ColliderIndex::Repack(const IndexEntry& group) {
    const auto at = static_cast<size_t>(group.packedAt_);
    packed_.x[at] = group.ball_.center.x;
    packed_.y[at] = group.ball_.center.y;
    packed_.z[at] = group.ball_.center.z;
    packed_.radius[at] = group.ball_.radius;
}

void ColliderIndex::CountLeaf(int layer, const IndexEntry& entry, int change) {
    const LayerMask bit = LayerMask::Of({layer});
    if (entry.movesUntold_) {
        untoldLeaves_[layer] += change;
        untold_ = untoldLeaves_[layer] > 0 ? untold_ | bit : untold_ & ~bit;
    }
    leaves_[layer] += change;
    groupsOnly_ = leaves_[layer] > 0 && leaves_[layer] == untoldLeaves_[layer] ? groupsOnly_ | bit : groupsOnly_ & ~bit;
}

uint64_t ColliderIndex::ChangedAt(LayerMask layers) const {
    // A layer whose tree has just emptied counts too.
    if (layers == LayerMask::All()) return lastChanged_;
    uint64_t last = 0;
    EachLayer(layers, [&](int layer) { last = Max(last, changedAt_[layer]); });
    return last;
}

uint64_t ColliderIndex::Changes(LayerMask layers) {
    // What waits to be synced has changed already.
    CatchUp();
    if ((layers & untold_) != LayerMask()) return ++changes_;
    return ChangedAt(layers);
}

IndexEntry::Held ColliderIndex::Place(IndexEntry& entry, const SweptBox& bounds, LayerMask layers) {
    std::erase_if(entry.leaves_, [&](const std::pair<int, btDbvtNode*>& leaf) {
        if (layers.Contains(leaf.first)) return false;
        Remove(leaf.first, leaf.second);
        return true;
    });
    const btDbvtVolume placed = btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
    EachLayer(layers, [&](int layer) {
        // Placed again because it moved or changed, even where its leaf still holds it.
        MarkChanged(layer);
        btDbvt& tree = *trees_[layer];
        // The tree widens the volume that it is given.
        btDbvtVolume volume = placed;
        const auto leaf = std::ranges::find(entry.leaves_, layer, &std::pair<int, btDbvtNode*>::first);
        if (leaf != entry.leaves_.end()) {
            tree.update(leaf->second, volume, kLeeway);
        } else {
            entry.leaves_.emplace_back(layer, tree.insert(volume, &entry));
            filled_ = filled_ | LayerMask::Of({layer});
            CountLeaf(layer, entry, 1);
            tree.optimizeIncremental(1);
        }
    });
    if (entry.movesUntold_) {
        if (entry.leaves_.empty()) {
            Unpack(entry);
        } else {
            Pack(entry);
            packed_.soleLeaf[static_cast<size_t>(entry.packedAt_)] =
                entry.leaves_.size() == 1 ? entry.leaves_.front() : std::pair<int, btDbvtNode*>{};
        }
    }
    IndexEntry::Held held{Vec3(-kInfinity), Vec3(kInfinity)};
    for (const auto& [layer, leaf] : entry.leaves_) {
        held = {glm::max(held.min, MinOf(leaf->volume)), glm::min(held.max, MaxOf(leaf->volume))};
    }
    return held;
}

void ColliderIndex::Withdraw(IndexEntry& entry) {
    for (const auto& [layer, leaf] : std::exchange(entry.leaves_, {})) Remove(layer, leaf);
    Unpack(entry);
}

void ColliderIndex::Remove(int layer, btDbvtNode* leaf) {
    MarkChanged(layer);
    CountLeaf(layer, *static_cast<const IndexEntry*>(leaf->data), -1);
    btDbvt& tree = *trees_[layer];
    tree.remove(leaf);
    if (!tree.m_root) filled_ = filled_ & ~LayerMask::Of({layer});
}

void ColliderIndex::CatchUp() {
    if (!queue_.empty()) ++catchUps_;
    // Syncing a collider may enqueue its cluster.
    for (size_t next = 0; next < queue_.size(); ++next) {
        IndexEntry& entry = *queue_[next];
        entry.queued_ = false;
        if (!entry.IsRetired()) entry.Sync();
    }
    queue_.clear();
    if (newcomers && !newcomers->empty()) PlaceNewcomers();
    // Linking a collider as it is synced counts it again.
    if (recounts_.empty()) return;
    for (const std::shared_ptr<Proxy>& proxy : recounts_) Count(*proxy);
    recounts_.clear();
}

void ColliderIndex::Welcome(ITriggerListener& listener) {
    if (!newcomers) newcomers = new std::vector<ITriggerListener*>();
    listener.isNew_ = true;
    newcomers->push_back(&listener);
}

void ColliderIndex::Forget(ITriggerListener& listener) {
    if (!listener.isNew_) return;
    // Their order does not matter, and the last made mostly go first.
    const auto found = std::ranges::find(*newcomers | std::views::reverse, &listener);
    if (found == newcomers->rend()) return;
    *found = newcomers->back();
    newcomers->pop_back();
}

void ColliderIndex::PlaceNewcomers() {
    // No game code runs meanwhile, so none of them goes.
    const std::vector<ITriggerListener*> waiting = std::exchange(*newcomers, {});
    for (ITriggerListener* listener : waiting) {
        auto* component = dynamic_cast<Component*>(listener);
        Entity* owner = component ? component->entity.Get() : nullptr;
        // One made but not yet given to an entity waits for it.
        if (component && !owner && !component->IsDestroyed()) {
            newcomers->push_back(listener);
            continue;
        }
        listener->isNew_ = false;
        // The colliders of a hidden entity, and those below it, are disabled: those that it shows are counted anew.
        if (!owner || owner->IsDestroyed() || !owner->IsActive()) continue;
        for (const Ref<Collider>& collider : owner->GetAll<Collider>()) {
            if (Proxy* proxy = Proxy::Of(*collider)) Recount(*proxy);
        }
        // Those below whose body it holds listen with it too.
        if (!owner->Get<Rigidbody>()) continue;
        for (const Ref<Collider>& collider : owner->GetAllInChildren<Collider>()) {
            Proxy* proxy = Proxy::Of(*collider);
            if (proxy && proxy->entity != owner && proxy->body && proxy->body->entity == owner) Recount(*proxy);
        }
    }
}

void ColliderIndex::Recount(Proxy& proxy) {
    if (!std::exchange(proxy.isRecountDue_, true)) recounts_.push_back(proxy.Share());
}

void Audience::Add(bool hearsAnything, const std::vector<const Hearing*>& hearings) {
    if (hearsAnything) ++anything;
    for (const Hearing* hearing : hearings) {
        auto kind = std::ranges::find(narrower, hearing, &std::pair<const Hearing*, int>::first);
        if (kind == narrower.end()) kind = narrower.insert(kind, {hearing, 0});
        ++kind->second;
    }
}

void Audience::Remove(bool hearsAnything, const std::vector<const Hearing*>& hearings) {
    if (hearsAnything) --anything;
    for (const Hearing* hearing : hearings) {
        const auto kind = std::ranges::find(narrower, hearing, &std::pair<const Hearing*, int>::first);
        if (--kind->second == 0) narrower.erase(kind);
    }
}

void ColliderIndex::Count(Proxy& proxy) {
    proxy.isRecountDue_ = false;
    Uncount(proxy);
    if (proxy.IsRetired()) return;
    // Gathered again if anything has joined or left either entity since.
    proxy.Listeners();
    const int layer = proxy.entity->Layer();
    const LayerMask bit = LayerMask::Of({layer});
    Audience& audience = audiences_[layer];
    proxy.countedAt_ = layer;
    proxy.countedAnything_ = proxy.hearsAnything_;
    proxy.counted_ = proxy.hearings_;
    audience.Add(proxy.countedAnything_, proxy.counted_);
    if (audience.anything > 0) hearAnything_ = hearAnything_ | bit;
    if (!audience.narrower.empty()) hearNarrowly_ = hearNarrowly_ | bit;
    // A group that stands for it in the index counts it too, and what the group's searches found may change; so may
    // what searches of its layer found, which pass by a collider whose listeners may not hear of the searcher.
    if (proxy.clusteredIn_ && (proxy.countedAnything_ || !proxy.counted_.empty())) {
        proxy.countedIn_ = proxy.family;
        proxy.countedIn_->listening_.Add(proxy.countedAnything_, proxy.counted_);
        proxy.countedIn_->NoteMove();
    } else if (!proxy.clusteredIn_) {
        MarkChanged(layer);
    }
}

void ColliderIndex::Uncount(Proxy& proxy) {
    const int layer = std::exchange(proxy.countedAt_, -1);
    if (layer < 0) return;
    const LayerMask others = ~LayerMask::Of({layer});
    Audience& audience = audiences_[layer];
    const bool countedAnything = std::exchange(proxy.countedAnything_, false);
    audience.Remove(countedAnything, proxy.counted_);
    if (audience.anything == 0) hearAnything_ = hearAnything_ & others;
    if (audience.narrower.empty()) hearNarrowly_ = hearNarrowly_ & others;
    if (const std::shared_ptr<Cluster> group = std::exchange(proxy.countedIn_, nullptr)) {
        group->listening_.Remove(countedAnything, proxy.counted_);
        group->NoteMove();
    }
    proxy.counted_.clear();
}

Heeding::Heeding(const Proxy& finder)
    : collider_(finder.collider.Get()), layer_(finder.entity->Layer()), hearings_(&finder.hearings_) {
    answers_.listened = finder.ListenedLayers();
    if (finder.hearsAnything_) return;
    LayerMask broad;
    for (const ITriggerListener::Hearing* hearing : finder.hearings_) {
        if (!hearing->mayHear || !hearing->readsOwnComponents) broad = broad | hearing->layers;
    }
    answers_.narrow = answers_.listened & ~broad;
}

bool Heeding::Hears(Cluster& group) const {
    if (!collider_) return true;
    return std::ranges::any_of(*hearings_, [&](const ITriggerListener::Hearing* hearing) {
        return hearing->readsOwnComponents && group.MayBeHeardBy(*hearing);
    });
}

bool Heeding::IsDoneWith(const Cluster& group) const {
    if (!listeners_ || listeners_->empty()) return false;
    return std::ranges::all_of(*listeners_,
                               [&](const ITriggerListener* listener) { return listener->IsDoneWith(*group.entity); });
}

bool Heeding::MayHear(const ITriggerListener::Hearing& hearing) {
    // One that has just gone counts as heard by any listener.
    if (!collider_) return true;
    if (!hearing.layers.Contains(layer_)) return false;
    if (!hearing.mayHear) return true;
    for (size_t index = 0; index < answers_.count; ++index) {
        if (answers_.asked[index].first == &hearing) return answers_.asked[index].second;
    }
    const bool answer = hearing.mayHear(*collider_);
    if (answers_.count < Answers::kKept) {
        answers_.asked[answers_.count++] = {&hearing, answer};
    } else {
        answers_.isWhole = false;
    }
    return answer;
}

bool Heeding::IsHeardBy(const Audience& audience) {
    return audience.anything > 0 ||
           std::ranges::any_of(audience.narrower, [&](const auto& kind) { return MayHear(*kind.first); });
}

bool Heeding::IsHeardBy(const Proxy& proxy) {
    return proxy.countedAnything_ || std::ranges::any_of(proxy.counted_, [&](const ITriggerListener::Hearing* hearing) {
               return MayHear(*hearing);
           });
}

LayerMask ColliderIndex::Audible(Heeding& heeding, LayerMask layers) {
    CatchUp();
    LayerMask audible = layers & hearAnything_;
    EachLayer(layers & hearNarrowly_ & ~audible, [&](int at) {
        if (heeding.IsHeardBy(audiences_[at])) audible = audible | LayerMask::Of({at});
    });
    return audible;
}

void ColliderIndex::Gather(const btDbvtNode& root, const SweptBox& path, int layer) {
    // A travelling path measures each part by the factors of its travel, worked out once, and so are the terms of its
    // approach to the entries' balls; both read the parts' corners in place.
    const bool isStill = path.travel == Vec3();
    const Along along(path);
    const Approach approach(path);
    const auto meets = [&](const btDbvtVolume& volume) {
        if (isStill) return StillMeets(path, volume);
        return along.MayMeet(volume);
    };
    // Whether the layer is one that the searcher hears nothing of, where it passes by what may not hear of it, or one
    // that it hears of only narrowly, where it passes by the groups that it cannot hear of either.
    const bool passesUnheard = heeding_ && !heeding_->Listened().Contains(layer);
    const bool passesUnheardGroups = passesUnheard || (heeding_ && heeding_->Narrow().Contains(layer));
    // Children in the same order as a walk that calls itself.
    std::array<const btDbvtNode*, kDeepestTree> stack;
    size_t depth = 0;
    stack[depth++] = &root;
    while (depth > 0) {
        const btDbvtNode& node = *stack[--depth];
        if (!meets(node.volume)) continue;
        if (node.isleaf()) {
            // As in a ray's walk, an entry whose ball the path passes by is left out as if its box were missed.
            IndexEntry& entry = *static_cast<IndexEntry*>(node.data);
            // Only a group moves untold; one that its ball turns away now may come into the path later.
            if (reachedGroups_ && entry.movesUntold_)
                reachedGroups_->push_back({.group = &static_cast<const Cluster&>(entry)});
            if (!entry.MayBeMetBy(approach)) continue;
            // A group whose members nobody on either side may hear of is passed by too, and so is a collider of its own
            // whose listeners may not, unposed, where somebody else on the layer may. So is a group that the
            // searcher's listeners are done with, where its members' may not hear of the searcher.
            if (entry.movesUntold_) {
                auto& group = static_cast<Cluster&>(entry);
                if (heeding_ && ((passesUnheardGroups && !heeding_->IsHeardBy(group.Listening()) &&
                                  (passesUnheard || !heeding_->Hears(group))) ||
                                 (heeding_->IsDoneWith(group) && !heeding_->IsHeardBy(group.Listening())))) {
                    continue;
                }
            } else if (passesUnheard && !heeding_->IsHeardBy(static_cast<const Proxy&>(entry))) {
                continue;
            }
            Meet(entry, layer);
        } else if (depth + 2 <= stack.size()) {
            stack[depth++] = node.childs[1];
            stack[depth++] = node.childs[0];
        } else {
            for (const btDbvtNode* child : node.childs) Gather(*child, path, layer);
        }
    }
}

void ColliderIndex::Meet(IndexEntry& entry, int layer) {
    // A group of colliders on several layers lies in each of their trees, and is asked once for all that it met.
    if (entry.metIn_ == search_) {
        LayerMask& met = met_[entry.metAt_].second;
        met = met | LayerMask::Of({layer});
        return;
    }
    entry.metIn_ = search_;
    entry.metAt_ = static_cast<uint32_t>(met_.size());
    met_.emplace_back(&entry, LayerMask::Of({layer}));
}

}  // namespace engine::physics

namespace engine {

ITriggerListener::ITriggerListener() { physics::ColliderIndex::Welcome(*this); }

ITriggerListener::ITriggerListener(const ITriggerListener&) { physics::ColliderIndex::Welcome(*this); }

ITriggerListener::~ITriggerListener() { physics::ColliderIndex::Forget(*this); }

}  // namespace engine
