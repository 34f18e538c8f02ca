/*
 * Blinks a material's emission in a routine: a tween to `color`, one to `c`, then a wait. Enabling
 * restarts the routine and the clock for _StayTime; Reset ends both routine and tweens and leaves
 * the glow black.
 */
#include "game/level/scene/BBProp.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

REGISTER_CLASS(BBProp);

void BBProp::OnEnable() {
    if (!material) {
        if (const Ref<Renderer> renderer = entity->Get<Renderer>()) material = renderer->OwnMaterial();
    }
    startTime = Time::Now();
    blinking.Stop();
    if (material) blinking = StartRoutine(FlashLight());
}

Routine BBProp::FlashLight() {
    for (;;) {
        co_await TweenGlow(color);
        co_await TweenGlow(c);
        if (!entity->IsActive()) co_return;
        Tween::KillAll(this);
        if (!KeepsBlinking()) {
            material->SetColor(Material::kEmissionColor, c);
            co_return;
        }
        co_await StartWaitTime();
    }
}

bool BBProp::KeepsBlinking() const {
    // With _StayTime 5 and the default times, blinks end at about 2 and 6 seconds, so two are
    // shown. A _StayTime of 0 gives one.
    return (_StayTime > 0 && Time::Now() - startTime <= _StayTime) || _StayTime == kForever;
}

Routine BBProp::StartWaitTime() { co_await Seconds(_Time); }

Tween BBProp::TweenGlow(Color end) {
    const auto set = [this](Color glow) { material->SetColor(Material::kEmissionColor, glow); };
    return Tween::Between(this, material->GetColor(Material::kEmissionColor), end, bbInterval, set);
}

void BBProp::Reset() {
    blinking.Stop();
    Tween::KillAll(this);
    if (material) material->SetColor(Material::kEmissionColor, Color::kBlack);
}

}  // namespace game
