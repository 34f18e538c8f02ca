#include "game/level/scene/BBProp.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

REGISTER_CLASS(BBProp);

void BBProp::OnEnable() {
    material = entity->Get<Renderer>()->OwnMaterial();
    StartRoutine(Blink());
}

void BBProp::OnDisable() {
    StopAllRoutines();
    Tween::KillAll(this);
    material->SetColor(Material::kEmissionColor, Color::kBlack);
}

Routine BBProp::Blink() {
    const double startTime = Time::Now();
    do {
        co_await TweenGlow(color);
        co_await TweenGlow(c);
        co_await Seconds(waitTime);
    } while (stayTime == kForever || Time::Now() - startTime <= stayTime);
}

Tween BBProp::TweenGlow(Color end) {
    const auto set = [this](Color glow) { material->SetColor(Material::kEmissionColor, glow); };
    return Tween::Between(this, material->GetColor(Material::kEmissionColor), end, bbInterval, set);
}

}  // namespace game
