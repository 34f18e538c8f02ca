#pragma once

#include "game/Prelude.h"

namespace game {

/// What a hit struck.
ENUM(HitMaterial, ArmL, ArmR, Arm, Head, Armor, Can, Wall, Rope, LegL, Leg, Body, LegR, CargoBox, UAV, Bomb, None, EyeL,
     EyeR);

/// The kinds of kill that earn a bonus.
ENUM(KillWay, Remotekill = 1, AccidentalDeath, HiddenKill, Environmentalkiller, ThroughHead, FastShotKill, ThroughBody,
     LimbsKill, EagleKill);

}  // namespace game
