#pragma once

#include "game/Prelude.h"

namespace game {

/// The layers of the game's entities. Content names them as GameLayers.cpp spells them.
namespace GameLayers {

inline constexpr int kDefault = 0;
inline constexpr int kPlayer = 8;
/// The body parts of characters.
inline constexpr int kRagDoll = 10;
inline constexpr int kNPC = 11;
inline constexpr int kShield = 12;
inline constexpr int kBuilding = 13;
inline constexpr int kGround = 14;
inline constexpr int kBoat = 15;
/// Models shown inside windows.
inline constexpr int k3DUI = 16;
inline constexpr int kPVPAnimCollider = 17;
/// What the players defend in GVE.
inline constexpr int kGVETarget = 26;

}  // namespace GameLayers

namespace Util {

/// Everything that a shot can strike.
inline constexpr LayerMask HitLayer = LayerMask::Of({GameLayers::kNPC, GameLayers::kShield, GameLayers::kRagDoll,
                                                     GameLayers::kDefault, GameLayers::kGround, GameLayers::kBuilding});

}  // namespace Util
}  // namespace game
