#pragma once

namespace bench {

/// The mean headless frame's processor time, in milliseconds, of the 30 fighting soldiers with the landing's horde and
/// its six roguelike skills behind them, or without them when `landing` is false. Each frame is timed in
/// `TimedLandingFrame`.
double LandingFrameMs(bool landing);

}  // namespace bench
