/*
 * Keeps one role's ownership, its pieces' totals and its row in the save. Totals are summed from
 * equipList on demand, with talents applied on top, so there is no cached figure to refresh when a
 * piece changes. A purchase passes from Buy, which settles the price, to BuyRoleSuit, which grants
 * the pieces, sets the state for both modes, writes the row and reports the event.
 */
#include "game/progression/equipment/RoleSuitInfo.h"

#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/net/PVPServer.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/skills/talents/PVPTalentSystem.h"

namespace game {

// Takes only the gold from the stored row, or 0 without one; the states and gveLevel keep their
// defaults until they are set from outside.
RoleSuitInfo::RoleSuitInfo(const Ref<PVPRoleData>& data) : roleData(data), roleID(data->ID) {
    if (data->isFree == 0) purchases = Purchase::GetPurchase(data->cost_type, data->price);
    const Ref<RoleSuit> row = StoredRow();
    roleGold = New<RoleGold>(row ? row->RoleGold : 0, roleID);
}

bool RoleSuitInfo::IsMembersOnly() const { return roleData->member == 1; }

// A role whose table row is not locked is available at once; a locked one has to be in the
// server's RoleList.
bool RoleSuitInfo::IsLock() const { return !roleData->isLock || PVPServer::Instance().RoleList.Contains(roleID); }

// A skill that is not found counts as still locked, and reaching exactly its unlock level is
// enough.
bool RoleSuitInfo::IsLockPassiveSkill() const {
    const auto skill = EquipmentSkillSystem::Instance().GetEquipedSkillFormSkillID(roleData->passiveSkills);
    return skill && Player::player->PVPLevel->level >= skill->unlock;
}

Ref<RoleSuit> RoleSuitInfo::StoredRow() const {
    return Table<RoleSuit>().Where([this](const RoleSuit& row) { return row.RoleID == roleID; });
}

// Copies every saved field except RoleGold. Updating the stored row rather than a new one
// therefore keeps the gold that it already holds.
void RoleSuitInfo::UpdataSql() const {
    const Ref<RoleSuit> stored = StoredRow();
    const Ref<RoleSuit> row = stored ? stored : New<RoleSuit>();
    row->RoleID = roleID;
    row->RoleState = roleState;
    row->GVERoleState = gveRoleState;
    row->Equiped = pvpEquiped;
    row->GVEEquiped = gveEquiped;
    row->GveLevel = gveLevel;
    if (stored) {
        Table<RoleSuit>().Update(row);
    } else {
        Table<RoleSuit>().Insert(row);
    }
}

// The pieces

OrderedMap<EquipmentType, Ref<EquipmentInfo>> RoleSuitInfo::GetEquipdir() const {
    OrderedMap<EquipmentType, Ref<EquipmentInfo>> bySlot;
    for (const auto& piece : equipList) bySlot.Set(piece->type, piece);
    return bySlot;
}

// std::invoke accepts both a field, such as level, and a method, such as levelMax.
int RoleSuitInfo::Sum(auto value) const {
    int sum = 0;
    for (const auto& piece : equipList) sum += std::invoke(value, *piece);
    return sum;
}

int RoleSuitInfo::GetSuitLevel() const { return Sum(&EquipmentInfo::level); }

int RoleSuitInfo::GetSuitLevelMax() const { return Sum(&EquipmentInfo::levelMax); }

int RoleSuitInfo::GetSuitHP() const { return Sum(&EquipmentInfo::Health); }

int RoleSuitInfo::GetSuitDef() const { return Sum(&EquipmentInfo::Defense); }

// Also true for a suit without pieces.
bool RoleSuitInfo::IsFullLevel() const {
    return !equipList.Any([](const auto& piece) { return piece->CanUp(); });
}

bool RoleSuitInfo::CheckSuitAnyEquipmentLevel(int level) const {
    return equipList.Any([level](const auto& piece) { return piece->level >= level; });
}

// Also gives `none` when each piece that could rise is already paid for. The emptiness test must
// come first, as std::ranges::min needs at least one element; on equal costs the earlier piece
// wins.
EquipmentType RoleSuitInfo::GetMaterialLeast() const {
    const auto idle =
        equipList.Where([](const auto& piece) { return piece->CanUp() && !piece->AlreadyPayForEquipment(); });
    if (idle.IsEmpty()) return EquipmentType::none;
    return std::ranges::min(idle, {}, [](const auto& piece) { return piece->GetLevelUpCost(); })->type;
}

// A role without talents adds 0 of its own but still gains from the others. Own 0.05 plus 0.02 and
// 0.03 of allType from two roles gives 0.1; rounding to three places removes floating-point
// residue.
double RoleSuitInfo::GetTalentAdd(TalentType type, TalentType allType) const {
    const auto& talentsByRole = PVPTalentSystem::Instance().pvpTalentRoleDic;
    double sum = talentsByRole.Contains(roleID) ? talentsByRole[roleID]->GetTalentValue(type) : 0;
    for (const auto& [role, talents] : talentsByRole) sum += talents->GetTalentValue(allType);
    return RoundHalfAway(sum, 3);
}

int RoleSuitInfo::GetAllHp() const {
    return TruncateToInt((GetTalentAdd(TalentType::HpPercent, TalentType::AllHpPercent) + 1) * GetSuitHP());
}

int RoleSuitInfo::GetAllDef() const {
    return TruncateToInt((GetTalentAdd(TalentType::DefensePercent, TalentType::AllDefensePercent) + 1) * GetSuitDef());
}

// Buying

bool RoleSuitInfo::Buy(PurchaseType type) {
    const DataMgr::SaveScope saving;
    // Comes before payment, so a suit that is already owned is not charged again, even when the
    // payment callback calls Buy a second time.
    if (isHad()) return false;
    if (roleData->isFree != 1 && !EquipmentInfo::PayListedPrice(purchases, type, {this, [this, type] { Buy(type); }}))
        return false;
    BuyRoleSuit();
    return true;
}

void RoleSuitInfo::GrantPieces() const {
    for (const auto& piece : equipList) piece->GetEquipMent();
}

void RoleSuitInfo::BuyRoleSuit() {
    const DataMgr::SaveScope saving;
    // Checked here as well because this method is public and can be reached without Buy.
    if (isHad()) return;
    GrantPieces();
    // Dispatched while roleState still has its old value, so a listener that asks isHad() gets
    // false; Event_PVP_BuyRoleBack follows once the state is set and written.
    Events::Event_PVP_BuyRoleSuccess.Dispatch(roleID);
    roleState = gveRoleState = RoleState::Use;
    UpdataSql();
    Events::Event_PVP_BuyRoleBack.Dispatch();
    SDKTrackRoleEvent("unlock_role");
}

void RoleSuitInfo::SDKTrackRoleEvent(const std::string& eventName) const {
    Json details = Json::Object();
    details.Set("role_name", GetSdkRoleName());
    SDKMgr::Instance().MyAnalytics->OnEvent(eventName, details, AnalyticsType::Tessmar);
}

std::string RoleSuitInfo::GetSdkRoleName() const { return GetSdkRoleNameByOrder(roleData->order); }

// Keyed by the table's `order`, not by roleID; an order outside 2 to 12 gives "Beginner".
std::string RoleSuitInfo::GetSdkRoleNameByOrder(int order) {
    static const OrderedMap<int, std::string> names{{2, "Attacker"}, {3, "Stalker"},    {4, "Defender"},  {5, "Ranger"},
                                                    {6, "Medic"},    {7, "Bombmaster"}, {8, "Protector"}, {9, "Flash"},
                                                    {10, "Duelist"}, {11, "Toxin"},     {12, "Falcon"}};
    return names.GetOr(order, "Beginner");
}

}  // namespace game
