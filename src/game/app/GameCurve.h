#pragma once

#include "game/Prelude.h"

namespace game {

/// The curves that battle and enemy effects share, set in the first scene.
class GameCurve : public Component {
public:
    Curve ShakeCurve;
    /// The time scale as an enemy dies.
    Curve aiDeadCurve;
    Curve aiWhiteCurve;
    Curve dissolveCurve;

    void Describe(Fields& fields) override { FIELDS(ShakeCurve, aiDeadCurve, aiWhiteCurve, dissolveCurve); }
};

}  // namespace game
