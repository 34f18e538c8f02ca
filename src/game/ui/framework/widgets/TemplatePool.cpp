/*
 * Recycles copies: `Spawn` moves a free one under the parent, and `Remove` parks it, inactive,
 * under a separate holder. The lists hold weak references, so a copy destroyed elsewhere is
 * skipped.
 */
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

TemplatePool::TemplatePool(const Ref<Entity>& pattern, const Ref<Entity>& parent)
    : pattern(pattern), poolRoot(parent) {}

// The holder takes the free copies with it; those in use stay.
TemplatePool::~TemplatePool() {
    if (pool) pool->Destroy();
}

Ref<Entity> TemplatePool::Spawn() {
    Ref<Entity> copy;
    while (!copy && !unUsePool.IsEmpty()) copy = unUsePool.TakeAt(0);
    if (copy) {
        copy->SetParent(poolRoot, Keep::LocalPose);
    } else {
        copy = Instantiate(pattern, poolRoot);
    }
    copy->SetActive(true);
    inUsepool.Add(copy);
    return copy;
}

void TemplatePool::Remove(const Ref<Entity>& obj) { inUsepool.Remove(obj) ? Park(obj) : obj->SetActive(false); }

void TemplatePool::RemoveAll() {
    for (const Weak<Entity>& copy : std::exchange(inUsepool, {})) {
        if (copy) Park(copy);
    }
}

void TemplatePool::PreSpawn(int count) {
    for (int made = 0; made < count; ++made) Park(Instantiate(pattern, poolRoot));
}

void TemplatePool::Dispose() {
    unUsePool.Clear();
    inUsepool.Clear();
}

void TemplatePool::Park(const Ref<Entity>& copy) {
    // The holder is made when the first copy is parked.
    if (!pool) pool = Entity::Create("TemplatePool");
    copy->SetActive(false);
    copy->SetParent(pool, Keep::LocalPose);
    unUsePool.Add(copy);
}

}  // namespace game
