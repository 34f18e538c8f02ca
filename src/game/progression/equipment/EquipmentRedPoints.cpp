/*
 * Decides where the equipment screens show a red dot. The checks join the player's progress or a
 * suit's state with lists of ids already seen, which are kept as text in the local files. The seen
 * pieces matter beyond the dots, because `EquipmentSystem` also opens locked suits by them.
 */
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/progression/equipment/EquipmentSystem.h"

namespace game {
namespace {

/// The one role whose passive skill has a dot of its own, and the list that would clear it.
constexpr int kPassiveDotRole = 5;
constexpr std::string_view kSeenPassiveSkills = "RoleSuitPassiveSkillUnlock";

std::string SeenText(std::string_view list) {
    return LocalFileMgr::ContainKey(list) ? LocalFileMgr::GetString(list) : "";
}

bool HasPlayedGVE() { return Player::player->data->gveEndTotalCount > 0; }

bool IsNewPiece(const Ref<EquipmentInfo>& piece) {
    // With an `unLockCup` of 300, the piece counts as new from a `maxcup` of 301.
    return piece && !piece->isFree && piece->unLockCup < Player::player->data->maxcup &&
           !EquipmentSystem::HasSeen(EquipmentSystem::kSeenPieces, piece->ID);
}

}  // namespace

// Whole entries are compared, so 12 is not found in "|112".
bool EquipmentSystem::HasSeen(std::string_view list, int id) { return Split(SeenText(list), '|').Contains(ToText(id)); }

void EquipmentSystem::MarkSeen(std::string_view list, int id) {
    // Marking 7 and then 12 in a fresh list gives "|7|12". The leading bar makes an empty first
    // entry, which matches no id.
    if (!HasSeen(list, id)) LocalFileMgr::SetString(list, SeenText(list) + "|" + ToText(id));
}

bool EquipmentSystem::CheckEquipmentRedPoint() const {
    return Player::player->data->EquipmentUnlock && roleInfoDic.Values().Any([](const auto& suit) {
        return suit->roleData->PVPRole && suit->IsLock() && CheckEquipmentRedPoint(suit);
    });
}

bool EquipmentSystem::CheckEquipmentRedPointGVE() const {
    return HasPlayedGVE() && roleInfoDic.Values().Any([](const auto& suit) { return CheckEquipmentRedPoint(suit); });
}

bool EquipmentSystem::CheckEquipmentRedPoint(const Ref<RoleSuitInfo>& role) {
    // The dot also goes when the suit leaves `LockBuy`, for example by being bought, even if it
    // was not marked as seen.
    return role->roleState == RoleState::LockBuy && !HasSeen(kSeenRoles, role->roleID);
}

bool EquipmentSystem::CheckEquipmentRedPointGVE(const Ref<RoleSuitInfo>& role) {
    const bool hasNewPassive = role->roleID == kPassiveDotRole && !HasSeen(kSeenPassiveSkills, kPassiveDotRole);
    return HasPlayedGVE() && (CheckEquipmentRedPoint(role) || hasNewPassive);
}

bool EquipmentSystem::CheckEquipmentRedPoint(EquipmentType type) const {
    return GetEquipmentList(type).Any(IsNewPiece);
}

bool EquipmentSystem::CheckEquipmentRedPoint(int ID) const { return IsNewPiece(GetEquipmentInfo(ID)); }

}  // namespace game
