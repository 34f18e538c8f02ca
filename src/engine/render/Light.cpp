/*
 * Lists the enabled lights and scene lightings as they come and go, and picks from those lists the
 * sun and the ambience that hold now.
 */
#include "engine/render/Light.h"

namespace engine {
namespace {

LiveList<Light> enabledLights;
LiveList<SceneLighting> enabledLightings;

}  // namespace

REGISTER_CLASS(Light);
REGISTER_CLASS(SceneLighting);

void Light::Describe(Fields& fields) {
    FIELDS(type, color, intensity, range, cullingMask, shadows, shadowStrength, shadowDistance);
}

List<Ref<Light>> Light::Running() { return enabledLights.Snapshot(); }

// Each match replaces the one before, so the last in the list wins, and the result is empty when
// none matches. One shared layer is enough: masks 0110 and 0011 share 0010.
Ref<Light> Light::SunFor(LayerMask layers, bool withShadows) {
    Ref<Light> sun;
    enabledLights.ForEach([&](Light& light) {
        const bool shines = light.type == LightType::Directional && (light.cullingMask & layers).bits != 0;
        if (shines && (light.shadows || !withShadows)) sun = &light;
    });
    return sun;
}

void Light::OnEnable() { enabledLights.Add(this); }

void Light::OnDisable() { enabledLights.Remove(this); }

void SceneLighting::Describe(Fields& fields) {
    FIELDS(ambientSky, ambientGround, skyTop, skyHorizon, fog, fogMode, fogColor, fogStart, fogEnd, fogDensity);
}

Ref<SceneLighting> SceneLighting::Current() {
    // This fallback stands only while the list is empty, and every caller then shares it.
    static const Ref<SceneLighting> clearDay = New<SceneLighting>();
    Ref<SceneLighting> latest = clearDay;
    for (const Ref<SceneLighting>& lighting : enabledLightings.Snapshot()) latest = lighting;
    return latest;
}

void SceneLighting::OnEnable() { enabledLightings.Add(this); }

void SceneLighting::OnDisable() { enabledLightings.Remove(this); }

}  // namespace engine
