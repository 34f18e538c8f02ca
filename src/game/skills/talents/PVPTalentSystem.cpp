/*
 * Builds a talent tree for each role from the tables and the saved levels, sells levels for the
 * role's gold and adds up what the owned talents give. Setup takes two passes: the constructors
 * read levels and steps, then `AfterInit` links the prerequisites and works out the states, which
 * needs the roles to be in `pvpTalentRoleDic` already. A purchase runs from `LevelUp` through one
 * transaction, then refreshes the steps, the states of the whole role and lastly the listeners.
 * The red dots are derived from state, gold and a locally stored key.
 */
#include "game/skills/talents/PVPTalentSystem.h"

#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/TalentTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"

namespace game {
namespace {

// Only the presence of this key counts, not its value: once "TalentRed7" is stored, talent 7 shows
// no dot again.
std::string RedKey(int id) { return fmt::format("TalentRed{}", id); }

// Loading and saving share this predicate, so a purchase updates the same row that the constructor
// reads.
auto StoredRowOf(int talentID) {
    return [talentID](const PlayerPVPTalentData& row) { return row.talentID == talentID; };
}

// Empty when the equipment system has no suit for the role; callers then treat the talent as not
// affordable.
Ref<RoleGold> GoldOf(int roleID) {
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(roleID);
    return suit ? suit->roleGold : nullptr;
}

}  // namespace

// The talent

PVPTalentInfo::PVPTalentInfo(const Ref<PVPTalentData>& data) : pvpTalentData(data) {
    // Without a stored row the level stays 0, which is how an unbought talent looks.
    if (const Ref<PlayerPVPTalentData> row = Table<PlayerPVPTalentData>().Where(StoredRowOf(data->ID))) {
        level = row->level;
    }
    RefreshTalentUpData();
    // At level 0 there is no current step, so the type comes from the first one on sale. This
    // relies on the refresh just above. An element of "0" leaves the type unset, and such a talent
    // never matches in `GetTalentValue`.
    const Ref<PVPTalentUpData> typed = currentPVPTalentUpData ? currentPVPTalentUpData : nextPVPTalentUpData;
    const std::string element = typed ? typed->element : "0";
    if (element != "0") talentType = TryParseEnum<TalentType>(element);
}

int PVPTalentInfo::ID() const { return pvpTalentData->ID; }

Ref<PVPTalentRoleInfo> PVPTalentInfo::currentTalentRoleInfo() const {
    return PVPTalentSystem::Instance().pvpTalentRoleDic.GetOr(pvpTalentData->PVPRole);
}

Ref<PVPTalentUpData> PVPTalentInfo::FindStep(int stepLevel) const {
    const int group = pvpTalentData->TalentUpGroupID;
    return Table<PVPTalentUpData>().Where(
        [&](const PVPTalentUpData& row) { return row.TalentUpGroupID == group && row.level == stepLevel; });
}

// Level 0 looks up the step numbered 1. Above that, the next step is found by the row ID in
// `nextLevelID`, not by adding one to the level, and -1 ends the chain.
void PVPTalentInfo::RefreshTalentUpData() {
    if (level <= 0) {
        currentPVPTalentUpData = nullptr;
        nextPVPTalentUpData = FindStep(1);
        return;
    }
    currentPVPTalentUpData = FindStep(level);
    // Cleared before the early return, so that a finished chain doesn't keep the step that was
    // just bought.
    nextPVPTalentUpData = nullptr;
    if (!currentPVPTalentUpData || currentPVPTalentUpData->nextLevelID == -1) return;
    const int group = pvpTalentData->TalentUpGroupID;
    const int next = currentPVPTalentUpData->nextLevelID;
    nextPVPTalentUpData = Table<PVPTalentUpData>().Where(
        [&](const PVPTalentUpData& row) { return row.TalentUpGroupID == group && row.ID == next; });
}

// At level 0 a single prerequisite still at 0 locks the talent; with no prerequisites it is open.
// With a `maxLevel` of 3, levels 1 and 2 are `UnComplete` and 3 is `Complete`.
void PVPTalentInfo::RefreshState() {
    const TalentState old = talentState;
    if (level <= 0) {
        const bool blocked = preTalentInfos.Any([](const auto& pre) { return pre->level == 0; });
        talentState = blocked ? TalentState::Locked : TalentState::Unlock;
    } else {
        talentState = level >= pvpTalentData->maxLevel ? TalentState::Complete : TalentState::UnComplete;
    }
    // The first result after construction replaces `None` silently, so building the trees raises
    // no change callbacks.
    if (old != TalentState::None && old != talentState) {
        OnStateChanged(old, talentState);
        OnPVPTalentStateChanged(Ref<PVPTalentInfo>(this), talentState);
    }
}

void PVPTalentInfo::AfterInit() {
    preTalentInfos.Clear();
    const Ref<PVPTalentRoleInfo> role = currentTalentRoleInfo();
    // A text of "12_15" makes talents 12 and 15 prerequisites, and -1 stands for none. IDs that
    // this role doesn't have are dropped, so they can't lock the talent.
    for (const std::string& piece : Split(pvpTalentData->pretalent, '_')) {
        const int id = Util::ToInt(piece);
        if (id == -1 || !role) continue;
        if (const Ref<PVPTalentInfo> pre = role->GetTalent(id)) preTalentInfos.Add(pre);
    }
    GameDebug::Log("PVPTalent {}", ID());
}

bool PVPTalentInfo::LevelUp() {
    // A complete talent has no step to buy: the row after the last one is stale, and a level past the last has none.
    if (talentState == TalentState::Locked || talentState == TalentState::Complete || !nextPVPTalentUpData) {
        return false;
    }
    const Ref<RoleGold> gold = GoldOf(pvpTalentData->PVPRole);
    if (!gold) return false;
    bool bought = false;
    // Taking the gold and writing the level share one transaction. `bought` carries the outcome
    // out, because the return inside only leaves the lambda.
    DataMgr::Instance().Transaction([&] {
        if (!gold->Spend(nextPVPTalentUpData->cost)) return;
        bought = true;
        const int talentID = ID();
        const int newLevel = level + 1;
        Table<PlayerPVPTalentData>().Upsert(StoredRowOf(talentID), [&](PlayerPVPTalentData& row) {
            row.talentID = talentID;
            row.level = newLevel;
        });
        level = newLevel;
    });
    if (!bought) return false;
    // The steps are renewed first, so that callbacks raised by `RefreshState` already find those
    // of the new level.
    RefreshTalentUpData();
    RefreshState();
    // Going from level 0 to 1 can unlock talents that list this one as a prerequisite. This talent
    // is visited again, but its state no longer differs, so its callbacks don't fire twice.
    if (const Ref<PVPTalentRoleInfo> role = currentTalentRoleInfo()) role->RefreshAllState();
    Events::Event_PVPTalent_RefreshUI.Dispatch();
    Events::Event_PVPTalentUpLevel.Dispatch(pvpTalentData->PVPRole);
    OnLevelUp();
    return true;
}

// `Unlock` exists only at level 0, so the dot announces a first purchase and never a further
// level. Gold equal to the cost is enough.
bool PVPTalentInfo::ShowRed() const {
    if (talentState != TalentState::Unlock || !nextPVPTalentUpData) return false;
    const Ref<RoleGold> gold = GoldOf(pvpTalentData->PVPRole);
    return gold && gold->OwnCount() >= nextPVPTalentUpData->cost && !LocalFileMgr::ContainKey(RedKey(ID()));
}

void PVPTalentInfo::CloseRed() const {
    // Stores the key only while the dot is showing. Looking at a talent that is still too dear
    // therefore doesn't use up its dot.
    if (ShowRed()) LocalFileMgr::SetBool(RedKey(ID()), true);
}

// The role

PVPTalentRoleInfo::PVPTalentRoleInfo(int roleID) : roleID(roleID) {
    for (const Ref<PVPTalentData>& row :
         Table<PVPTalentData>().WhereList([roleID](const PVPTalentData& data) { return data.PVPRole == roleID; })) {
        const auto talent = New<PVPTalentInfo>(row);
        pvpTalentInfos.Add(talent);
        seatDic.Set(row->seat, talent);
    }
}

int PVPTalentRoleInfo::Level() const {
    int sum = 0;
    for (const auto& talent : pvpTalentInfos) sum += talent->level;
    return sum;
}

float PVPTalentRoleInfo::GetTalentValue(TalentType type) const {
    float sum = 0;
    for (const auto& talent : pvpTalentInfos) {
        if (talent->level > 0 && talent->talentType == type && talent->currentPVPTalentUpData) {
            // Lower steps are not added in, so a step's `attribute` has to hold the full value for
            // its level.
            sum += talent->currentPVPTalentUpData->attribute;
        }
    }
    return sum;
}

bool PVPTalentRoleInfo::ShowRed() const {
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(roleID);
    if (!suit || !RoleSuitInfo::IsOwnedState(suit->roleState)) return false;
    return pvpTalentInfos.Any([](const auto& talent) { return talent->ShowRed(); });
}

Ref<PVPTalentInfo> PVPTalentRoleInfo::GetTalent(int id) const {
    return pvpTalentInfos.Find([id](const auto& talent) { return talent->ID() == id; });
}

void PVPTalentRoleInfo::RefreshAllState() {
    for (const auto& talent : pvpTalentInfos) talent->RefreshState();
}

void PVPTalentRoleInfo::AfterInit() {
    for (const auto& talent : pvpTalentInfos) talent->AfterInit();
    // States come after the links: a talent whose prerequisites are not yet filled in would count
    // as unlocked.
    RefreshAllState();
}

// All roles

void PVPTalentSystem::Init() {
    pvpTalentRoleDic.Clear();
    const List<Ref<PVPRoleData>>& roles = Table<PVPRoleData>().WhereList();
    // The first role, the recruit, has no tree.
    for (int i = 1; i < roles.Count(); ++i) pvpTalentRoleDic.Set(roles[i]->ID, New<PVPTalentRoleInfo>(roles[i]->ID));
    // Runs once all roles are stored, because a talent finds its role, and through it its
    // prerequisites, by way of the dictionary.
    for (const auto& [id, role] : pvpTalentRoleDic) role->AfterInit();
}

Ref<PVPTalentRoleInfo> PVPTalentSystem::CurrentPVPTalentRoleInfo() const {
    const Ref<RoleSuitInfo> current = EquipmentSystem::Instance().currentRole;
    return current ? pvpTalentRoleDic.GetOr(current->roleID) : nullptr;
}

float PVPTalentSystem::GetAllTalentValue(TalentType type) const {
    float sum = 0;
    // Counts the talents of all roles in the dictionary, not just those of the selected one.
    for (const auto& [id, role] : pvpTalentRoleDic) sum += role->GetTalentValue(type);
    return sum;
}

bool PVPTalentSystem::ShowRed(int roleID) const {
    if (!Player::player->data->EquipmentUnlock) return false;
    const Ref<PVPTalentRoleInfo> role = pvpTalentRoleDic.GetOr(roleID);
    return role && role->ShowRed();
}

bool PVPTalentSystem::ShowRed() const {
    if (!Player::player->data->EquipmentUnlock) return false;
    return pvpTalentRoleDic.Values().Any([](const auto& role) { return role->ShowRed(); });
}

}  // namespace game
