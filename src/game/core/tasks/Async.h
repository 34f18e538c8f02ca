#pragma once

#include <functional>

#include "game/Prelude.h"

/// Waits that end at the start of a frame, before the back key and every update, and never in the frame they began in.
namespace game::Async {

Routine WaitforSeconds(float time);
Routine WaitforSecondsRealTime(float time);
Routine WaitUntil(std::function<bool()> predicate);
/// Ends at the start of the frame after next.
Routine WaitForEndOfFrame();
/// For a web request or a load.
Routine WaitForAsyncOption(Ref<Operation> option);

}  // namespace game::Async
