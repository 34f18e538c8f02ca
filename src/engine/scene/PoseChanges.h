#pragma once

#include <cstdint>

namespace engine {

/// Counts every change to any entity's local pose or parent. While it reads the same, no world pose has moved, so
/// whatever was worked out from poses still holds: searches of one step that see the same bones share their sums.
uint64_t PoseChanges();

}  // namespace engine
