#pragma once

namespace host {
class Host;
}
namespace game {
class LevelInfo;
}

namespace bench {

inline constexpr int kFirstLanding = 1500101;
/// The first landing's level, its content downloaded as the landing window fetches it; throws when there is none.
game::LevelInfo& FirstLanding(host::Host& host);

/// The mean headless frame's processor time, in milliseconds, of the 30 fighting soldiers with the landing's horde and
/// its six roguelike skills behind them, or without them when `landing` is false. Each frame is timed in
/// `TimedLandingFrame`.
double LandingFrameMs(bool landing);

}  // namespace bench
