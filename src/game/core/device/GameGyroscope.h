#pragma once

#include "game/Prelude.h"

namespace game {

/// Reads the device's rate of turn into `temp`, smoothed. Nothing in the game starts it or reads it yet: the player's
/// gyroscope settings do not reach it.
class GameGyroscope : public Object {
public:
    /// The last smoothed turn, in degrees: about the device's y axis, then its x axis, each times `factor`.
    Vec2 temp{0};
    /// The sensitivity.
    float factor = 0.1f;
    /// The seconds over which a new reading is reached.
    float inertia = 0.1f;

    /// On a device without a gyroscope only says so; otherwise switches it on and reads it every frame.
    void StartGyroscope();
    void StopGyroscope();
    void ChangeSensitivity(float value) { factor = value; }
    void ChangeInertia(float value) { inertia = value; }

private:
    void Step();

    Tween smoothing;
};

}  // namespace game
