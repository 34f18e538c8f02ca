#pragma once

#include "game/progression/equipment/RoleSuitInfo.h"

namespace game {

class EquipmentSkillInfo;
struct AIEquipWeaponEngData;
struct CustomEquementData;
struct RoleSuit;

/// Every equipment piece and role suit, and the suit that is worn in PVP. The suits exist from `Init` on.
class EquipmentSystem : public Object {
public:
    using Pieces = List<Ref<EquipmentInfo>>;
    using Suits = List<Ref<RoleSuitInfo>>;
    using Outfit = OrderedMap<EquipmentType, Ref<EquipmentInfo>>;

    /// The suit that every player starts with.
    static constexpr int kFirstRoleID = 1;

    /// All pieces by slot, and the suits by id, in table order.
    OrderedMap<EquipmentType, Pieces> equipmentInfoDir;
    OrderedMap<int, Ref<RoleSuitInfo>> roleInfoDic;
    /// The PVP suit and the pieces that it wears.
    Ref<RoleSuitInfo> currentRole;
    Outfit equipedInfoDir;
    Ref<RoleSuitInfo> currentShowRole;
    Ref<EquipmentInfo> currShowEquipment;

    /// These two pass the previous choice and the new one; the flag asks for the piece's gesture.
    Chain<Ref<RoleSuitInfo>, Ref<RoleSuitInfo>> onSelectRole;
    Chain<Ref<EquipmentInfo>, Ref<EquipmentInfo>, bool> onSelectEquipment;
    /// A level-up began or ended, or a piece was bought.
    Chain<> refreshEquipmentLevelUp;

    /// The one that CultivateSystem holds.
    static EquipmentSystem& Instance();
    /// Restores the suits. It needs the player's profile, and does nothing a second time.
    void Init();

    // Look-ups, which give nothing when nothing matches
    Ref<RoleSuitInfo> GetRoleSuitInfo(int id) const { return roleInfoDic.GetOr(id); }
    Pieces GetRoleEquipmentList(int roleID) const;
    Ref<EquipmentInfo> GetEquipmentInfo(int id) const;
    Pieces GetEquipmentList(EquipmentType type) const { return equipmentInfoDir.GetOr(type); }
    Ref<EquipmentInfo> GetEquipInfoFromType(EquipmentType type) const { return equipedInfoDir.GetOr(type); }

    void SelectRole(Ref<RoleSuitInfo> role);
    void SelectEquipment(Ref<EquipmentInfo> equipment);
    void SelectEquipmentNotPlayAni(Ref<EquipmentInfo> equipment);
    void EquipSuit(int roleID);
    void Equip(const Ref<EquipmentInfo>& info);

    // Sums over the worn pieces
    float GetDamage() const { return SumWorn(&EquipmentInfo::Damage); }
    float GetHealth() const { return SumWorn(&EquipmentInfo::Health); }
    float GetHawkEye() const { return SumWorn(&EquipmentInfo::HawkEye); }
    float GetDefense() const { return SumWorn(&EquipmentInfo::Defense); }
    int GetSuitLevel() const { return currentRole->GetSuitLevel(); }
    int GetSuitLevelMax() const { return currentRole->GetSuitLevelMax(); }
    /// What the next level of the piece on show adds, by stat name.
    OrderedMap<std::string, float> GetNextLevelChangedValue() const;
    /// One entry, which is empty while the PVP suit's passive skill is locked.
    List<Ref<EquipmentSkillInfo>> GetPassiveSkillList() const;

    // Figures for tasks, statistics and offers
    int GetRoleOwnedCount() const { return OwnedSuits().Count(); }
    int GetRoleSuitInfoMaxLevel() const;
    static int GetAllSuitLevel();
    static int GetAllSuitMaxLevel();
    static int GetAllGveRoleSkillLevel();
    static int GetAllGveRoleSkillLevelMax();
    /// The owned talent role with the highest suit level.
    int GetEquipmentLevelMaxRoleID() const;
    /// A random piece that the special shop may offer.
    Ref<EquipmentInfo> GetSpecialItemEquipment() const;

    // The roles' own gold
    void GetRolePVPGold(int roleID, int count) const;
    /// Shares out "role_count_amount": all to that role or, for role 0, among `count` random ones. Amounts by role id.
    OrderedMap<int, int> RandomRolePVPGold(std::string_view param) const;
    /// The talent roles that are owned, or else also those for sale, shuffled.
    Suits GetRandomRoleList(bool isOwned) const;

    // Red dots for what the player has not looked at yet (EquipmentRedPoints.cpp)
    bool CheckEquipmentRedPoint() const;
    bool CheckEquipmentRedPointGVE() const;
    static bool CheckEquipmentRedPoint(const Ref<RoleSuitInfo>& role);
    static bool CheckEquipmentRedPointGVE(const Ref<RoleSuitInfo>& role);
    bool CheckEquipmentRedPoint(EquipmentType type) const;
    bool CheckEquipmentRedPoint(int ID) const;
    /// Preferences that list the ids which the player has looked at, each behind a "|".
    static constexpr std::string_view kSeenRoles = "RoleSuitUnlock";
    static constexpr std::string_view kSeenPieces = "NewEquipmentUnlock";
    static bool HasSeen(std::string_view list, int id);
    static void MarkSeen(std::string_view list, int id);

    // Unowned copies of pieces for computer opponents to wear (OpponentOutfits.cpp)
    Outfit GetSuitInfo(const CustomEquementData& customEquementData, const AIEquipWeaponEngData& data) const;
    Outfit GetNoSuitInfo(const AIEquipWeaponEngData& data) const;
    Outfit GetNoSuitInfo(SuitEnum suitEnum, int equipLevel) const;
    static EquipmentType RandomSuitType();
    static bool IsSuitType(EquipmentType type) { return type >= EquipmentType::Eyes && type <= EquipmentType::Foot; }
    /// The number that the digits of a text form.
    static int GetIntFromString(std::string str);

private:
    void Construct() override;
    /// True when a suit had no stored row.
    bool InitRoleSuitInfo();
    void RestoreSuit(RoleSuitInfo& suit, const RoleSuit& row) const;
    void StartSuit(RoleSuitInfo& suit) const;
    bool CheckSuitEquipmentLock(int roleID) const;
    bool CheckSuitEquipmentBuy(int roleID) const;
    Ref<RoleSuitInfo> ChooseMostAdvancedSuit() const;
    void PutOn(const Ref<RoleSuitInfo>& suit);
    void Wear(const Ref<EquipmentInfo>& piece);
    void OnLevelChanged(int level);
    void OnVipChange();
    void WithdrawMemberSuit(RoleSuitInfo& suit);
    Pieces AllPieces() const;
    Suits OwnedSuits() const;
    float SumWorn(int (EquipmentInfo::*stat)() const) const;

    bool isInit = false;
};

}  // namespace game
