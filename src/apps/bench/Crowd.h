#pragma once

#include <functional>
#include <vector>

namespace host {
class Host;
}

/// The fight that the frame figures measure: the first mission's square full of soldiers who fight and never finish the
/// player off.
namespace bench::crowd {

/// Steps the game until `condition` holds; throws if it still does not after a minute of game time.
void StepUntil(host::Host& host, const std::function<bool()>& condition);
/// Puts `soldiers` in the first mission's square, in rows facing the player, each already fighting.
void Muster(int soldiers);
/// Enters the mustered mission and passes its briefing: the fight begins.
void Enter(host::Host& host);

}  // namespace bench::crowd

namespace bench {

/// The mean and the 99th percentile of a headless frame's time, in milliseconds, while that many soldiers fight.
std::vector<double> FightingFrames(int soldiers);

}  // namespace bench
