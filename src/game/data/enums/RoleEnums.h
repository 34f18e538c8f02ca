#pragma once

#include "game/Prelude.h"

namespace game {

/// The slot that a piece is worn in.
ENUM(EquipmentType, none, Eyes, Face, Head, Neck, Body, Elbow, Hand, Waist, Legs, Knee, Foot, Sex, Skin);

/// The gesture that shows a piece off.
ENUM(EquipmentAniType, Leg = 21, Chest, Crotch, Head, Hand);

/// The family of a suit.
ENUM(SuitEnum, Bear = 1, Wolf, Eagle, Custon, Base = 9);

/// How far the player has come with a role: UnLock is still locked and LockBuy is for sale.
ENUM(RoleState, UnLock = 1, LockBuy, UpLevel, Use, None);

/// The slot that a seal fits.
ENUM(ShapeType, First = 1, Second, Third, Four);

ENUM(SealQuality, white = 1, green, blue, purple, orange, red, dazzle);

}  // namespace game
