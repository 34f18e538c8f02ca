#pragma once

#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

/// Makes its entity's renderer blink from the moment it is enabled, for a while or for good.
class BBProp : public Component {
public:
    static constexpr float kForever = -1;

    /// The glow at the peak of a blink, and between blinks.
    Color color{1, 1, 1, 1};
    /// Left unset, the renderer's own copy is taken as the prop is enabled.
    Ref<Material> material;
    Color c = Color::kBlack;
    /// Seconds between two blinks, and how long blinks go on starting after enabling; `kForever` never stops.
    float _Time = 2;
    float _StayTime = kForever;
    /// Game time of the last enabling.
    double startTime = 0;
    /// Seconds of each half of a blink.
    float bbInterval = 1;

    void Describe(Fields& fields) override { FIELDS(color, material, c, _Time, _StayTime, bbInterval); }

private:
    void OnEnable() override;
    void OnDisable() override { Reset(); }
    void OnDestroy() override { Reset(); }
    Routine FlashLight();
    /// Whether another blink follows the one that has just ended.
    bool KeepsBlinking() const;
    Routine StartWaitTime();
    Tween TweenGlow(Color end);
    void Reset();

    RoutineHandle blinking;
};

}  // namespace game
