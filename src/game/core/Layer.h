#pragma once

#include "game/Prelude.h"

/// The game's layers. Content names them as Layer.cpp spells them.
namespace game::Layer {

/// Props, effects and arrows in flight.
inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
/// The first-person arms and whatever they hold.
inline constexpr int kPlayer = 8;
/// What an enemy carries or drops that is no part of its body.
inline constexpr int kNPC = 10;
/// The hit parts of every enemy.
inline constexpr int kRagDoll = 11;
inline constexpr int kShield = 12;
inline constexpr int kBoat = 13;
inline constexpr int kBuilding = 14;
inline constexpr int kGround = 15;
/// The 3D stage behind the menus.
inline constexpr int k3DUI = 16;
/// The one coarse collider of a PVP opponent, for aiming and knives.
inline constexpr int kPVPAnimCollider = 17;
/// What the monsters of a defence battle attack.
inline constexpr int kGVETarget = 26;

inline constexpr LayerMask kScenery = LayerMask::Of({kBuilding, kGround});

}  // namespace game::Layer

namespace game::Util {

/// Everything that a shot can strike.
inline constexpr LayerMask HitLayer =
    Layer::kScenery | LayerMask::Of({Layer::kDefault, Layer::kNPC, Layer::kRagDoll, Layer::kShield});

}  // namespace game::Util
