#pragma once

#include "game/Prelude.h"

namespace game {

class AITransform;

/// A cone of sight.
class HorizonTools : public Object {
public:
    // TODO(tasks): the whole class.
    HorizonTools(float fieldOfViewAngle, float viewDistance, float viewRange) {}

    bool IsSeeTargetBody(const Ref<Entity>& eye, const Ref<AITransform>& view) const { return false; }
    bool IsSeeTargetPVP(const Ref<AITransform>& self, const Ref<Entity>& target, float yDistance) const {
        return false;
    }
};

}  // namespace game
