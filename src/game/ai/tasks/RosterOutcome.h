#pragma once

#include "engine/behavior/BehaviorTask.h"

namespace game::tasks {

/// The result of a boss's action of timed clips that a hurt may break off: Success once its clips have played, Failure
/// once it was broken off, each reported once; Running until then.
inline engine::TaskStatus EndedOrBroken(bool& ended, bool& broken) {
    if (std::exchange(ended, false)) return engine::TaskStatus::Success;
    if (std::exchange(broken, false)) return engine::TaskStatus::Failure;
    return engine::TaskStatus::Running;
}

}  // namespace game::tasks
