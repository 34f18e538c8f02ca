#pragma once

#include <string>
#include <string_view>

#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/scene/Layers.h"
#include "engine/scene/tween/Tween.h"

namespace engine {

class Component;
class Scene;
namespace detail {
struct Lifecycle;
}

/// Which pose survives a change of parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks into hidden entities.
enum class Hidden { Skip, Include };

/// For a system that mirrors entities and would rather be told than ask. The hooks run in the middle of a change, so
/// they only take note.
class PoseWatcher {
public:
    virtual ~PoseWatcher() = default;
    /// The world pose changed for the first time since it was last read.
    virtual void OnPoseChanged() = 0;
    /// The entity or one above it changed its parent, or announced a change.
    virtual void OnAncestryChanged() {}
    /// The entity moved to another layer.
    virtual void OnLayerChanged() {}
    /// The local position or scale changed (not merely the rotation), so that what hangs from the entity now lies at
    /// other distances from it. Told of every such change, whether the pose was read since the last one or not.
    virtual void OnOffsetChanged() {}
};

/// For the one system that poses an entity from its own copy of the local pose (an animation rig), so that it can tell
/// that the entity still stands as it left it without reading the entity. Told of every change of the local pose in
/// the middle of the change, its own included unless it sets the pose through the keeper's setters.
///
/// While the entity's world pose is stale, the keeper may also hold the entity's local rotation back
/// (`Entity::LeaveRotationWithKeeper`), so that a bone that nothing reads between two posings is not written at all:
/// the entity asks for it before anything reads or sets its local pose or works out its world pose.
class PoseKeeper {
public:
    virtual ~PoseKeeper() = default;
    /// The local position, rotation or scale changed; `slot` is the number that the keeper gave.
    virtual void OnLocalPoseChanged(int slot) = 0;
    /// Sets the rotation held back through the keeper's setters, as it would have been set when it was posed.
    virtual void HandOverRotation(int slot) {}
};

/// A node of the scene: a name, a pose, children and components.
///
/// `Entity::Create` and `Instantiate` make live ones. A tree made with `New` is dormant (inactive, no hooks) until it
/// joins a scene or a live parent; prefabs are such trees. An entity and its components hold each other, so one that is
/// no longer wanted must be destroyed. A destroyed entity keeps its name and last world pose.
class Entity : public Object {
public:
    static constexpr Referenced kReferenced = Referenced::Scene;

    ~Entity() override;

    /// A live entity (or `Widget`) under `parent`, or as a root of the active scene.
    template <class T = Entity>
    static Ref<T> Create(std::string name, const Ref<Entity>& parent = nullptr) {
        const Ref<T> created = New<T>();
        created->SetName(std::move(name));
        created->Join(parent);
        return created;
    }

    void Describe(Fields& fields) override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    int Layer() const { return layer_.number; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    /// Its own flag, whatever its parents'.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Live, and neither it nor any parent is hidden.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // Hierarchy

    Ref<Entity> Parent() const { return parent_; }
    /// With no parent the entity becomes a root of its scene.
    void SetParent(const Ref<Entity>& parent, Keep keep = Keep::WorldPose);
    Ref<Entity> Root();
    /// True for `ancestor` itself too.
    bool IsWithin(const Ref<Entity>& ancestor) const;
    /// How many entities lie above it, 0 for a root.
    int Depth() const;
    const List<Ref<Entity>>& Children() const { return children_; }
    /// Moves whenever an entity or a component joins or leaves this entity or any below it, so that what a walk over
    /// the tree found may be kept while the tree stays as it was.
    uint32_t TreeVersion() const { return treeVersion_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();
    /// The descendant at a path of child names such as "Body/Head", hidden or not; empty when there is none.
    Ref<Entity> Find(std::string_view path) const;
    /// The nearest descendant of that name, hidden or not.
    Ref<Entity> FindDescendant(std::string_view name) const;
    /// Empty while dormant.
    Ref<Scene> GetScene();
    /// Makes a root outlive every scene load.
    void KeepAcrossScenes();

    // Pose

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const {
        TakeRotationFromKeeper();
        return localRotation_;
    }
    Vec3 LocalEuler() const { return ToEuler(LocalRotation()); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    /// As the setters above, for the entity's keeper, which needs no word of its own change.
    void SetLocalPositionAsKeeper(Vec3 position);
    void SetLocalRotationAsKeeper(Quat rotation);
    void SetLocalScaleAsKeeper(Vec3 scale);
    /// For the keeper, after it has set the rotation: while the world pose stays stale, the keeper may hold the
    /// rotations that follow back, and hands the last one over when the entity asks (`PoseKeeper::HandOverRotation`).
    /// False, and nothing changes, when the world pose is fresh or the entity has no keeper.
    bool LeaveRotationWithKeeper() {
        if (!poseIsStale_ || !keeper_) return false;
        rotationWithKeeper_ = true;
        return true;
    }
    /// Has the keeper hand over a rotation that it holds back. The pose's accessors ask by themselves; this is for what
    /// reads the fields as they lie.
    void TakeRotationFromKeeper() const {
        if (rotationWithKeeper_) HandOverFromKeeper();
    }

    /// The last column of `LocalToWorld`, read in place.
    Vec3 Position() const {
        if (poseIsStale_) UpdatePose();
        return localToWorld_[3];
    }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// A zero direction, or a target at its own position, changes nothing.
    void SetForward(Vec3 direction, Vec3 up = kUp);
    void LookAt(Vec3 target, Vec3 up = kUp) { SetForward(target - Position(), up); }
    /// Along and around its own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(LocalRotation() * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// `SetRotation(turn * Rotation())` to the bit, without working out the world pose of this entity or of those
    /// above it: a stale one stays stale, and so its descendants need not be marked stale once more, nor the matrices
    /// of a figure's limbs be multiplied out for one rotation. For a turn on top of a fresh pose.
    void TurnInWorld(Quat turn);

    Mat4 LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }
    /// Differs from its last reading whenever the world pose may have changed, for systems that mirror poses.
    uint32_t PoseVersion() const;
    /// The watcher must be removed before it goes.
    void AddWatcher(PoseWatcher& watcher);
    void RemoveWatcher(PoseWatcher& watcher);
    /// False, and nothing changes, when another keeper has the entity. The keeper must be removed before it goes.
    bool AddKeeper(PoseKeeper& keeper, int slot);
    void RemoveKeeper(PoseKeeper& keeper);
    /// Tells the watchers here and below that what they hang from has changed.
    void AnnounceAncestryChange();

    // Tweens of the pose, with this entity as their target. Shakes and punches act on the local pose.

    Tween TweenPosition(Vec3 end, float seconds);
    Tween TweenPosition(Axis axis, float end, float seconds);
    Tween TweenLocalPosition(Vec3 end, float seconds);
    Tween TweenLocalPosition(Axis axis, float end, float seconds);
    Tween TweenRotation(Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    Tween TweenLocalRotation(Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    Tween TweenLookAt(Vec3 point, float seconds);
    Tween TweenScale(Vec3 end, float seconds);
    Tween TweenScale(float end, float seconds) { return TweenScale(Vec3(end), seconds); }
    Tween TweenScale(Axis axis, float end, float seconds);
    Tween TweenAlong(List<Vec3> points, float seconds, PathOptions options = {});
    Tween ShakePosition(const ShakeOptions& shake, float seconds);
    Tween ShakeRotation(const ShakeOptions& shake, float seconds);
    Tween PunchPosition(const PunchOptions& punch, float seconds);
    Tween PunchRotation(const PunchOptions& punch, float seconds);
    Tween PunchScale(const PunchOptions& punch, float seconds);
    void KillTweens() { Tween::KillAll(this); }

    // Components. `T` is a class, a base class or an interface; an entity subclass finds the entity itself.

    template <class T>
    Ref<T> AddComponent() {
        const Ref<T> component = New<T>();
        AddComponent(component);
        return component;
    }
    /// Attaches a component that was made and set up beforehand.
    void AddComponent(const Ref<Component>& component);
    const List<Ref<Component>>& Components() const { return components_; }

    template <class T>
    Ref<T> Get() {
        return detail::CastTo<T>(Search(Reach::Self, Hidden::Include, &Matches<T>, nullptr));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    List<Ref<T>> GetAll() {
        return Collect<T>(Reach::Self, Hidden::Include);
    }
    /// Looks at this entity first, then depth first.
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) {
        return detail::CastTo<T>(Search(Reach::Down, hidden, &Matches<T>, nullptr));
    }
    template <class T>
    List<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) {
        return Collect<T>(Reach::Down, hidden);
    }
    /// Looks at this entity first, then upwards.
    template <class T>
    Ref<T> GetInParents(Hidden hidden = Hidden::Include) {
        return detail::CastTo<T>(Search(Reach::Up, hidden, &Matches<T>, nullptr));
    }
    template <class T>
    List<Ref<T>> GetAllInParents(Hidden hidden = Hidden::Include) {
        return Collect<T>(Reach::Up, hidden);
    }

    /// Calls the described method of that name on each component; false when none has it.
    bool CallMethod(std::string_view name, const Json& argument = {});

    // Destruction. Destroying twice is harmless.

    /// At the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    void DestroyChildren();

protected:
    // For subclasses that keep more than a pose in step with the tree.
    virtual void OnParentChanged(Keep keep) {}
    /// A child joined, left or changed its place.
    virtual void OnChildrenChanged() {}
    /// `IsActive` changed; called before the components hear of it, and must not change the tree.
    virtual void OnActiveChanged() {}
    virtual void OnLocalPositionSet() {}

private:
    friend class Component;
    friend class Scene;
    friend class Cloner;

    enum class Reach { Self, Down, Up };
    using Test = bool (*)(Object&);

    template <class T>
    static bool Matches(Object& object) {
        return detail::CastTo<T>(&object) != nullptr;
    }
    template <class T>
    List<Ref<T>> Collect(Reach reach, Hidden hidden) {
        List<Object*> found;
        Search(reach, hidden, &Matches<T>, &found);
        List<Ref<T>> typed;
        for (Object* object : found) typed.Add(detail::CastTo<T>(object));
        return typed;
    }
    /// Returns the first match or, given `all`, gathers every match.
    Object* Search(Reach reach, Hidden hidden, Test test, List<Object*>* all);

    void Join(const Ref<Entity>& parent);
    void Relink(const Ref<Entity>& parent, const Ref<Scene>& scene, Keep keep);
    void Unlink();
    void RefreshActive();
    void SpreadActive(List<Ref<Component>>& parentsFirst, List<Ref<Component>>& childrenFirst);
    void BeginDestruction(List<Ref<Entity>>& tree);
    void SetParentLink(const Ref<Entity>& parent);
    /// After the local position, rotation or scale was set; by the keeper itself unless `kTellsKeeper`.
    template <bool kTellsKeeper = true, class T>
    void NoteLocalPose(const T& before, const T& after);
    void LocalPoseChanged();
    void OffsetChanged();
    void InvalidatePose();
    void UpdatePose() const;
    [[gnu::noinline]] void HandOverFromKeeper() const;
    /// `Rotation()` to the bit, leaving a stale pose here and above stale.
    Quat RotationLeftStale() const;
    /// Moves the tree version of this entity and of those above it.
    void NoteTreeChange();
    /// Calls `tell(PoseWatcher&)` for each watcher, in the order they came.
    template <class Tell>
    void TellWatchers(const Tell& tell) const;
    /// The parent whose pose this one's hangs from; null for a root.
    const Entity* PoseParent() const { return detail::Lifetime::IsAlive(poseParent_) ? poseParent_ : nullptr; }
    /// The children from the order after an insertion or a removal before the last are counted again.
    void NoteChildrenMoved() { freshChildren_ |= uint16_t{1} << kAnyPlace; }

    static constexpr uint8_t kAnyPlace = 15;

    // In a crowd the nodes of every figure are posed each frame, so what posing touches comes first, by use: setting a
    // local pose reads what tells whether the entity is alive, the stale flag, the keeper and the local pose; spreading
    // staleness the flag, the first watcher and the children; working out the world pose the local pose, the parent and
    // the world pose. The groups are not aligned to cache lines: the padding slowed a crowd more than the lines it
    // saved.
    mutable bool poseIsStale_ = true;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
    /// Whether `moreWatchers_` has any, so that telling the watchers of a node with one reads no more of it.
    bool hasMoreWatchers_ = false;
    /// The keeper holds a local rotation back that it has yet to hand over. Set only while the world pose is stale.
    mutable bool rotationWithKeeper_ = false;
    /// Its place among its parent's children, as `freshChildren_` counts them: `kAnyPlace` for the last counted place
    /// and every one after it, and for a place not known.
    uint8_t freshBit_ = kAnyPlace;
    /// The places of the children that may have worked out their world poses since this entity was last marked stale,
    /// one bit each, so that marking it stale visits only those: a figure's limbs are seldom all read, and a visit to
    /// a child that is stale already reads its line for nothing. The bit of `kAnyPlace` sends the mark to every child,
    /// and stays set from a change of the children's order until such a walk has counted their places again.
    mutable uint16_t freshChildren_ = 0;
    int keeperSlot_ = 0;
    PoseKeeper* keeper_ = nullptr;
    Quat localRotation_;
    Vec3 localPosition_;
    Vec3 localScale_{1};
    /// `parent_`, read without the cell of its own that a weak reference reads first. Set and cleared with it, and
    /// cleared by a parent that goes before its children.
    const Entity* poseParent_ = nullptr;
    /// The first watcher, in place, since a watched node mostly has one; the rest follow in `moreWatchers_`.
    PoseWatcher* watcher_ = nullptr;
    List<Ref<Entity>> children_;

    /// Without the bottom row, which is always 0, 0, 0, 1.
    mutable glm::mat4x3 localToWorld_;
    mutable Quat rotation_;
    mutable Vec3 worldScale_{1};
    mutable uint32_t poseVersion_ = 0;

    List<PoseWatcher*> moreWatchers_;
    // Only roots know their scene.
    Weak<Scene> scene_;
    LayerField layer_;
    Weak<Entity> parent_;

    List<Ref<Component>> components_;
    uint32_t treeVersion_ = 0;
    std::string name_;

public:
    // Declared here rather than first, so that it keeps out of the way of the pose.
    std::string tag;
};

namespace detail {
struct Placement {
    Vec3 position;
    Quat rotation;
};
Ref<Object> Instantiate(Object& source, const Ref<Entity>& parent, const Placement* placement);
}  // namespace detail

/// A live copy of a prefab or live entity, given as the entity or as one of its components; returns the copy of what
/// was given. The copy keeps the local pose, its name gains "(Clone)", and references within the tree point at the
/// copies. Only described fields are copied.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, const Ref<Entity>& parent = nullptr) {
    return detail::Instantiate(*detail::ObjectOf(&*source), parent, nullptr).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Weak<T>& source, const Ref<Entity>& parent = nullptr) {
    return Instantiate(source.Lock(), parent);
}

/// The same at a world pose, which is set before any hook runs.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, Vec3 position, Quat rotation, const Ref<Entity>& parent = nullptr) {
    const detail::Placement placement{position, rotation};
    return detail::Instantiate(*detail::ObjectOf(&*source), parent, &placement).template As<T>();
}

}  // namespace engine
