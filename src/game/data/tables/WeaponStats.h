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

}  // namespace game
