#pragma once

#include "game/data/enums/WeaponEnums.h"

namespace game {

class WeaponInfo;
struct WeaponPartData;

/// Generates the part levels that the table does not list. The formulas are in the constants, and take the break
/// level: the level less six.
namespace BreakLevels {

/// The part's row of level 6, or else its highest; empty when it has none.
Ref<WeaponPartData> GetMaxWeaponPartData(int weaponID, WeaponPartName partID);
/// A new row for any level of a part; empty when the part has no rows.
Ref<WeaponPartData> GetNewWeaponPartData(const WeaponInfo& weapon, WeaponPartName partID, int level);

/// PVP gold.
int GetBreakLevelCostValue(float breaklevel, const WeaponInfo& weapon);
/// Minutes.
int GetBreakLevelCostTimeValue(float breaklevel);
/// The damage bonus, given that of level 6.
int GetBreakLevelValue(float damage, float breaklevel);

}  // namespace BreakLevels
}  // namespace game
