#pragma once

#include "engine/base/ObjectSet.h"
#include "game/core/util/Entities.h"

namespace game {

/// A component that an `ObjectPool` can recycle.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual Ref<Entity> gameObject() const = 0;
};

/// Clones of one prefab, handed out and taken back. `T` is a component or an interface that is an `IPoolObject`.
/// The clones belong to their scene: one that it destroys is simply forgotten.
template <class T>
class ObjectPool {
public:
    /// More idle clones than this are destroyed, so that a burst does not leave dozens behind.
    static constexpr int kMaxIdle = 10;

    explicit ObjectPool(Ref<T> original) : original(std::move(original)) {}

    /// Oldest first.
    const List<Weak<T>>& UnUsed() const { return idle; }

    /// The oldest idle clone or a new one, at the origin of `parent`. It is not shown if it was hidden.
    Ref<T> GetObject(const Ref<Entity>& parent) {
        ForgetDestroyedIdle();
        const Ref<T> clone = idle.IsEmpty() ? Clone(parent, made++) : idle.TakeAt(0).Lock();
        Util::SetParentZero(clone->gameObject(), parent);
        used.Add(clone);
        return clone;
    }

    /// Neither hides nor moves the clone, and ignores one that is not out.
    void ReturnObject(const Ref<T>& obj) {
        ForgetDestroyedIdle();
        // One that its scene destroyed while it was out is only forgotten.
        if (!used.Remove(obj) || !obj) return;
        if (idle.Count() < kMaxIdle) {
            idle.Add(obj);
        } else {
            obj->gameObject()->Destroy();
        }
    }

    /// Makes one idle clone, unless the pool has made any.
    void PreLoad(const Ref<Entity>& parent, bool isActive) {
        if (made > 0) return;
        const Ref<T> clone = Clone(parent, ++made);
        Util::SetPosZero(clone->gameObject());
        clone->gameObject()->SetActive(isActive);
        idle.Add(clone);
    }

    /// Forgets a clone and leaves it in its scene.
    void RemoveObject(const Ref<T>& obj) {
        if (used.Remove(obj) || idle.Remove(obj)) --made;
    }

    void ClearObject(bool destroy) {
        ForgetDestroyedIdle();
        for (const Ref<T>& clone : used.TakeAll()) idle.Add(clone);
        for (const Weak<T>& clone : std::exchange(idle, {})) {
            if (destroy) clone->gameObject()->Destroy();
        }
        made = 0;
    }

private:
    Ref<T> Clone(const Ref<Entity>& parent, int number) const {
        const Ref<T> clone = Instantiate(original, parent);
        clone->gameObject()->SetName(std::to_string(number));
        return clone;
    }

    void ForgetDestroyedIdle() {
        idle.RemoveIf([](const Weak<T>& clone) { return !clone; });
    }

    Ref<T> original;
    /// At most `kMaxIdle`, so searched freely.
    List<Weak<T>> idle;
    /// In the order they were handed out. A volley has hundreds out at once.
    ObjectSet<T> used;
    int made = 0;
};

}  // namespace game
