#pragma once

#include "game/Prelude.h"

namespace game {

/// What a finished PVP match tells those who keep its score (the hourly list, the ladder), so that the match's own
/// rules need know none of them.
struct PVPMatchScore {
    /// The player's total for the match.
    int score = 0;
    /// The cups the player's place is worth, whether or not a season takes them.
    int cups = 0;
};

/// The hearers of a match's score. Each joins once, from its own file as the program starts
/// (`AT_STARTUP(PVPMatchScores::Join(...))`), so that a run without the full start-up hears them too; they hear in
/// order of `place`, the lowest first.
namespace PVPMatchScores {

using Hearer = void (*)(const PVPMatchScore&);

/// Returns true, so that a file may join as it initialises a constant.
bool Join(int place, Hearer hearer);
void Tell(const PVPMatchScore& score);

/// The lists post their best before the ladder moves, since a change of cups posts the lists' best again.
inline constexpr int kListsPlace = 0;
inline constexpr int kLadderPlace = 1;

}  // namespace PVPMatchScores

}  // namespace game
