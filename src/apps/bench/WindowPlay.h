#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace bench {

/// One click of a way through the windows: where to click, from the screen's bottom left, and the window whose first
/// frame on the screen answers it.
struct WindowStep {
    engine::Vec2 place;
    std::string opens;
};

/// A way from the hub: a click on one of its entries and then, maybe, on one of the entries of the window it opened.
struct WindowClick {
    std::vector<WindowStep> steps;
};

/// A player who has been through the tutorials and played on, and the ways that the hub offers.
struct ReturningPlayer {
    /// For the game's `--settings`: that the tutorials are behind the player.
    std::string settingsFile;
    std::vector<WindowClick> clicks;
    /// Where a window that asks whether the player means to leave it takes the yes, if one asked.
    std::optional<engine::Vec2> confirmPlace;
};

/// Makes the data folder a returning player's, who has been through the tutorials, has won the first two chapters'
/// story missions and the first black list, and left the game on the hub; and finds where a player at a screen of that
/// size clicks for each way, walking them headless in processes of their own. Ways that the hub does not offer this
/// player are left out.
ReturningPlayer PrepareReturningPlayer(int width, int height);

}  // namespace bench
