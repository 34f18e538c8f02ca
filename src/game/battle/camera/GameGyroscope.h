#pragma once

#include "game/Prelude.h"
#include "game/core/GameDebug.h"

namespace game {

/// The device's gyroscope, which the machines that we run on lack. Aiming never uses it.
class GameGyroscope : public Object {
public:
    float factor = 0.1f;
    float inertia = 0.1f;

    void StartGyroscope() { GameDebug::Log("This device has no gyroscope"); }
    void StopGyroscope() {}
};

}  // namespace game
