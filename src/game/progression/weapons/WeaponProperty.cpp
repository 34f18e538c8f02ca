/*
 * Reads one weapon stat, or the matching maximum, picked by its enum value.
 */
#include "game/progression/weapons/WeaponProperty.h"

namespace game::WeaponPropertyExtension {

using enum WeaponPropertyType;

bool IsRevertPropertyType(WeaponPropertyType type) {
    return type == ReloadTime || type == FullBowTime || type == ShotInterval;
}

float GetWeaponPropertyBaseValue(const IWeaponProperty& stats, WeaponPropertyType type) {
    switch (type) {
        case Damage: return stats.damage;
        case Range: return stats.range;
        case Stability: return stats.stability;
        case ReloadTime: return stats.reloadTime;
        case FullBowTime: return stats.fullBowTime;
        case ArrowSpeed: return stats.arrowSpeed;
        case MaxArrow: return static_cast<float>(stats.maxArrow);
        case ShotInterval: return stats.shotInterval;
    }
    return 0;
}

float GetWeaponPropertyMaxValue(const IWeaponPropertyMax& maxima, WeaponPropertyType type) {
    // The maxima are repacked in the field order of IWeaponProperty so that one switch serves both
    // lookups. The list is positional: swapping two of these floats would still compile, and would
    // return the wrong stat.
    return GetWeaponPropertyBaseValue(
        {maxima.max_damage, maxima.max_range, maxima.max_stability, maxima.max_reloadTime, maxima.max_fullBowTime,
         maxima.max_arrowSpeed, maxima.max_maxArrow, maxima.max_shotInterval},
        type);
}

}  // namespace game::WeaponPropertyExtension
