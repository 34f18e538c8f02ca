#pragma once

#include "engine/Engine.h"

namespace engine {

ENUM(LightType, Directional, Point);

/// A sun that shines along its entity's forward axis, or a lamp. A layer takes the sun that was enabled last among
/// those that light it, and the four lamps nearest to the camera. Lamps light vertices, so large faces need cells.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.86f, 0.6f, 1};
    float intensity = 0.58f;
    /// How far a lamp reaches.
    float range = 10;
    LayerMask cullingMask = LayerMask::All();
    /// Only suns cast shadows, and one of them at a time.
    bool shadows = true;
    float shadowStrength = 1;
    /// How far from the camera shadows reach. Shorter is sharper.
    float shadowDistance = 70;

    static List<Ref<Light>> Running();
    /// The sun that was enabled last among those that light any of the layers.
    static Ref<Light> SunFor(LayerMask layers, bool withShadows = false);
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

ENUM(FogMode, Linear = 1, Exponential, ExponentialSquared);

/// A scene's ambient light, sky and fog. The one enabled last holds.
class SceneLighting : public Component {
public:
    /// The light on faces that look up, and down.
    Color ambientSky{0.56f, 0.61f, 0.72f, 1};
    Color ambientGround{0.64f, 0.61f, 0.62f, 1};
    Color skyTop{0.27f, 0.52f, 0.85f, 1};
    /// Fog blends into the sky when it has this colour.
    Color skyHorizon{0.8f, 0.87f, 0.92f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.8f, 0.87f, 0.92f, 1};
    float fogStart = 30;
    float fogEnd = 200;
    float fogDensity = 0.01f;

    /// Never none: a scene without one gets a clear day.
    static Ref<SceneLighting> Current();
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
