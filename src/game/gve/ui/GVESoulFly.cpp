/*
 * Lets SoulFly take one copy from each of two pools, while per-frame countdowns hand the copies
 * back and raise isPlay again. SoulFly does not test isPlay itself, so the limit holds only for
 * callers that ask CanPlayEffect first.
 */
#include "game/gve/ui/GVESoulFly.h"

#include "engine/scene/tween/TweenComponent.h"

namespace game {

REGISTER_CLASS(GVESoulEffect);
REGISTER_CLASS(GVESoulEffect1);
REGISTER_CLASS(GVESoulFly);

void GVESoulEffect::Update() {
    time -= Time::Delta();
    if (time >= 0) return;
    if (const Ref<TemplatePool> owner = pool.Lock()) return owner->Remove(entity);
    entity->SetActive(false);
}

void GVESoulFly::OnCreate() {
    instance = this;
    isPlay = true;
    soulPool = New<TemplatePool>(soulTemplate.Lock(), soulParent.Lock());
    soulSliderPool = New<TemplatePool>(sliderTemplate.Lock(), sliderParent.Lock());
}

void GVESoulFly::OnDestroy() {
    // A component destroyed after another has taken its place leaves the other's registration
    // alone.
    if (instance.Lock().Get() == this) instance = nullptr;
}

void GVESoulFly::Update() {
    times -= Time::Delta();
    if (times < 0) isPlay = true;
}

void GVESoulFly::SoulFly() {
    times = kBlockSeconds;
    isPlay = false;
    Take(soulPool);
    Take(soulSliderPool);
}

void GVESoulFly::Take(const Ref<TemplatePool>& pool) {
    const Ref<Entity> copy = pool ? pool->Spawn() : nullptr;
    if (!copy) return;
    copy->SetActive(true);
    if (const Ref<GVESoulEffect> effect = copy->Get<GVESoulEffect>()) {
        // The pool is set at each taking, because Update gives the effect back through it.
        effect->pool = pool;
        effect->Init();
    }
    // A pooled effect plays its motion again each time it is taken.
    for (const Ref<TweenComponent>& motion : copy->GetAllInChildren<TweenComponent>()) motion->Restart();
}

}  // namespace game
