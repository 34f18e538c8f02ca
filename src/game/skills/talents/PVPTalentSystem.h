#pragma once

#include "game/core/Singleton.h"
#include "game/data/enums/TalentEnums.h"

namespace game {

struct PVPTalentData;
struct PVPTalentUpData;
class PVPTalentRoleInfo;

/// Where a PVP talent stands. `Unlock` can be bought at level 0; `Complete` is at its last level.
ENUM(TalentState, None = 0, Locked, Unlock, UnComplete, Complete);

/// One PVP talent of a role: its level, the step it stands on and the step it can buy next.
class PVPTalentInfo : public Object {
public:
    const Ref<PVPTalentData> pvpTalentData;
    int level = 0;
    /// Empty at level 0.
    Ref<PVPTalentUpData> currentPVPTalentUpData;
    /// Empty at the last level.
    Ref<PVPTalentUpData> nextPVPTalentUpData;
    List<Ref<PVPTalentInfo>> preTalentInfos;
    TalentState talentState = TalentState::None;
    /// Unset while the talent has no step that names a type.
    std::optional<TalentType> talentType;

    Chain<> OnLevelUp;
    Chain<TalentState, TalentState> OnStateChanged;
    Chain<Ref<PVPTalentInfo>, TalentState> OnPVPTalentStateChanged;

    explicit PVPTalentInfo(const Ref<PVPTalentData>& data);

    int ID() const;
    bool IsOwn() const { return level > 0; }
    Ref<PVPTalentRoleInfo> currentTalentRoleInfo() const;

    /// Buys the next level with the role's gold, in one save. False, with nothing changed, when the talent is not
    /// buyable, is complete, or the gold falls short.
    bool LevelUp();
    /// Buyable, affordable, and its dot not yet looked at.
    bool ShowRed() const;
    /// Keeps the dot off from now on.
    void CloseRed() const;

    void RefreshTalentUpData();
    void RefreshState();
    void AfterInit();

private:
    Ref<PVPTalentUpData> FindStep(int level) const;
};

/// The PVP talents of one role.
class PVPTalentRoleInfo : public Object {
public:
    const int roleID;
    /// In table order.
    List<Ref<PVPTalentInfo>> pvpTalentInfos;
    OrderedMap<int, Ref<PVPTalentInfo>> seatDic;

    explicit PVPTalentRoleInfo(int roleID);

    /// The sum of its talents' levels.
    int Level() const;
    /// The sum of the current steps' values of its owned talents of that type.
    float GetTalentValue(TalentType type) const;
    /// Only for a role that the player has.
    bool ShowRed() const;
    Ref<PVPTalentInfo> GetTalent(int id) const;

    void RefreshAllState();
    void AfterInit();
};

/// The PVP talents of all roles.
class PVPTalentSystem : public Singleton<PVPTalentSystem> {
public:
    OrderedMap<int, Ref<PVPTalentRoleInfo>> pvpTalentRoleDic;

    /// Builds every role's talents from the tables and the save. Calling it again rebuilds them.
    void Init();

    /// Of the role selected in the equipment system; empty when it has no talents.
    Ref<PVPTalentRoleInfo> CurrentPVPTalentRoleInfo() const;
    float GetAllTalentValue(TalentType type) const;
    bool ShowRed(int roleID) const;
    bool ShowRed() const;
};

}  // namespace game
