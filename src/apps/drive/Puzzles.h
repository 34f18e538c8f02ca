#pragma once

namespace drive {

class Driver;

/// Solves the puzzle that the mission mini-game window shows, as a player would: each button is pressed at the moment
/// that the panel shows to be the right one. Returns once the window has closed; does nothing when none is open.
void SolvePuzzle(Driver& driver);

}  // namespace drive
