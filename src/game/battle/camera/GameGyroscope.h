#pragma once

#include "game/Prelude.h"

namespace game {

/// Turns the view with the device.
class GameGyroscope : public Object {
public:
    float factor = 0.1f;
    float inertia = 0.1f;

    // TODO(level): the whole class.
    void StartGyroscope() {}
    void StopGyroscope() {}
};

}  // namespace game
