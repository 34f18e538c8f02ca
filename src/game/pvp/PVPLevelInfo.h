#pragma once

#include "game/Prelude.h"

namespace game {

class IRole;
struct PointGroup;

/// A spawn point of a PVP map.
struct PVPPointItem : Object {
    Vec3 point;
    /// Euler angles.
    Vec3 rotate;

    Weak<PointGroup> group;
    Weak<IRole> role;
    /// Its place in the group, set when a match is prepared.
    int id = 0;

    void Describe(Fields& fields) override { FIELDS(point, rotate); }
    bool OwnRole() const { return static_cast<bool>(role); }
    void SpawnRole(const Ref<IRole>& occupant) { role = occupant; }
    void RemoveRole() { role = nullptr; }
};

/// Spawn points that lie together.
struct PointGroup : Object {
    int id = 0;
    List<Ref<PVPPointItem>> spawnPoints;
    List<Weak<IRole>> roles;

    int AliveCount() const;
    /// Puts the role on a random free point whose id is not `ignoreIndex`; empty when there is none.
    Ref<PVPPointItem> AddRole(const Ref<IRole>& role, int ignoreIndex = -1);
    void RemoveRole(const Ref<PVPPointItem>& item);

    void Describe(Fields& fields) override { FIELDS(id, spawnPoints); }
};

/// The layout of a PVP map.
struct PVPLevelInfo : Object {
    int ID = 0;
    std::string title;
    /// The number of a `SceneName`.
    int sceneName = 0;
    /// The camera's flight before the match.
    Vec3 startCameraPos;
    Vec3 endCameraPos;
    Vec3 startCameraRotate;
    List<Ref<PointGroup>> pointGroups;

    void Describe(Fields& fields) override {
        FIELDS(ID, title, sceneName, startCameraPos, endCameraPos, startCameraRotate, pointGroups);
    }
};

}  // namespace game
