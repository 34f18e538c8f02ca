#pragma once

#include "game/Prelude.h"

namespace game {

/// The states that the player's weapons, camera, talents and skills share.
ENUM(BuffID, Draw, DrawShot, DrawPrepar, Shot, ShotExpend, ShakeHancrossBow, Reload, DrawFull, DrawFullHidden,
     DrawBreak, PreDrawBreak, WaitShake, EquipArrow, HoldBreath, FreezeTime, EnterShow, LastArrow, Film,
     UseEagleEyeSkill, HurtShake, HiddenShotScreenShake, DoubleDamage, Death, DrawFullHoldow, BowHoldDraw, BowRapidFire,
     FalconEye, FalconNaturalForce, HiddenHoldForce, OpticesCoating, HiddenEmitter, FalconProtection, NanoArmor,
     HandCrossbowsHoldDraw, FalconHunting, NodeMoving, InitPlayer, HeadShotReward, PVPSkill, PVPSkillAnim, CriticalBF,
     PlayerMove, GVEKnife);

/// What adding a buff does when it is already held.
ENUM(BuffType, Ignore, Restart, AdditionIgnore, AdditionRestart);

}  // namespace game
