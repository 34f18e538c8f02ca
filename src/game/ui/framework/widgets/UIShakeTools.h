#pragma once

#include "engine/ui/Widget.h"
#include "game/Prelude.h"

namespace game {

/// Lets its widget wander at random, beside and above a resting point.
class UIShakeTools : public WidgetComponent {
public:
    /// Without this it never moves.
    bool ShakeOnEnable = false;
    float range = 0;
    float speed = 1;
    Vec2 initialPos{0};

    void Shake();
    void StopShake() { tweener.Kill(); }
    /// Takes effect with the next move.
    void SetRangeSpeed(float newRange, float newSpeed);

    void Describe(Fields& fields) override { FIELDS(ShakeOnEnable, range, speed, initialPos); }

private:
    void OnEnable() override { Shake(); }

    Tween tweener;
};

}  // namespace game
