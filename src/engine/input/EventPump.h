#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Engine.h"

union SDL_Event;

namespace engine {

/// Passes what happens to the open window on to `Input` and the frame loop.
class EventPump {
public:
    EventPump();
    ~EventPump();

    /// Handles everything that has happened since the last call.
    void Pump();
    /// Sleeps until `until`, or until a button, key or finger goes down or up or the game is asked to quit, whichever
    /// comes first, so that a frame can begin with the player's press rather than up to a frame after it. Returns
    /// whether it woke early. What came in the meantime is handled by the next `Pump`, in its order.
    bool WaitUntil(std::chrono::steady_clock::time_point until);
    /// Minimised, or behind another app on a phone. A window that merely lost the keyboard is not.
    bool IsInBackground() const { return inBackground_; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetInBackground(bool inBackground);

    /// Pointer ids by the system's finger ids, which may be any number.
    std::map<int64_t, int> fingers_;
    int nextFinger_ = 0;
    bool inBackground_ = false;
    /// What `WaitUntil` took from the system and `Pump` has yet to handle.
    std::vector<SDL_Event> taken_;
};

}  // namespace engine
