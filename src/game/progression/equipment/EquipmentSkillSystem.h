#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/data/tables/RoleTables.h"

namespace game {

class RoleSuitInfo;

/// The active or passive skill of a role suit. RoleTables.h explains the fields.
class EquipmentSkillInfo : public Object, public EquipmentSkillValues {
public:
    int ID;
    List<float> attributes;

    /// Throws on an attribute that is no number.
    explicit EquipmentSkillInfo(const EquipmentSkillData& data);

    bool EquipedSkill(int wornPieces) const { return wornPieces >= partCount; }
};

/// The skills that equipment brings. Look-ups give nothing for an unknown or locked skill.
class EquipmentSkillSystem : public Singleton<EquipmentSkillSystem> {
public:
    void Init(const Ref<AsyncLoadProcess>& process);

    Ref<EquipmentSkillInfo> GetEquipedSkillFormSkillID(int skillID) const { return skillDic.GetOr(skillID); }
    Ref<EquipmentSkillInfo> GetEquipedSkill(const Ref<RoleSuitInfo>& role) const;
    Ref<EquipmentSkillInfo> GetEquipedPassiveSkill(const Ref<RoleSuitInfo>& role) const;
    Ref<EquipmentSkillInfo> GetEquipedPassiveSkillByID(int roleid) const;
    /// For opponents, whose template says whether the skill is unlocked.
    Ref<EquipmentSkillInfo> GetEquipedPassiveSkillByID(int roleid, bool isUnlockPassiveSkill) const;
    /// Whether enough pieces of that skill are worn; `num` receives how many are.
    bool GetEquipedEquipmentSuit(int skillID, int& num) const;

private:
    OrderedMap<int, Ref<EquipmentSkillInfo>> skillDic;
};

}  // namespace game
