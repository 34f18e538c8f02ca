#pragma once

#include "game/Prelude.h"

namespace engine {
class Material;
}

namespace game {

/// Makes its entity's renderer blink from the moment it is enabled.
class BBProp : public Component {
public:
    static constexpr float kForever = -1;

    /// The glow at the peak of a blink, and between blinks.
    Color color;
    Color c = Color::kBlack;
    /// Seconds: of each half of a blink, between two blinks, and until the blinking ends.
    float bbInterval = 1;
    float waitTime = 2;
    float stayTime = kForever;

    void Describe(Fields& fields) override { FIELDS(color, c, bbInterval, waitTime, stayTime); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Blink();
    Tween TweenGlow(Color end);

    Ref<Material> material;
};

}  // namespace game
