#pragma once

#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

/// A soul that flies towards the HUD's soul bar, or the bar's glow as it lands: shown for a second, then given back.
class GVESoulEffect : public Component {
public:
    static constexpr float kSeconds = 1;
    float time = kSeconds;
    Weak<TemplatePool> pool;

    void Init() { time = kSeconds; }

private:
    void Update() override;
};

/// The bar's glow as a soul lands; it lives as the soul does.
class GVESoulEffect1 : public GVESoulEffect {};

/// Lets a killed monster's soul fly to the soul bar, at most once a second so that quick kills do not flood the screen.
/// The defence HUD holds the one there is.
class GVESoulFly : public Component {
public:
    static constexpr float kBlockSeconds = 1;
    static inline Weak<GVESoulFly> instance;

    /// The two effects' templates and their containers.
    Weak<Entity> soulTemplate, soulParent, sliderTemplate, sliderParent;
    Ref<TemplatePool> soulPool, soulSliderPool;
    float times = 0;
    bool isPlay = true;

    void Describe(Fields& fields) override { FIELDS(soulTemplate, soulParent, sliderTemplate, sliderParent); }
    void SoulFly();
    bool CanPlayEffect() const { return isPlay; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    static void Take(const Ref<TemplatePool>& pool);
};

}  // namespace game
