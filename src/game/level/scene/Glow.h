#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace game {

/// Pulses the "_Value" of shared materials, and so of everything that uses them.
class SelfLightChange : public Component {
public:
    List<Ref<Material>> matArrat;
    float fromValue = 0.5f;
    float endValue = 1;
    /// Seconds each way.
    float onesTime = 1;

    void Describe(Fields& fields) override { FIELDS(matArrat, fromValue, endValue, onesTime); }

protected:
    void Start() override;

private:
    void SetValue(float value);
};

/// Flashes the entity's renderer white when asked.
class BBPropCtrl : public Component {
public:
    /// Seconds for each half of a flash.
    float bbTime = 0.1f;

    void FlashLight() { FlashLight(bbTime); }
    void FlashLight(float timer);

    void Describe(Fields& fields) override { FIELDS(bbTime); }

protected:
    void OnCreate() override;
    void OnDisable() override { Tween::KillAll(this); }

private:
    Tween TweenEmission(Color end, float seconds);

    Ref<Material> material;
    Color restColor;
};

}  // namespace game
