#include "engine/scene/Entity.h"

#include <bit>
#include <cstring>
#include <memory>
#include <ranges>
#include <type_traits>

#include "engine/base/Classes.h"
#include "engine/base/Methods.h"
#include "engine/scene/Component.h"
#include "engine/scene/Internal.h"
#include "engine/scene/Scene.h"

namespace engine {

REGISTER_CLASS(Entity);

namespace {

List<Completion<>> doomed;
/// The list that the last round of destructions emptied, kept with its room for the next frame's, so that dooming takes
/// nothing from the heap once the lists have grown to a frame's destructions.
List<Completion<>> spareDoomed;

/// A collapsed axis has no inverse; everything on it maps to 0.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

/// The components that one change of activity reaches, in the two orders in which their hooks run. Kept from one
/// change to the next, so that showing or hiding an entity takes nothing from the heap; a hook that changes activity
/// again takes the next pair.
struct Spread {
    List<Ref<Component>> parentsFirst;
    List<Ref<Component>> childrenFirst;
};

thread_local std::vector<std::unique_ptr<Spread>> spreads;
thread_local size_t spreadsInUse = 0;

/// The pair of lists for one refresh, emptied and handed back when it ends, whether its hooks return or throw.
class SpreadInUse {
public:
    SpreadInUse() {
        if (spreadsInUse == spreads.size()) spreads.push_back(std::make_unique<Spread>());
        spread_ = spreads[spreadsInUse++].get();
    }
    ~SpreadInUse() {
        spread_->childrenFirst.Clear();
        spread_->parentsFirst.Clear();
        --spreadsInUse;
    }
    SpreadInUse(const SpreadInUse&) = delete;
    SpreadInUse& operator=(const SpreadInUse&) = delete;

    Spread& operator*() const { return *spread_; }

private:
    Spread* spread_;
};

}  // namespace

void detail::Doom(Completion<> destroy) { doomed.Add(std::move(destroy)); }

void detail::DestroyDoomed() {
    while (!doomed.IsEmpty()) {
        // Those doomed meanwhile wait for the next round, in the spare list.
        List<Completion<>> round = std::exchange(doomed, std::move(spareDoomed));
        for (const Completion<>& destroy : round) destroy();
        round.Clear();
        spareDoomed = std::move(round);
    }
}

Entity::~Entity() {
    // Its children that hung from it now stand on their own.
    for (const Ref<Entity>& child : children_) {
        if (child->poseParent_ == this) child->poseParent_ = nullptr;
    }
}

void Entity::Describe(Fields& fields) {
    TakeRotationFromKeeper();
    FIELDS(name_, tag, layer_);
    fields.Add("active", activeSelf_);
    fields.Add("position", localPosition_);
    fields.Add("rotation", localRotation_);
    fields.Add("scale", localScale_);
    // Whoever asked may be about to write the pose.
    LocalPoseChanged();
    OffsetChanged();
}

std::string Entity::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

template <class Tell>
void Entity::TellWatchers(const Tell& tell) const {
    if (!watcher_) return;
    tell(*watcher_);
    if (!hasMoreWatchers_) return;
    for (PoseWatcher* watcher : moreWatchers_) tell(*watcher);
}

void Entity::SetLayer(int layer) {
    if (std::exchange(layer_.number, layer) == layer) return;
    TellWatchers([](PoseWatcher& watcher) { watcher.OnLayerChanged(); });
}

void Entity::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const Ref<Entity>& child : children_) child->SetLayerRecursively(layer);
}

void Entity::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

// The whole tree's flags change before any hook runs, so that hooks see a consistent scene.
void Entity::RefreshActive() {
    const SpreadInUse spread;
    SpreadActive((*spread).parentsFirst, (*spread).childrenFirst);
    for (const Ref<Component>& component : (*spread).childrenFirst) detail::Lifecycle::Create(*component);
    for (const Ref<Component>& component : (*spread).parentsFirst) detail::Lifecycle::Refresh(*component);
}

void Entity::SpreadActive(List<Ref<Component>>& parentsFirst, List<Ref<Component>>& childrenFirst) {
    const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->active_ : static_cast<bool>(scene_));
    if (std::exchange(active_, active) == active) return;
    OnActiveChanged();
    parentsFirst.AddAll(components_);
    for (const Ref<Entity>& child : children_) child->SpreadActive(parentsFirst, childrenFirst);
    childrenFirst.AddAll(components_);
}

void Entity::SetParent(const Ref<Entity>& parent, Keep keep) {
    if (dying_ || (parent ? parent_ == parent : !parent_)) return;
    if (parent && parent->IsWithin(this)) throw Error(name_ + " cannot become a child of itself");
    Relink(parent, parent ? nullptr : GetScene(), keep);
    RefreshActive();
}

void Entity::Join(const Ref<Entity>& parent) {
    Relink(parent, parent ? nullptr : Scene::Active(), Keep::LocalPose);
    RefreshActive();
}

void Entity::Relink(const Ref<Entity>& parent, const Ref<Scene>& scene, Keep keep) {
    const Ref<Entity> pinned = this;
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    Unlink();
    if (parent) {
        SetParentLink(parent);
        parent->children_.Add(this);
        freshBit_ = static_cast<uint8_t>(std::min(parent->children_.Count() - 1, int{kAnyPlace}));
        parent->NoteTreeChange();
    } else if (scene) {
        scene_ = scene;
        scene->roots_.Add(this);
    }
    InvalidatePose();
    AnnounceAncestryChange();

    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    OnParentChanged(keep);
    if (parent) parent->OnChildrenChanged();
}

void Entity::Unlink() {
    if (const Ref<Scene> scene = std::exchange(scene_, nullptr)) scene->roots_.Remove(this);
    const Ref<Entity> parent = parent_;
    SetParentLink(nullptr);
    if (parent) {
        const int place = parent->children_.IndexOf(this);
        if (place >= 0) parent->children_.RemoveAt(place);
        // The children after it move up a place.
        if (place >= 0 && place != parent->children_.Count()) parent->NoteChildrenMoved();
        parent->NoteTreeChange();
        parent->OnChildrenChanged();
    }
}

void Entity::SetParentLink(const Ref<Entity>& parent) {
    parent_ = parent;
    poseParent_ = parent.Get();
}

Ref<Entity> Entity::Root() { return parent_ ? parent_->Root() : this; }

bool Entity::IsWithin(const Ref<Entity>& ancestor) const {
    return ancestor == this || (parent_ && parent_->IsWithin(ancestor));
}

int Entity::Depth() const {
    int depth = 0;
    for (const Entity* above = PoseParent(); above; above = above->PoseParent()) ++depth;
    return depth;
}

int Entity::SiblingIndex() const { return parent_ ? parent_->children_.IndexOf(this) : 0; }

void Entity::SetSiblingIndex(int index) {
    if (!parent_) return;
    List<Ref<Entity>>& siblings = parent_->children_;
    const Ref<Entity> self = siblings.TakeAt(SiblingIndex());
    siblings.Insert(std::clamp(index, 0, siblings.Count()), self);
    parent_->NoteChildrenMoved();
    parent_->OnChildrenChanged();
}

void Entity::MoveToLast() {
    if (parent_) SetSiblingIndex(parent_->children_.Count());
}

Ref<Entity> Entity::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Ref<Entity>& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<Entity> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Entity> Entity::FindDescendant(std::string_view name) const {
    std::vector<const Entity*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const Ref<Entity>& child : queue[next]->children_) {
            if (child->name_ == name) return child;
            queue.push_back(child.Get());
        }
    }
    return nullptr;
}

Ref<Scene> Entity::GetScene() { return Root()->scene_; }

void Entity::KeepAcrossScenes() {
    if (scene_) Relink(nullptr, Scene::Persistent(), Keep::LocalPose);
}

// Setting what is already there leaves the poses below alone: code sets many bones each frame to where they stand. A
// value equal to the last but for the sign of a zero changes no pose, yet it is not the value that the keeper left.
template <bool kTellsKeeper, class T>
void Entity::NoteLocalPose(const T& before, const T& after) {
    if (before != after) {
        if constexpr (kTellsKeeper) {
            LocalPoseChanged();
        } else {
            InvalidatePose();
        }
        // A position or a scale; a rotation is the only other part of the local pose.
        if constexpr (std::is_same_v<T, Vec3>) OffsetChanged();
    } else if (kTellsKeeper && std::memcmp(&before, &after, sizeof(T)) != 0 && keeper_) {
        keeper_->OnLocalPoseChanged(keeperSlot_);
    }
}

void Entity::SetLocalPosition(Vec3 position) {
    NoteLocalPose(std::exchange(localPosition_, position), position);
    OnLocalPositionSet();
}

void Entity::SetLocalRotation(Quat rotation) {
    TakeRotationFromKeeper();
    rotation = glm::normalize(rotation);
    NoteLocalPose(std::exchange(localRotation_, rotation), rotation);
}

void Entity::SetLocalScale(Vec3 scale) { NoteLocalPose(std::exchange(localScale_, scale), scale); }

void Entity::SetLocalPositionAsKeeper(Vec3 position) {
    NoteLocalPose<false>(std::exchange(localPosition_, position), position);
    OnLocalPositionSet();
}

void Entity::SetLocalRotationAsKeeper(Quat rotation) {
    rotation = glm::normalize(rotation);
    NoteLocalPose<false>(std::exchange(localRotation_, rotation), rotation);
}

void Entity::SetLocalScaleAsKeeper(Vec3 scale) { NoteLocalPose<false>(std::exchange(localScale_, scale), scale); }

void Entity::LocalPoseChanged() {
    if (keeper_) keeper_->OnLocalPoseChanged(keeperSlot_);
    InvalidatePose();
}

void Entity::OffsetChanged() {
    TellWatchers([](PoseWatcher& watcher) { watcher.OnOffsetChanged(); });
}

Quat Entity::Rotation() const {
    if (poseIsStale_) UpdatePose();
    return rotation_;
}

Vec3 Entity::WorldScale() const {
    if (poseIsStale_) UpdatePose();
    return worldScale_;
}

void Entity::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Entity::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Entity::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Entity::SetForward(Vec3 direction, Vec3 up) {
    if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

// `Rotation()` is the parent's rotation times the local one, whether worked out now or earlier, so this is the same
// product that `SetRotation` takes apart again.
void Entity::TurnInWorld(Quat turn) {
    const Entity* parent = PoseParent();
    if (!parent) return SetLocalRotation(turn * LocalRotation());
    const Quat above = parent->RotationLeftStale();
    SetLocalRotation(glm::conjugate(above) * (turn * (above * LocalRotation())));
}

// The products that `UpdatePose` would make of the rotations alone, in the same order, from the nearest node whose pose
// is fresh.
Quat Entity::RotationLeftStale() const {
    if (!poseIsStale_) return rotation_;
    TakeRotationFromKeeper();
    const Entity* parent = PoseParent();
    return parent ? parent->RotationLeftStale() * localRotation_ : localRotation_;
}

void Entity::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Mat4 Entity::LocalToWorld() const {
    if (poseIsStale_) UpdatePose();
    return Mat4(localToWorld_);
}

Vec3 Entity::InverseTransformPoint(Vec3 world) const {
    const Entity* parent = PoseParent();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(LocalRotation()) * (inParent - localPosition_), localScale_);
}

uint32_t Entity::PoseVersion() const {
    if (poseIsStale_) UpdatePose();
    return poseVersion_;
}

void Entity::AddWatcher(PoseWatcher& watcher) {
    if (!watcher_) {
        watcher_ = &watcher;
        return;
    }
    moreWatchers_.Add(&watcher);
    hasMoreWatchers_ = true;
}

void Entity::RemoveWatcher(PoseWatcher& watcher) {
    if (watcher_ == &watcher) {
        watcher_ = hasMoreWatchers_ ? moreWatchers_.TakeAt(0) : nullptr;
    } else {
        moreWatchers_.Remove(&watcher);
    }
    hasMoreWatchers_ = !moreWatchers_.IsEmpty();
}

bool Entity::AddKeeper(PoseKeeper& keeper, int slot) {
    if (keeper_ && keeper_ != &keeper) return false;
    keeper_ = &keeper;
    keeperSlot_ = slot;
    return true;
}

void Entity::RemoveKeeper(PoseKeeper& keeper) {
    if (keeper_ != &keeper) return;
    TakeRotationFromKeeper();
    keeper_ = nullptr;
}

void Entity::HandOverFromKeeper() const {
    rotationWithKeeper_ = false;
    keeper_->HandOverRotation(keeperSlot_);
}

void Entity::AnnounceAncestryChange() {
    TellWatchers([](PoseWatcher& watcher) { watcher.OnAncestryChanged(); });
    for (const Ref<Entity>& child : children_) child->AnnounceAncestryChange();
}

// A stale entity's descendants are all stale, so the walk can stop there, and it goes on only to the children that have
// been fresh since, in their order, as a walk over all of them would reach them. A walk over all of them counts their
// places again.
void Entity::InvalidatePose() {
    if (std::exchange(poseIsStale_, true)) return;
    TellWatchers([](PoseWatcher& watcher) { watcher.OnPoseChanged(); });
    const uint32_t fresh = std::exchange(freshChildren_, 0);
    if (fresh == 0) return;
    if (fresh >> kAnyPlace) {
        for (int place = 0; place < children_.Count(); ++place) {
            Entity& child = *children_[place];
            child.freshBit_ = static_cast<uint8_t>(std::min(place, int{kAnyPlace}));
            child.InvalidatePose();
        }
        return;
    }
    for (uint32_t left = fresh; left != 0; left &= left - 1) {
        const int place = std::countr_zero(left);
        // A place beyond the last is that of a child that has left since.
        if (place < children_.Count()) children_[place]->InvalidatePose();
    }
}

// The product of the parent's pose and the local one, column by column in the order of a 4 x 4 product, leaving out
// the bottom row, which is (0, 0, 0, 1) in both: the same bits in three quarters of the work. The parent's translation
// is still multiplied by the local column's zero, so that a zero keeps its sign as in the full product.
void Entity::UpdatePose() const {
    TakeRotationFromKeeper();
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    const glm::mat4x3 local(axes[0] * localScale_.x, axes[1] * localScale_.y, axes[2] * localScale_.z, localPosition_);
    rotation_ = localRotation_;
    worldScale_ = localScale_;
    if (const Entity* parent = PoseParent()) {
        if (parent->poseIsStale_) parent->UpdatePose();
        const glm::mat4x3& above = parent->localToWorld_;
        for (int column = 0; column < 4; ++column) {
            const Vec3 along = local[column];
            const float lastRow = column == 3 ? 1.0f : 0.0f;
            localToWorld_[column] = above[0] * along.x + above[1] * along.y + above[2] * along.z + above[3] * lastRow;
        }
        rotation_ = parent->rotation_ * rotation_;
        worldScale_ = parent->worldScale_ * worldScale_;
        parent->freshChildren_ |= static_cast<uint16_t>(1u << freshBit_);
    } else {
        localToWorld_ = local;
    }
    poseIsStale_ = false;
    ++poseVersion_;
}

void Entity::AddComponent(const Ref<Component>& component) {
    if (dying_) throw Error("a component was added to the destroyed entity " + name_);
    component->entity = this;
    components_.Add(component);
    NoteTreeChange();
    detail::Lifecycle::Refresh(*component);
}

Object* Entity::Search(Reach reach, Hidden hidden, Test test, List<Object*>* all) {
    const auto endsSearch = [&](Object& candidate) {
        if (!test(candidate)) return false;
        if (all) all->Add(&candidate);
        return !all;
    };
    if (reach != Reach::Up || hidden == Hidden::Include || active_) {
        if (endsSearch(*this)) return this;
        for (const Ref<Component>& component : components_) {
            if (endsSearch(*component)) return component.Get();
        }
    }
    if (reach == Reach::Up && parent_) return parent_->Search(reach, hidden, test, all);
    if (reach != Reach::Down) return nullptr;
    for (const Ref<Entity>& child : children_) {
        if (hidden == Hidden::Skip && !child->activeSelf_) continue;
        if (Object* found = child->Search(reach, hidden, test, all)) return found;
    }
    return nullptr;
}

bool Entity::CallMethod(std::string_view name, const Json& argument) {
    bool called = false;
    for (const Ref<Component>& component : components_.Snapshot()) {
        if (component && Methods::Call(*component, name, argument)) called = true;
    }
    return called;
}

void Entity::Destroy() { detail::Doom({this, &Entity::DestroyNow}); }

void Entity::DestroyAfter(float seconds) { Delay::Seconds(seconds, {this, &Entity::Destroy}); }

void Entity::DestroyChildren() {
    for (const Ref<Entity>& child : children_) child->Destroy();
}

void Entity::NoteTreeChange() {
    for (Entity* at = this; at; at = at->parent_.Get()) ++at->treeVersion_;
}

void Entity::DestroyNow() {
    if (dying_) return;
    // Disabling hooks may still move children out of the tree; after them nothing can leave.
    dying_ = true;
    RefreshActive();
    List<Ref<Entity>> tree;
    BeginDestruction(tree);

    for (const Ref<Entity>& entity : tree) {
        for (const Ref<Component>& component : entity->components_.Snapshot()) detail::Lifecycle::Destroy(*component);
    }
    // Leaves first, so that each takes its world pose from a parent that is still in place.
    for (const Ref<Entity>& entity : tree | std::views::reverse) {
        // A destruction hook may have hung something new here.
        for (const Ref<Entity>& latecomer : entity->children_.Snapshot()) latecomer->DestroyNow();
        for (const Ref<Component>& component : std::exchange(entity->components_, {}))
            detail::Lifecycle::Retire(*component);
        entity->localPosition_ = entity->Position();
        entity->localRotation_ = entity->Rotation();
        entity->Unlink();
        entity->MarkDestroyed();
        // The pose just set is a change the keeper has to hear of, and the last one.
        if (entity->keeper_) entity->keeper_->OnLocalPoseChanged(entity->keeperSlot_);
    }
}

void Entity::BeginDestruction(List<Ref<Entity>>& tree) {
    dying_ = true;
    tree.Add(this);
    for (const Ref<Entity>& child : children_) child->BeginDestruction(tree);
}

}  // namespace engine
