#pragma once

namespace game::RateSystem {

/// Call it when a mission is completed for the first time: after one of them the player is asked to rate the game.
void TryRate(int missionID);

}  // namespace game::RateSystem
