#pragma once

#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

/// The particles of a boss's shield, on the shield effect's prefab: it rises, glows on, flashes under a blocked
/// arrow and breaks. Each step leaves out a part that the prefab does not set.
class ShieldEffect : public Component {
public:
    Weak<ParticleSystem> startEffect, loopEffect, hitEffect, endEffect;

    void Describe(Fields& fields) override;
    void ShowEffect();
    void HitEffect();
    void HideEffect();
};

}  // namespace game
