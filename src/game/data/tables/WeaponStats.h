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

/// How a weapon draws and its arrows fly, and which bots may carry it: the weapon table's columns of these names, which
/// a weapon takes as they are.
struct WeaponBattleValues {
    float drawLength_D0 = 0;  ///< Draw length at the start of a draw.
    float drawMaxLength = 0;
    float drawSpeed_V = 0;         ///< Draw length gained per second.
    float drawLengthPercent = 0;   ///< Share of the draw below which a release cancels the shot.
    float abortArcheryTime = 0;    ///< Seconds from full draw to the last stage of the hold.
    float accumulatingTime = 0;    ///< Length of the middle stage of the hold.
    float max_height = 0;          ///< Arc height of the arrow drop.
    float max_distance = 0;        ///< Reach of the arrow drop.
    float arrowRealSpeed = 0;      ///< Flight speed; `arrowSpeed` is the stat shown.
    float angleOffect = 0;         ///< Spread of a hand crossbow, in degrees.
    float amplifierStability = 0;  ///< Stability under zoom.
    float max_amplifierStability = 0;
    float reactionTime = 0;     ///< Of a knife.
    float breachMaxDamage = 0;  ///< Strongest GVE defender that may carry it.
    bool isNotGVERandomWeapon = false;
    bool isNotPVPRandomWeapon = false;
};

/// Where the store shows a weapon and to whom it sells it: the weapon table's columns of these names, which a weapon
/// takes as they are.
struct WeaponStoreValues {
    int order = 0;
    int unlock_chapter = 0;   ///< Number of the chapter that unlocks it.
    std::string showchapter;  ///< Chapter numbers in which it is recommended; "-" marks a span.
    int member = 0;           ///< 1: for VIP members only.
    std::string superscript;  ///< Badge on its store item.
    DateTime buttOn;
    DateTime buttOff;
    int unlockStar = 0;  ///< Stars that unlock a knife.
    bool isSpecialWeapon = false;
    int specialWeaponSort = 0;
    int specialObtain = 0;  ///< 0 sold, 1 and 2 not sold, 3 sold to high PVP ranks.
    int64_t score = 0;
};

}  // namespace game
