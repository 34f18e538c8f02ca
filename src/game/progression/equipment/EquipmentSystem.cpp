/*
 * Keeps the player's pieces and role suits, restores them from the tables, and swaps and totals
 * what is worn. `Construct` makes the pieces and must come before `Init`, whose suits refer to
 * them; `Init` then settles which suit is in use and puts it on. Later changes of the PVP suit go
 * through `PutOn`, which keeps `equipedInfoDir`, `currentRole` and the suit's state in agreement.
 * Level and subscription events move suits between states and store them. The rest are look-ups,
 * totals and the sharing out of role gold.
 */
#include "game/progression/equipment/EquipmentSystem.h"

#include <numeric>

#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/roles/MagickaRoleSystem.h"

namespace game {
namespace {

/// A piece's id divided by this is its suit's.
constexpr int kPieceIdsPerSuit = 1000;
/// Eight pieces at level 1.
constexpr int kFreshSuitLevel = 8;

int Total(const List<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

// The maximum of an empty range is undefined, so an empty list gives 0.
int Highest(const List<int>& values) { return values.IsEmpty() ? 0 : std::ranges::max(values); }

List<int> StoredSuitLevels() {
    OrderedMap<int, int> bySuit;
    // Whole-number division groups the pieces: 3001 at level 4 and 3008 at level 2 both fall to
    // suit 3, whose sum is 6.
    for (const auto& row : Table<PlayerEquipment>().WhereList())
        bySuit.GetOrAdd(row->EquipmentID / kPieceIdsPerSuit) += row->level;
    return bySuit.Values();
}

List<int> StoredGveSkillLevels() {
    List<int> levels;
    for (const auto& row : Table<RoleSuit>().WhereList()) {
        if (RoleSuitInfo::IsOwnedState(row->GVERoleState)) levels.Add(row->GveLevel);
    }
    return levels;
}

bool IsOffered(RoleState state) { return state == RoleState::LockBuy || RoleSuitInfo::IsOwnedState(state); }

bool LacksMembership(const RoleSuitInfo& suit) {
    return suit.IsMembersOnly() && !Player::player->CheckHavePVPPremium();
}

bool HasTalents(const Ref<RoleSuitInfo>& suit) { return suit->roleData->isTalent; }

// Keeps the flag and the state in step: `UpLevel` goes with the suit in use, `Use` with one that
// is owned but not worn. Only memory changes; `StoreInUse` also writes the row.
void SetInUse(RoleSuitInfo& suit, bool inUse) {
    suit.pvpEquiped = inUse;
    suit.roleState = inUse ? RoleState::UpLevel : RoleState::Use;
}

void StoreInUse(RoleSuitInfo& suit, bool inUse) {
    SetInUse(suit, inUse);
    suit.UpdataSql();
}

}  // namespace

// `CultivateSystem` owns the instance, so this may be called only after its `Init` has created it.
EquipmentSystem& EquipmentSystem::Instance() { return *CultivateSystem::Instance().equipmentSystem; }

void EquipmentSystem::Construct() {
    for (const auto& row : Table<EquipmentData>().WhereList())
        equipmentInfoDir.GetOrAdd(row->position).Add(New<EquipmentInfo>(row));
    // The pieces must all exist before the player's rows are applied. A row whose id matches no
    // piece is skipped.
    for (const auto& row : Table<PlayerEquipment>().WhereList()) {
        if (const Ref<EquipmentInfo> piece = GetEquipmentInfo(row->EquipmentID)) piece->SetPlayerData(*row);
    }
    Events::Event_PVP_UpLevel.Register({this, &EquipmentSystem::OnLevelChanged});
}

// Restoring the suits

void EquipmentSystem::Init() {
    // Later calls return here, so the suits are built and the subscription listener registered
    // just once.
    if (std::exchange(isInit, true)) return;

    const bool hasNewSuits = InitRoleSuitInfo();
    const Suits suits = roleInfoDic.Values();
    // A suit without a stored row makes the choice start again from the suit levels. Otherwise the
    // stored flag decides, and `InitRoleSuitInfo` has made sure that at least one suit carries it.
    currentRole =
        hasNewSuits ? ChooseMostAdvancedSuit() : suits.Find([](const auto& suit) { return suit->pvpEquiped; });
    currentShowRole = currentRole;
    for (const auto& suit : suits) {
        // Only the chosen suit may stay in `UpLevel`; another one restored in that state drops
        // back to `Use`.
        if (suit != currentRole && suit->roleState == RoleState::UpLevel) SetInUse(*suit, false);
    }
    // `Wear` marks the pieces in memory, where `Equip` would also write each one to the player's
    // row.
    for (const auto& piece : currentRole->equipList) Wear(piece);
    if (equipmentInfoDir.Contains(EquipmentType::Eyes))
        currShowEquipment = equipmentInfoDir[EquipmentType::Eyes].First();
    Events::Event_VIPPlusChange.Register({this, &EquipmentSystem::OnVipChange});
}

bool EquipmentSystem::InitRoleSuitInfo() {
    bool hasNewSuits = false;
    for (const auto& data : Table<PVPRoleData>().WhereList()) {
        const Ref<RoleSuitInfo> suit = New<RoleSuitInfo>(data);
        for (int pieceID : {data->position1, data->position2, data->position3, data->position5, data->position7,
                            data->position8, data->position9, data->position11}) {
            // The suit shares its piece objects with `equipmentInfoDir`, so a level-up shows in
            // both.
            suit->equipList.Add(GetEquipmentInfo(pieceID));
        }
        if (const Ref<RoleSuit> row = suit->StoredRow()) {
            RestoreSuit(*suit, *row);
        } else {
            StartSuit(*suit);
            hasNewSuits = true;
        }
        // Restored suits are written back too, which keeps the corrections that `RestoreSuit`
        // makes.
        suit->UpdataSql();
        roleInfoDic.Set(suit->roleID, suit);
    }
    // Reached, for example, when `RestoreSuit` has just withdrawn the members' suit that was worn;
    // the first role then takes over.
    if (!roleInfoDic.Values().Any([](const auto& suit) { return suit->pvpEquiped; }))
        StoreInUse(*roleInfoDic[kFirstRoleID], true);
    return hasNewSuits;
}

void EquipmentSystem::RestoreSuit(RoleSuitInfo& suit, const RoleSuit& row) const {
    suit.roleState = row.RoleState;
    suit.gveRoleState = row.GVERoleState;
    // A row with its GVE state left at the default takes over the PVP one. `UpLevel` becomes
    // `Use`, because being worn in PVP makes the suit owned in GVE but not worn there.
    if (row.GVERoleState == RoleState{})
        suit.gveRoleState = row.RoleState == RoleState::UpLevel ? RoleState::Use : row.RoleState;
    suit.pvpEquiped = row.Equiped;
    suit.gveEquiped = row.GVEEquiped;
    suit.gveLevel = Max(row.GveLevel, 1);

    // Takes a members' suit back on loading when the subscription has lapsed; `WithdrawMemberSuit`
    // does the same for a change during play.
    if (LacksMembership(suit) && (IsOffered(suit.roleState) || IsOffered(suit.gveRoleState))) {
        suit.roleState = suit.gveRoleState = RoleState::None;
        suit.pvpEquiped = suit.gveEquiped = false;
    }
    if (suit.roleState == RoleState::UnLock && CheckSuitEquipmentLock(suit.roleID))
        suit.roleState = suit.gveRoleState = RoleState::LockBuy;
}

// Picks the state of a suit that has no stored row, and the order of the tests decides. The first
// role is in use at once, and a members' suit starts at `None` even if a piece of it is owned. For
// other roles one owned piece makes the suit owned, and the rest are open to purchase or locked.
void EquipmentSystem::StartSuit(RoleSuitInfo& suit) const {
    if (suit.roleID == kFirstRoleID) {
        suit.roleState = RoleState::UpLevel;
        suit.pvpEquiped = suit.gveEquiped = true;
    } else if (suit.IsMembersOnly()) {
        suit.roleState = RoleState::None;
    } else if (CheckSuitEquipmentBuy(suit.roleID)) {
        suit.roleState = RoleState::Use;
    } else {
        suit.roleState = CheckSuitEquipmentLock(suit.roleID) ? RoleState::LockBuy : RoleState::UnLock;
    }
    suit.gveRoleState = suit.roleState;
    // A members' suit needs no purchase: the subscription alone opens it.
    if (suit.isHad() || suit.IsMembersOnly()) suit.GrantPieces();
}

// True as soon as one piece of the role is on the seen list, which is what opens a locked suit to
// purchase.
bool EquipmentSystem::CheckSuitEquipmentLock(int roleID) const {
    return AllPieces().Any(
        [=](const auto& piece) { return piece->PVPRote == roleID && HasSeen(kSeenPieces, piece->ID); });
}

bool EquipmentSystem::CheckSuitEquipmentBuy(int roleID) const {
    return AllPieces().Any([=](const auto& piece) { return piece->PVPRote == roleID && piece->owned; });
}

Ref<RoleSuitInfo> EquipmentSystem::ChooseMostAdvancedSuit() const {
    const Ref<RoleSuitInfo> first = roleInfoDic[kFirstRoleID];
    Ref<RoleSuitInfo> choice = first;
    int bestLevel = kFreshSuitLevel;
    for (const auto& [id, suit] : roleInfoDic) {
        // A suit must beat 8, the level of an untouched one, to replace the first role. With
        // levels 8, 15 and 15 the earlier 15 wins, since an equal level is passed over.
        if (suit->GetSuitLevel() <= bestLevel || LacksMembership(*suit)) continue;
        choice = suit;
        bestLevel = suit->GetSuitLevel();
    }
    if (choice != first) StoreInUse(*first, false);
    StoreInUse(*choice, true);
    return choice;
}

void EquipmentSystem::OnLevelChanged(int level) {
    for (const auto& [id, suit] : roleInfoDic) {
        // A suit with an `unLock` of 5 opens at level 5. Suits in a state other than `UnLock` are
        // left as they are.
        if (suit->roleState != RoleState::UnLock || suit->roleData->unLock > level) continue;
        suit->roleState = suit->gveRoleState = RoleState::LockBuy;
        suit->UpdataSql();
    }
    Events::Event_PVP_SuitRedPoint.Dispatch();
}

// Serves both a gained and a lost subscription: members' suits are withdrawn without one, and
// those at `None` become owned with one.
void EquipmentSystem::OnVipChange() {
    for (const auto& [id, suit] : roleInfoDic) {
        if (LacksMembership(*suit)) {
            WithdrawMemberSuit(*suit);
        } else if (suit->IsMembersOnly() && suit->roleState == RoleState::None) {
            suit->roleState = suit->gveRoleState = RoleState::Use;
            suit->UpdataSql();
        }
    }
    Events::Event_RefRoleBtn.Dispatch();
}

void EquipmentSystem::WithdrawMemberSuit(RoleSuitInfo& suit) {
    if (suit.roleState == RoleState::UpLevel) {
        suit.pvpEquiped = false;
        PutOn(roleInfoDic[kFirstRoleID]);
    }
    // Has to follow the swap above, whose test needs the `UpLevel` state that this line clears.
    if (suit.isHad()) suit.roleState = RoleState::None;

    // Remembered now, because the next line clears the state that it is read from.
    const bool wasGveSuit = suit.gveRoleState == RoleState::UpLevel;
    if (RoleSuitInfo::IsOwnedState(suit.gveRoleState)) suit.gveRoleState = RoleState::None;
    if (wasGveSuit) {
        // The flag and the state are both cleared before the other system chooses, so this suit no
        // longer counts as the one in use.
        suit.gveEquiped = false;
        // Asking for the GVE suit makes it choose another.
        CultivateSystem::Instance().magickaRoleSystem->GetCurrentEquipInfo();
    }
    suit.UpdataSql();
}

// Look-ups

EquipmentSystem::Pieces EquipmentSystem::AllPieces() const {
    // The list is new on each call, but the pieces in it are the shared ones.
    Pieces all;
    for (const auto& [slot, pieces] : equipmentInfoDir) all.AddAll(pieces);
    return all;
}

EquipmentSystem::Suits EquipmentSystem::OwnedSuits() const {
    return roleInfoDic.Values().Where([](const auto& suit) { return suit->isHad(); });
}

EquipmentSystem::Pieces EquipmentSystem::GetRoleEquipmentList(int roleID) const {
    const Ref<RoleSuitInfo> suit = GetRoleSuitInfo(roleID);
    return suit ? suit->equipList : Pieces{};
}

Ref<EquipmentInfo> EquipmentSystem::GetEquipmentInfo(int id) const {
    return AllPieces().Find([id](const auto& piece) { return piece->ID == id; });
}

// Choosing

void EquipmentSystem::SelectRole(Ref<RoleSuitInfo> role) {
    // The exchange takes place before the call, so listeners get the former suit while
    // `currentShowRole` already holds the new one.
    if (role != currentShowRole) onSelectRole(std::exchange(currentShowRole, role), role);
}

void EquipmentSystem::SelectEquipment(Ref<EquipmentInfo> equipment) {
    // Choosing the piece already shown still notifies, with that piece as both old and new;
    // `SelectEquipmentNotPlayAni` stays silent then.
    onSelectEquipment(std::exchange(currShowEquipment, equipment), equipment, true);
}

void EquipmentSystem::SelectEquipmentNotPlayAni(Ref<EquipmentInfo> equipment) {
    if (equipment != currShowEquipment)
        onSelectEquipment(std::exchange(currShowEquipment, equipment), equipment, false);
}

void EquipmentSystem::EquipSuit(int roleID) {
    const Ref<RoleSuitInfo> suit = roleInfoDic[roleID];
    // The old suit is released before `PutOn` replaces `currentRole`. If both are the same suit,
    // `PutOn` marks it as in use again, which the reverse order would undo.
    StoreInUse(*currentRole, false);
    PutOn(suit);
    Events::Event_PVP_EquipUse.Dispatch();
}

// Leaves the former suit's state alone, so the caller has to take that suit out of use.
void EquipmentSystem::PutOn(const Ref<RoleSuitInfo>& suit) {
    for (const auto& piece : suit->equipList) Equip(piece);
    StoreInUse(*suit, true);
    currentRole = suit;
}

void EquipmentSystem::Equip(const Ref<EquipmentInfo>& info) {
    Wear(info);
    // The slot's name is also the name of the column that holds the worn piece's id.
    Table<PlayerData>().Update(ToString(info->type), info->ID);
}

void EquipmentSystem::Wear(const Ref<EquipmentInfo>& piece) {
    // The old piece is unmarked first. When a piece replaces itself, the reverse order would leave
    // it unmarked.
    if (const auto previous = GetEquipInfoFromType(piece->type)) previous->equiped = false;
    equipedInfoDir.Set(piece->type, piece);
    piece->equiped = true;
}

// Figures

float EquipmentSystem::SumWorn(int (EquipmentInfo::*stat)() const) const {
    int sum = 0;
    // The stats arrive already rounded down per piece, so 37.5 and 20.5 add up to 57 rather than
    // 58.
    for (const auto& [slot, piece] : equipedInfoDir) sum += std::invoke(stat, *piece);
    return static_cast<float>(sum);
}

OrderedMap<std::string, float> EquipmentSystem::GetNextLevelChangedValue() const {
    // Needs a shown piece: `Init` takes the first of the `Eyes` slot, and later selections replace
    // it.
    const EquipmentInfo& piece = *currShowEquipment;
    return {{"damage", piece.GetLevelUPDamge()},
            {"health", piece.GetLevelUPHealth()},
            {"hawkEye", piece.GetLevelUPHawkEye()},
            {"defense", piece.GetLevelUPDefense()},
            {"suitlevel", piece.CanUp() ? 1 : 0}};
}

List<Ref<EquipmentSkillInfo>> EquipmentSystem::GetPassiveSkillList() const {
    // The list has one entry, which is empty while the passive skill is locked.
    return {EquipmentSkillSystem::Instance().GetEquipedPassiveSkill(currentRole)};
}

int EquipmentSystem::GetRoleSuitInfoMaxLevel() const {
    int highest = 0;
    for (const auto& suit : OwnedSuits()) highest = Max(highest, suit->GetSuitLevel());
    return highest;
}

// Works from the stored rows instead of the suits in memory, so it does not depend on `Init`.
int EquipmentSystem::GetAllSuitLevel() { return Total(StoredSuitLevels()); }

int EquipmentSystem::GetAllSuitMaxLevel() { return Highest(StoredSuitLevels()); }

int EquipmentSystem::GetAllGveRoleSkillLevel() { return Total(StoredGveSkillLevels()); }

int EquipmentSystem::GetAllGveRoleSkillLevelMax() { return Highest(StoredGveSkillLevels()); }

int EquipmentSystem::GetEquipmentLevelMaxRoleID() const {
    Suits suits = OwnedSuits().Where(HasTalents);
    if (suits.IsEmpty()) return kFirstRoleID;
    // `max` returns the first of equal suits, so shuffling beforehand lets chance decide a tie.
    Random::Shuffle(suits);
    return std::ranges::max(suits, {}, [](const auto& suit) { return suit->GetSuitLevel(); })->roleID;
}

Ref<EquipmentInfo> EquipmentSystem::GetSpecialItemEquipment() const {
    const Pieces candidates = AllPieces().Where([](const auto& piece) {
        return piece->isOffer && !piece->owned && piece->unLockCup <= Player::player->data->maxcup;
    });
    return candidates.IsEmpty() ? nullptr : Random::Pick(candidates);
}

int EquipmentSystem::GetIntFromString(std::string str) {
    // Digits from separate places run together, so "Lv12_3" gives 123. A minus sign is dropped as
    // well.
    std::erase_if(str, [](char letter) { return letter < '0' || letter > '9'; });
    return Util::ToInt(str);
}

// The roles' own gold

void EquipmentSystem::GetRolePVPGold(int roleID, int count) const {
    if (const Ref<RoleSuitInfo> suit = GetRoleSuitInfo(roleID)) suit->roleGold->Earn(count);
}

OrderedMap<int, int> EquipmentSystem::RandomRolePVPGold(std::string_view param) const {
    // The fields are role, number of roles and amount. "5_3_100" gives all 100 to role 5, while
    // "0_3_100" spreads it over up to three roles.
    const List<std::string> fields = Split(param, '_');
    const int roleID = Util::ToInt(fields[0]);
    int remaining = Util::ToInt(fields[2]);
    if (roleID >= 1) return {{roleID, remaining}};

    // The list comes shuffled, so taking its first entries picks roles at random.
    const Suits suits = GetRandomRoleList(true);
    // Each role gets at least one, so a small amount reaches fewer of them.
    const int count = std::min({suits.Count(), Util::ToInt(fields[1]), remaining});
    OrderedMap<int, int> shares;
    for (int i = 0; i < count; ++i) {
        const int laterRoles = count - i - 1;
        // One is held back for each later role, and the last takes what remains, so the shares add
        // up to the full amount. With 10 for three roles the first draw is bounded by 8; after a 5
        // the next is bounded by 4, and a 2 leaves 3 for the last.
        const int share = laterRoles == 0 ? remaining : Random::Range(1, remaining - laterRoles);
        shares.Set(suits[i]->roleID, share);
        remaining -= share;
    }
    return shares;
}

EquipmentSystem::Suits EquipmentSystem::GetRandomRoleList(bool isOwned) const {
    const Suits talented = roleInfoDic.Values().Where(HasTalents);
    Suits suits = talented.Where([isOwned](const auto& suit) {
        if (!suit->IsLock()) return false;
        // For members' suits this flag alone decides, whatever `isOwned` asks for.
        if (suit->IsMembersOnly()) return Player::player->data->boughtVIPPlus;
        return isOwned ? suit->isHad() : IsOffered(suit->roleState);
    });
    // If no suit passes, all roles with talents stand in, so the gold still finds a taker.
    if (suits.IsEmpty()) suits = talented;
    Random::Shuffle(suits);
    return suits;
}

}  // namespace game
