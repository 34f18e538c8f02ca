#pragma once

#include "game/data/enums/TalentEnums.h"
#include "game/progression/equipment/EquipmentInfo.h"

namespace game {

class RoleGold;
struct MagickaSkillData;
struct PVPRoleData;
struct RoleSuit;

/// A playable character of PVP and GVE: its eight pieces, its state in each mode and its GVE skill.
class RoleSuitInfo : public Object, public IGameGood, public IGoodObject {
public:
    const Ref<PVPRoleData> roleData;
    const int roleID;
    RoleState roleState = RoleState::None;
    RoleState gveRoleState = RoleState::None;
    bool pvpEquiped = false;
    bool gveEquiped = false;
    int gveLevel = 1;
    /// What its talents are paid with.
    Ref<RoleGold> roleGold;
    List<Ref<EquipmentInfo>> equipList;

    explicit RoleSuitInfo(const Ref<PVPRoleData>& data);

    bool isHad() const { return IsOwnedState(roleState); }
    static bool IsOwnedState(RoleState state) { return state == RoleState::UpLevel || state == RoleState::Use; }
    bool IsMembersOnly() const;
    /// Despite their names, these are true when the role is *available* and its passive skill *unlocked*.
    bool IsLock() const;
    bool IsLockPassiveSkill() const;
    /// The suit's row of the save; empty until it is first written.
    Ref<RoleSuit> StoredRow() const;
    void UpdataSql() const;

    OrderedMap<EquipmentType, Ref<EquipmentInfo>> GetEquipdir() const;
    /// Sums over the pieces.
    int GetSuitLevel() const;
    int GetSuitLevelMax() const;
    int GetSuitHP() const;
    int GetSuitDef() const;
    bool IsFullLevel() const;
    bool CheckSuitAnyEquipmentLevel(int level) const;
    /// The slot of the idle piece whose next level is cheapest; `none` when no piece can rise.
    EquipmentType GetMaterialLeast() const;
    /// This role's talents of `type` plus every role's of `allType`.
    double GetTalentAdd(TalentType type, TalentType allType) const;
    /// With talents.
    int GetAllHp() const;
    int GetAllDef() const;

    bool Buy(PurchaseType type);
    void GrantPieces() const;
    /// Grants the suit with its pieces.
    void BuyRoleSuit();
    /// A suit changes hands only through the two operations above.
    bool BuyGood(PurchaseType, int64_t) override { return false; }
    void GetObjDirect(int64_t) override {}

    void SDKUpgradeRolePoint() const { SDKTrackRoleEvent("upgrade_role"); }
    std::string GetSdkRoleName() const;
    static std::string GetSdkRoleNameByOrder(int order);

    // The GVE skill (RoleSuitGveSkill.cpp). At its last level, "next" values are the current ones.
    Ref<MagickaSkillData> Gveskill() const;
    /// `number` is 1 to 4.
    float gveproperty(int number) const { return GvePropertyAt(number, gveLevel); }
    float gvepropertyNext(int number) const { return GvePropertyAt(number, NextGveLevel()); }
    /// Multiplies as decimals do, so that 0.1 times 3 is 0.3.
    static float Multiplication(float a, float b);
    int RoleQuality() const;
    int NextLevelRoleQuality() const;
    /// Whether the next level costs diamonds instead of gold.
    bool GveIsBreak() const;
    bool GVEIsFullLevel() const;
    int gveChapterLimit() const;
    /// True while the campaign has not come far enough for the next level.
    bool GVEChapterLimit() const;
    int64_t GVELevelUpCost() const;
    /// The description with the current values, with both, and with the next level's alone.
    std::string GetDescribe() const { return DescribeAt(gveLevel); }
    std::string GetDescribeNextLevel() const;
    std::string GetDescribeNextLevelNotAddProperty() const { return DescribeAt(NextGveLevel()); }
    /// Asks the player first.
    void GVEPreLevelUp(Callback<> callback);
    /// `callback` runs once it is paid, before the level rises.
    void GveLevelUp(Callback<> callback);

private:
    int Sum(auto value) const;
    void SDKTrackRoleEvent(const std::string& eventName) const;
    int NextGveLevel() const { return GVEIsFullLevel() ? gveLevel : gveLevel + 1; }
    float GvePropertyAt(int number, int level) const;
    std::string DescribeAt(int level) const;
};

}  // namespace game
