/*
 * Small components that each drive one visual property of their entity. Some write to a material
 * on each frame or tween step, through a copy of their own, while the others set a particle flag,
 * time an event or switch icons. They share no state, and each works from its own fields.
 */
#include "game/fx/VisualComponents.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/app/GamePlay.h"

namespace game {

REGISTER_CLASS(ParticlesEndEvent);
REGISTER_CLASS(ParticleIgnoreTimeScale);
REGISTER_CLASS(UVCtrl);
REGISTER_CLASS(blingbling);
REGISTER_CLASS(DissolveEff);
REGISTER_CLASS(UAVValueChange);

void ParticlesEndEvent::OnEnable() {
    const Ref<ParticleSystem> particle = entity->Get<ParticleSystem>();
    // A duration of 2 seconds with a delay of 0.5 raises the event after 2.5 seconds.
    Delay::Seconds(particle->duration + particle->delay, {this, [this] { OnEndEvent(); }});
}

void ParticleIgnoreTimeScale::OnCreate() { entity->Get<ParticleSystem>()->unscaledTime = true; }

void UVCtrl::Update() {
    // With the default frames, an `offsetY` of 0.25 gives an offset of -250.
    renderer->OwnMaterial()->SetTextureOffset(Material::kMainTexture, {0, Lerp(startFrame, stopFrame, offsetY)});
}

Routine blingbling::Shimmer() {
    constexpr float kLeastLight = 0.25f;
    const Ref<Image> image = entity->Get<Image>();
    // The image gets its own clone, so that others with the same material don't shimmer along.
    image->material = Clone(image->material ? image->material : Material::Unlit());
    for (float value = 0, goal = MaxValue;;) {
        value = MoveTowards(value, goal, Speed * Time::Delta());
        // The goal flips between `MaxValue` and 0. `MoveTowards` stops exactly on its goal, so the
        // plain comparison works. With the default 0.2, the light swings between 0.25 and 0.45.
        if (value == goal) goal = MaxValue - goal;
        image->material->SetFloat("_Light", value + kLeastLight);
        image->material->SetColor(Material::kTintColor, color);
        co_await NextFrame();
    }
}

void DissolveEff::Dissolve(float endValue, float duration, float delay) {
    const Ref<Renderer> body = entity->Get<Renderer>();
    if (!body) return;
    // An earlier dissolve would otherwise keep writing the same `disValue`.
    Tween::KillAll(this);
    disValue = 0;
    Tween::Field(this, disValue, endValue, duration)
        .SetDelay(delay)
        .SetUnscaled()
        .SetEase(GamePlay::Instance()->gameCurve->dissolveCurve)
        .OnUpdate({this, [this, material = body->OwnMaterial()] { material->SetFloat("_RJ_qiangdu", disValue); }});
}

void UAVValueChange::SetUAVShowOrHIde(int count) {
    // With 5 icons and a `count` of 2, indexes 0 to 2 stay visible. `SetGuiZhongUAV(2)` passes 3,
    // which leaves the first two.
    for (int index = 0; index < uavBombCanvas.Count(); ++index)
        uavBombCanvas[index]->SetActive(index < uavBombCanvas.Count() - count);
}

}  // namespace game
