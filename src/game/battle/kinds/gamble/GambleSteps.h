#pragma once

#include "game/battle/steps/BattleProcess.h"

namespace game {

/// The start-up steps of the range, run in the order of their values. Each names the step class of that name.
ENUM(GambleNodeQueue, GambleInitPlayer = 2, GambleOpenTaskUI = 4, GambleTakeWeapon = 8, GambleOpenHUDUI = 16);

/// The range's start-up steps, which run one after another as the attempt begins.
struct GambleBattleProcess : StepQueue<GambleNodeQueue> {};

}  // namespace game
