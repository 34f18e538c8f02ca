#pragma once

#include <cstdint>
#include <map>

#include "engine/Engine.h"

union SDL_Event;

namespace engine {

/// Passes what happens to the open window on to `Input` and the frame loop.
class EventPump {
public:
    /// Handles everything that has happened since the last call.
    void Pump();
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
};

}  // namespace engine
