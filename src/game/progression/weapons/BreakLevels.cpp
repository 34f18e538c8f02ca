/*
 * Computes weapon part rows past the listed levels from polynomials whose coefficients are texts
 * in one constant row. GetNewWeaponPartData copies the part's top listed row and overwrites level,
 * cost, time and damage; the three value functions supply the numbers. Each result is rounded to a
 * whole number.
 */
#include "game/progression/weapons/BreakLevels.h"

#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/WeaponTables.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game::BreakLevels {
namespace {

/// Rounds the value as it prints, to seven digits, so that a hair below a half still counts as one.
int RoundPrinted(float value) { return RoundHalfAwayToInt(Util::ToDouble(ToText(value))); }

float Power(float base, int exponent) { return static_cast<float>(std::pow(static_cast<double>(base), exponent)); }

const Constant& Formulas() { return *Constant::Of(ConstantGroup::BreakLevelsAndRankCurve); }

/// Highest power first; missing ones are 0.
template <size_t kCount>
std::array<float, kCount> Coefficients(std::string_view formula) {
    // Missing numbers are the trailing ones: 2 and 1 read as four coefficients give 2n³ + n², with
    // no linear or constant term. Surplus numbers are ignored.
    const List<float> values = Util::ToFloatArray(formula);
    std::array<float, kCount> coefficients{};
    std::copy_n(values.begin(), Min(kCount, values.size()), coefficients.begin());
    return coefficients;
}

// Coefficients 1, 2, 3, 4 at n = 2 give 8 + 8 + 6 + 4 = 26. Regrouping the float sum could tip a
// value near a half.
int Cubic(std::string_view formula, float n) {
    const auto [a, b, c, d] = Coefficients<4>(formula);
    return RoundPrinted(d + (c * n + (a * Power(n, 3) + b * Power(n, 2))));
}

}  // namespace

Ref<WeaponPartData> GetMaxWeaponPartData(int weaponID, WeaponPartName partID) {
    Ref<WeaponPartData> top;
    for (const auto& row : Table<WeaponPartData>().WhereList()) {
        if (row->weaponID != weaponID || row->partID != partID) continue;
        if (row->level == WeaponPartInfo::kLastNormalLevel) return row;
        if (row->level > (top ? top->level : 0)) top = row;
    }
    return top;
}

Ref<WeaponPartData> GetNewWeaponPartData(const WeaponInfo& weapon, WeaponPartName partID, int level) {
    const Ref<WeaponPartData> top = GetMaxWeaponPartData(weapon.weaponID, partID);
    if (!top) return nullptr;

    const auto breakLevel = static_cast<float>(level - WeaponPartInfo::kLastNormalLevel);
    // A copy, because the table's own row must stay as it is. Fields not set below keep the top
    // row's values.
    const Ref<WeaponPartData> row = New<WeaponPartData>(*top);
    row->level = level;
    row->cost_type = ToText(static_cast<int>(PurchaseType::PVPGold));
    row->cost = ToText(GetBreakLevelCostValue(breakLevel, weapon));
    row->costTime = static_cast<float>(GetBreakLevelCostTimeValue(breakLevel));
    row->damage = static_cast<float>(GetBreakLevelValue(top->damage, breakLevel));
    return row;
}

int GetBreakLevelCostValue(float breaklevel, const WeaponInfo& weapon) {
    // Chapter 1 gives a factor of 1; with a step of 0.5, chapter 3 gives 0.5 * 2 + 1 = 2.
    const float forChapter = Util::ToFloat(Formulas().value4) * static_cast<float>(weapon.breakChapter - 1) + 1;
    return RoundPrinted(weapon.breakCost * (forChapter * static_cast<float>(Cubic(Formulas().value3, breaklevel))));
}

int GetBreakLevelCostTimeValue(float breaklevel) { return Cubic(Formulas().value2, breaklevel); }

// With a = 1, b = 5, c = 0, a damage of 100 becomes 100 + 4 + 10 = 114 at break level 2.
int GetBreakLevelValue(float damage, float breaklevel) {
    const auto [a, b, c] = Coefficients<3>(Formulas().value1);
    return RoundPrinted(c + (damage + a * Power(breaklevel, 2) + b * breaklevel));
}

}  // namespace game::BreakLevels
