#pragma once

#include "game/Prelude.h"

namespace game {

/// Slides a projectile's trail into place, so that it seems to come from the hand rather than from the eye.
class HiddenEffectMove : public Component {
public:
    Vec3 moveFrom{0, -1, 0};

    void StartMove();
    void OnEnd();

    void Describe(Fields& fields) override { FIELDS(moveFrom); }

private:
    Tween slide;
};

}  // namespace game
