/*
 * Animates glow in two ways: an endless swing of a value on shared materials, and a single flash
 * on the renderer's own material.
 */
#include "game/level/scene/Glow.h"

#include "engine/render/Renderer.h"

namespace game {

REGISTER_CLASS(SelfLightChange);
REGISTER_CLASS(BBPropCtrl);

void SelfLightChange::Start() {
    SetValue(fromValue);
    Tween::Between(this, fromValue, endValue, onesTime, [this](float value) { SetValue(value); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void SelfLightChange::SetValue(float value) {
    for (const Ref<Material>& material : matArrat) material->SetFloat("_Value", value);
}

void BBPropCtrl::OnCreate() {
    material = entity->Get<Renderer>()->OwnMaterial();
    // Remembered once, so a flash that interrupts another still returns to the true resting glow.
    restColor = material->GetColor(Material::kEmissionColor);
}

void BBPropCtrl::FlashLight(float timer) {
    if (!material) return;
    // Two running flashes would both write the emission; the new one starts from the present glow.
    Tween::KillAll(this);
    TweenSequence(this).Append(TweenEmission({1, 1, 1, 1}, timer)).Append(TweenEmission(restColor, timer));
}

Tween BBPropCtrl::TweenEmission(Color end, float seconds) {
    return Tween::To(
        this, [this] { return material->GetColor(Material::kEmissionColor); },
        [this](Color color) { material->SetColor(Material::kEmissionColor, color); }, end, seconds);
}

}  // namespace game
