#pragma once

#include <vector>

namespace bench {

/// The mean and the 99th percentile of a headless frame's processor time, in milliseconds, while 30 soldiers fight the
/// player, with the cards at work when `skills` holds. Each frame is timed in `TimedSkillFrame`.
std::vector<double> SkillFrames(bool skills);

}  // namespace bench
