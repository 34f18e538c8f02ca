/*
 * Tracks the suit that is equipped for GVE, on the RoleSuitInfo objects held by EquipmentSystem. A
 * suit carries its own equipped mark and state, and currentEquipInfo is a shortcut to one of them.
 */
#include "game/progression/roles/MagickaRoleSystem.h"

#include "game/core/events/Events.h"
#include "game/progression/equipment/EquipmentSystem.h"

namespace game {

Ref<RoleSuitInfo> MagickaRoleSystem::GetCurrentEquipInfo() {
    if (currentEquipInfo && currentEquipInfo->gveRoleState == RoleState::UpLevel) return currentEquipInfo;

    // The shortcut counts only while its suit is in the UpLevel state; otherwise the marked suit
    // is looked up, and the first role's suit is chosen if none is marked.
    const auto& suits = EquipmentSystem::Instance().roleInfoDic;
    if (const auto marked = suits.Values().Find([](const auto& suit) { return suit->gveEquiped; })) {
        marked->gveRoleState = RoleState::UpLevel;
        return marked;
    }
    Choose(suits[EquipmentSystem::kFirstRoleID]);
    return currentEquipInfo;
}

void MagickaRoleSystem::EquipSuit(int roleID) {
    const Ref<RoleSuitInfo> chosen = EquipmentSystem::Instance().roleInfoDic[roleID];
    const Ref<RoleSuitInfo> previous = GetCurrentEquipInfo();
    // The old suit is released before the new one is chosen, so equipping the suit already worn
    // still leaves it equipped.
    previous->gveEquiped = false;
    previous->gveRoleState = RoleState::Use;
    previous->UpdataSql();
    Choose(chosen);
    Events::Event_PVP_EquipUse.Dispatch();
}

void MagickaRoleSystem::Choose(const Ref<RoleSuitInfo>& suit) {
    suit->gveEquiped = true;
    suit->gveRoleState = RoleState::UpLevel;
    suit->UpdataSql();
    currentEquipInfo = suit;
}

}  // namespace game
