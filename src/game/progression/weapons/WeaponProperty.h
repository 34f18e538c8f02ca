#pragma once

#include "game/data/tables/WeaponStats.h"

namespace game {

ENUM(WeaponPropertyType, Damage, Range, Stability, ReloadTime, FullBowTime, ArrowSpeed, MaxArrow, ShotInterval);

namespace WeaponPropertyExtension {

/// True for the times, where less is better.
bool IsRevertPropertyType(WeaponPropertyType type);
/// These give 0 for a type that names no stat.
float GetWeaponPropertyBaseValue(const IWeaponProperty& stats, WeaponPropertyType type);
float GetWeaponPropertyMaxValue(const IWeaponPropertyMax& maxima, WeaponPropertyType type);

}  // namespace WeaponPropertyExtension
}  // namespace game
