#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;

/// A boss's shield, which takes arrows in its place.
class EnergyShield : public Component {
public:
    // TODO(skills): the whole class.
    void Init(float value, const Callback<float>& onHit, const Ref<AIBase>& enemy) {}
};

}  // namespace game
