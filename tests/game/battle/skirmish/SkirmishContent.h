#pragma once

namespace game {

/// Lays the skirmish's own content (the folder content/ beside this file, laid out as the game's content/ is) over the
/// shipped content. Call it before the game is launched, so that the windows find their records.
void LaySkirmishContent();

}  // namespace game
