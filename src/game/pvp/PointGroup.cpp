/*
 * Seats roles on spawn points picked at random and keeps the group's role list in step with who
 * stands on them.
 */
#include "game/player/IRole.h"
#include "game/pvp/PVPLevelInfo.h"

namespace game {

int PointGroup::AliveCount() const {
    return roles.CountIf([](const Weak<IRole>& role) { return role && !role->isDead; });
}

Ref<PVPPointItem> PointGroup::AddRole(const Ref<IRole>& role, int ignoreIndex) {
    // ignoreIndex is compared with a point's id, not with its place in the list.
    const auto free = spawnPoints.Where(
        [&](const Ref<PVPPointItem>& point) { return !point->OwnRole() && point->id != ignoreIndex; });
    if (free.IsEmpty()) return nullptr;
    const Ref<PVPPointItem> taken = free[Random::Range(0, free.Count())];
    taken->SpawnRole(role);
    roles.Add(role);
    return taken;
}

void PointGroup::RemoveRole(const Ref<PVPPointItem>& item) {
    // The role is read from the point before the point is told to let go of it.
    roles.Remove(item->role);
    item->RemoveRole();
}

}  // namespace game
