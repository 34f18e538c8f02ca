#pragma once

#include "engine/ui/Forward.h"
#include "game/data/enums/RoleEnums.h"
#include "game/player/IRole.h"

namespace game {

class EquipmentInfo;
class WeaponInfo;

/// The battle values of a fighter that carries a weapon, in a match or a defence: who it is, what it wears and holds,
/// and the figures of its weapon that no rule of either kind changes. Each kind's record prices its hits and works out
/// the other figures.
class ArmedBattleRoleInfo : public Object, public IBattleRoleInfo, public IBattlePropertyGeter {
public:
    Weak<IRole> owner;
    std::string name;
    Ref<Sprite> icon;
    Ref<WeaponInfo> weaponInfo;
    OrderedMap<EquipmentType, Ref<EquipmentInfo>> equipedInfoDir;
    bool IsInvincibleAfterHurt = false;
    // Of the last hit dealt
    bool isCritical = false;
    float CriticalChance = 0;

    explicit ArmedBattleRoleInfo(const Ref<IRole>& owner = {}, Ref<WeaponInfo> weaponInfo = {},
                                 OrderedMap<EquipmentType, Ref<EquipmentInfo>> equipedInfoDir = {},
                                 std::string name = {}, Ref<Sprite> icon = {});

    /// The weapon's own; 0 without a weapon.
    float GetRange() const override;
    float GetStability() const override;
    float GetArrowSpeed() const override;
};

}  // namespace game
