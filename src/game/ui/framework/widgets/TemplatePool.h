#pragma once

#include "game/Prelude.h"

namespace game {

/// Copies of one template under one parent. Free copies are kept elsewhere, so the parent's children are those in use.
class TemplatePool : public Object {
public:
    TemplatePool(const Ref<Entity>& pattern, const Ref<Entity>& parent);
    ~TemplatePool() override;

    /// The copy that has been free the longest, or a new one.
    Ref<Entity> Spawn();
    template <class T>
    Ref<T> Spawn() {
        return Spawn()->Get<T>();
    }
    /// Something that is not in use is only hidden.
    void Remove(const Ref<Entity>& obj);
    void RemoveAll();
    void PreSpawn(int count);
    /// Forgets the copies, and leaves those in use where they are.
    void Dispose();

private:
    void Park(const Ref<Entity>& copy);

    const Ref<Entity> pattern;
    const Weak<Entity> poolRoot;
    Weak<Entity> pool;
    List<Weak<Entity>> unUsePool;
    List<Weak<Entity>> inUsepool;
};

}  // namespace game
