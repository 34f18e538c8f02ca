#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;
class ArrowBase;

/// A shot that is about to leave and will kill. The one that wins the mission is followed by the kill camera.
class LastArrow : public Object {
public:
    Weak<AIBase> ai;
    Weak<ArrowBase> arrow;
    Vec3 dir{0};
    /// The body part and the point on it.
    Weak<Entity> targetPoint;
    Vec3 targetPosition{0};
    bool isLastArrow = false;
};

}  // namespace game
