#pragma once

#include "game/data/tables/WeaponStats.h"

namespace game {

ENUM(WeaponPropertyType, Damage, Range, Stability, ReloadTime, FullBowTime, ArrowSpeed, MaxArrow, ShotInterval);

/// What the stats come to when a weapon is fully upgraded.
struct IWeaponPropertyMax {
    float max_damage = 0;
    float max_range = 0;
    float max_stability = 0;
    float max_reloadTime = 0;
    float max_fullBowTime = 0;
    float max_arrowSpeed = 0;
    int max_maxArrow = 0;
    float max_shotInterval = 0;
};

namespace WeaponPropertyExtension {

/// True for the times, where less is better.
bool IsRevertPropertyType(WeaponPropertyType type);
/// These give 0 for a type that names no stat.
float GetWeaponPropertyBaseValue(const IWeaponProperty& stats, WeaponPropertyType type);
float GetWeaponPropertyMaxValue(const IWeaponPropertyMax& maxima, WeaponPropertyType type);

}  // namespace WeaponPropertyExtension
}  // namespace game
