#pragma once

#include "game/Prelude.h"

namespace game {

/// The eight stats: a weapon's own values, what a part adds to them, or what a mission requires. The weapon and part
/// tables hold them as columns of these names.
struct IWeaponProperty {
    float damage = 0;
    float range = 0;
    float stability = 0;
    float reloadTime = 0;
    float fullBowTime = 0;
    float arrowSpeed = 0;
    int maxArrow = 0;
    float shotInterval = 0;

    /// Takes the columns of the same names.
    void CopyStats(const auto& row) {
        *this = {row.damage,      row.range,      row.stability, row.reloadTime,
                 row.fullBowTime, row.arrowSpeed, row.maxArrow,  row.shotInterval};
    }
};

/// What the stats come to when a weapon is fully upgraded, as the weapon table's columns of these names.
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

}  // namespace game
