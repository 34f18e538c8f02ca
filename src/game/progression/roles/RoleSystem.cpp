/*
 * Builds one RoleInfo per RoleData row and makes the first the current role. A RoleInfo asks for
 * its default template in Construct, so prefab is filled by a callback and can still be empty when
 * the role is used.
 */
#include "game/progression/roles/RoleSystem.h"

#include "game/data/store/DataMgr.h"
#include "game/data/tables/RoleTables.h"
#include "game/resources/ResMgr.h"

namespace game {

RoleInfo::RoleInfo(const RoleData& data) : roleID(data.roleID) {}

void RoleInfo::Construct() {
    ResMgr::Instance().PreloadPrefab("Role/DefaultRole",
                                     {this, [this](const Ref<Entity>& loaded) { prefab = loaded; }});
}

void RoleInfo::LoadPVPPrefab(const std::string& name, Completion<Ref<Entity>> callback) const {
    ResMgr::Instance().PreloadPrefab(name, std::move(callback));
}

RoleSystem::RoleSystem() {
    for (const auto& row : Table<RoleData>().WhereList()) roleList.Add(New<RoleInfo>(*row));
    currentRole = roleList.First();
}

}  // namespace game
