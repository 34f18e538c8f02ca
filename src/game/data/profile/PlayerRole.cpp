/*
 * Puts the current role's body into a scene, either straight from the role's own prefab or from a
 * mode's body prefab that arrives in a callback and is then dressed in equipment pieces. Both
 * routes end in PlaceRole, which keeps the spawned role in `role` and initialises it. Dressed
 * loads also share `outfit` and LoadRoleEquipComplete, which are reset when a load starts and
 * filled in as its callbacks arrive.
 */
#include "game/data/profile/Player.h"
#include "game/data/profile/RoleOutfit.h"
#include "game/player/Role.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/roles/MagickaRoleSystem.h"
#include "game/progression/roles/RoleSystem.h"

namespace game {
namespace {

Ref<RoleInfo> CurrentRole() { return CultivateSystem::Instance().roleSystem->currentRole; }

List<std::string> RolePathsOf(const EquipmentSystem::Outfit& pieces) {
    List<std::string> paths;
    for (const auto& [slot, piece] : pieces) paths.Add(piece->rolePath);
    return paths;
}

}  // namespace

Ref<Role> Player::LoadRole(const Ref<Entity>& parent) { return PlaceRole(CurrentRole()->prefab, parent); }

void Player::LoadPVPRole(const Ref<Entity>& parent) {
    LoadDressedRole("PVP/PVPRole/DefaultRole_PVP", parent, RolePathsOf(EquipmentSystem::Instance().equipedInfoDir));
}

void Player::LoadGVERole(const Ref<Entity>& parent) {
    const Ref<RoleSuitInfo> suit = CultivateSystem::Instance().magickaRoleSystem->GetCurrentEquipInfo();
    LoadDressedRole("GVE/Role/DefaultRole_GVE", parent, RolePathsOf(suit->GetEquipdir()));
}

void Player::SetPlayerMaterial(bool isInvisible) {
    if (outfit) outfit->SetInvisible(isInvisible);
}

Ref<Role> Player::PlaceRole(const Ref<Entity>& prefab, const Ref<Entity>& parent) {
    role = Instantiate(prefab, parent)->Get<Role>();
    role->Init(CurrentRole());
    return role;
}

void Player::LoadDressedRole(const std::string& bodyPath, const Ref<Entity>& parent, List<std::string> rolePaths) {
    // Both resets come before the request, so the flag cannot still read true from the previous
    // outfit, and SetPlayerMaterial does nothing until a new outfit is there.
    LoadRoleEquipComplete = false;
    outfit = nullptr;
    const auto dress = [this, parent, rolePaths](const Ref<Entity>& prefab) {
        // The scene may have gone while the body loaded.
        if (!parent) return;
        const Ref<RoleOutfit> worn = New<RoleOutfit>(PlaceRole(prefab, parent)->entity->Find("player"));
        outfit = worn;
        // A later load replaces or clears `outfit`, so the callback of an outfit that is no longer
        // current fails this comparison and leaves the flag alone.
        worn->LoadEquipment(rolePaths, {this, [this, worn] {
                                            if (worn == outfit) LoadRoleEquipComplete = true;
                                        }});
    };
    CurrentRole()->LoadPVPPrefab(bodyPath, {this, dress});
}

}  // namespace game
