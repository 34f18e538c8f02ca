#pragma once

#include "game/Prelude.h"

namespace game {

struct RoleData;

/// A body that the player fights in.
class RoleInfo : public Object {
public:
    const int roleID;
    /// The campaign role's template; empty until it has loaded.
    Ref<Entity> prefab;

    explicit RoleInfo(const RoleData& data);

    /// Loads the template of another mode's role.
    void LoadPVPPrefab(const std::string& name, Completion<Ref<Entity>> callback) const;

private:
    void Construct() override;
};

/// The bodies that the player can fight in.
class RoleSystem : public Object {
public:
    List<Ref<RoleInfo>> roleList;
    Ref<RoleInfo> currentRole;

    RoleSystem();
};

}  // namespace game
