#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace previews {

/// The file of a skill's clip in the folder of the clips.
std::string ClipName(int skill);

/// Removes the clips that an earlier filming left in `folder` of skills that are not among `skills`, and records the
/// clips of `skills` as this filming's. Nothing else in the folder is touched: it may hold what others put there.
/// Returns the bytes that the clips of `skills` take.
int64_t KeepClipsOf(const std::string& folder, const std::vector<int>& skills);

}  // namespace previews
