#pragma once

#include <array>

#include "game/data/enums/WeaponEnums.h"

namespace game {

class WeaponInfo;
struct WeaponPartData;

/// Generates the part levels that the table does not list, by formulas in the break level: the level less six.
struct BreakLevels {
    /// Coefficients, highest power first.
    std::array<float, 3> damageFormula{};
    std::array<float, 4> timeFormula{};
    std::array<float, 4> costFormula{};
    /// The share by which each chapter raises the cost.
    float chapterFactor = 0;

    /// Reads the coefficients from the constants; missing ones are 0.
    void SetParameter();

    /// The part's row of level 6, or else its highest; empty when it has none.
    static Ref<WeaponPartData> GetMaxWeaponPartData(int weaponID, WeaponPartName partID);
    /// A new row for any level of a part that has rows.
    Ref<WeaponPartData> GetNewWeaponPartData(const WeaponInfo& weapon, WeaponPartName partID, int level) const;

    /// PVP gold.
    int GetBreakLevelCostValue(float breaklevel, const WeaponInfo& weapon) const;
    /// Minutes.
    int GetBreakLevelCostTimeValue(float breaklevel) const;
    /// The damage bonus, given that of level 6.
    int GetBreakLevelValue(float damage, float breaklevel) const;
};

}  // namespace game
