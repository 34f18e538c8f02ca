#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;

/// One shot of a gun boss from `muzzle` at his fighting target, scattered a few metres about it. It is only shown:
/// the kill timer does the harm.
void FireBossShot(const Ref<AIBase>& boss, const Ref<Entity>& muzzle);

/// The common slowing of time as a boss's guard breaks: a hand crossbow slows less.
void SlowTimeForBossMoment();

}  // namespace game
