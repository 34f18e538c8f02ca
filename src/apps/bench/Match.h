#pragma once

namespace host {
class Host;
}

/// A PVP match as the figures measure it: the player and seven bots fighting on one map, for as long as it is watched.
namespace bench::match {

/// Enters a single match on the map `map` (a row of the maps' table), downloading the maps first, and steps the game
/// until every bot has been born and fights. The match's clock never ends it while it is measured.
void Enter(host::Host& host, int map);

}  // namespace bench::match
