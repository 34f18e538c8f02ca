#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class EquipmentSystem;
class MagickaRoleSystem;
class MagickaSystem;
class RoleSystem;
class SealSystem;
class WeaponSystem;

/// Holds the systems by which the player grows stronger. All are empty until `Init`.
class CultivateSystem : public Singleton<CultivateSystem> {
public:
    Ref<WeaponSystem> weaponSystem;
    Ref<EquipmentSystem> equipmentSystem;
    Ref<MagickaSystem> magickaSystem;
    Ref<RoleSystem> roleSystem;
    Ref<SealSystem> sealSystem;
    Ref<MagickaRoleSystem> magickaRoleSystem;

    void Init(const Ref<AsyncLoadProcess>& process);

    /// The damage of the weapon on show; in PVP the worn equipment adds to it.
    float GetDamage(bool pvp) const;
    /// "1,234,567".
    static std::string ConvertInt(int64_t src) { return ToText(src, "n0"); }
};

}  // namespace game
