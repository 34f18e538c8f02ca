#pragma once

#include "engine/ui/Forward.h"
#include "game/core/Singleton.h"
#include "game/data/enums/RoleEnums.h"
#include "game/pvp/PVPAIInfo.h"

namespace game {

struct AIEquipWeaponEngData;
struct AITalentData;
struct CustomEquementData;
class EquipmentInfo;
class PVPBattleRoleInfo;
class SealInfo;
class WeaponInfo;

/// The seals of a computer opponent.
class PVPAISeal : public Object {
public:
    PVPAISeal() = default;
};

/// Builds the seven computer opponents of the coming match: profile and name, portrait, weapon, suit, seals, passive
/// skill, role and talents. The preparation screen and the battle take the same records from their two queues.
class PVPMatchSystem : public Singleton<PVPMatchSystem> {
public:
    using Outfit = OrderedMap<EquipmentType, Ref<EquipmentInfo>>;
    using Records = List<Ref<PVPBattleRoleInfo>>;

    static constexpr int FallbackPvpAiWeaponId = 130101;
    /// Opponents in a match.
    static constexpr int totalCount = 7;

    /// For the battle, which takes one per opponent.
    Records NPCInfos;
    /// The same records, for the preparation screen.
    Records NPCInfos4UI;
    List<Ref<Sprite>> headImages;

    /// By the mode of the match being played.
    void InitNpcInfo();
    void InitSingleNpcInfo() { BuildRecords(false); }
    void InitCampNpcInfo() { BuildRecords(true); }
    void ClearNpcQueues();
    /// Only the portraits that the season and the player's cups allow; emptied first.
    void InitHeadImage();

    /// Draws again when the queue is empty; difficulty 1, not weak, when that gives none.
    static Ref<PVPAIInfo> GetPvpAIInfoSafe();
    /// The row of the player's rank and cups, or its weak row; else the rank's first, else the table's first.
    static Ref<AIEquipWeaponEngData> ResolveAIEquipWeaponEngData(bool isWeak);
    /// A fresh record that the player's own weapon never sees; the fallback when the draw finds nothing.
    static Ref<WeaponInfo> RandomWeapon(bool isWeak);
    /// Empty when no composite bow is at hand.
    static Ref<WeaponInfo> GetFallbackPvpAiWeapon();
    static Outfit RandomEquipment(bool isWeak, List<Ref<SealInfo>>& sealInfos, bool& isUnlockPassiveSkill, int& rote,
                                  Ref<AITalentData>& aiTalentData);
    static Ref<CustomEquementData> RandomWeight(const List<Ref<CustomEquementData>>& rows);
    static Ref<AITalentData> RandomAITalent(std::string_view aiTalent);
    /// A ladder entry ID: the player's, or five levels below it for a weak opponent.
    static int GetMatchLevel(bool isWeak);

private:
    void BuildRecords(bool camp);
    /// A random eligible portrait; any portrait when none is eligible.
    Ref<Sprite> RandomHead() const;
};

}  // namespace game
