/*
 * Stores what a fighter was built with and answers three weapon figures by asking the weapon at
 * each call, so a replaced weaponInfo counts at once.
 */
#include "game/player/stats/ArmedBattleRoleInfo.h"

#include "engine/render/Sprite.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

ArmedBattleRoleInfo::ArmedBattleRoleInfo(const Ref<IRole>& owner, Ref<WeaponInfo> weaponInfo,
                                         OrderedMap<EquipmentType, Ref<EquipmentInfo>> equipedInfoDir, std::string name,
                                         Ref<Sprite> icon)
    : owner(owner),
      name(std::move(name)),
      icon(std::move(icon)),
      weaponInfo(std::move(weaponInfo)),
      equipedInfoDir(std::move(equipedInfoDir)) {}

// Range and arrow speed come from the weapon's Ui getters, stability from its plain one.
float ArmedBattleRoleInfo::GetRange() const { return weaponInfo ? weaponInfo->GetUiRange() : 0; }
float ArmedBattleRoleInfo::GetStability() const { return weaponInfo ? weaponInfo->GetStability() : 0; }
float ArmedBattleRoleInfo::GetArrowSpeed() const { return weaponInfo ? weaponInfo->GetUiArrowSpeed() : 0; }

}  // namespace game
