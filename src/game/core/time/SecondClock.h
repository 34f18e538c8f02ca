#pragma once

#include "game/Prelude.h"

namespace game {

/// Named callbacks that repeat at an interval, such as a countdown's text. Nothing here is saved.
class SecondClock : public Object {
public:
    /// Calls `onUpdateCallBack` at the next frame and then every `updateTimer` seconds, until it returns false or
    /// `owner` has gone. Replaces any clock of that `index`.
    static void AddClock(const std::string& index, float updateTimer, bool ignoreTimerScale, const Ref<Object>& owner,
                         std::function<bool()> onUpdateCallBack);
    static void StopTimer(const std::string& index);

private:
    static void OnUpdate();
    /// False when the clock is done.
    bool Tick();

    float timer = 0;
    float updateTimer = 0;
    bool ignoreTimerScale = false;
    Weak<Object> owner;
    std::function<bool()> onUpdateCallBack;
};

}  // namespace game
