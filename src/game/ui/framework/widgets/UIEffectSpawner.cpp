/*
 * Plays effects in two ways: `PlayEffect` makes a copy and destroys it after a time, while `Spawn`
 * reuses idle effects by name. `Play` starts the timer that hands an effect back through
 * `Recycle`.
 */
#include "game/ui/framework/widgets/UIEffectSpawner.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Assets.h"

namespace game {

REGISTER_CLASS(UIEffect);
REGISTER_CLASS(UIEffectSpawner);

void UIEffect::Play() {
    Delay::Seconds(duration, {this, [this] { UIEffectSpawner::Recycle(this); }});
    entity->GetInChildren<ParticleSystem>()->Play();
}

void UIEffect::SetParentPosition(const Ref<Entity>& parent, Vec3 position) {
    entity->SetParent(parent);
    entity->SetLocalPosition(position);
    entity->SetLocalScale(Vec3(1));
}

void UIEffectSpawner::PlayEffect(std::string_view path, Vec3 position, float seconds) {
    const Ref<Entity> copy = Instantiate(Assets::Load<Entity>(path), entity);
    copy->SetLocalPosition(position);
    Delay::RealSeconds(seconds, {copy, &Entity::Destroy});
}

void UIEffectSpawner::Spawn(UIEffectName name, const Ref<Entity>& parent, Vec3 position) {
    List<Weak<UIEffect>>& idle = Instance()->effectCache.GetOrAdd(name);
    // An idle effect may have been destroyed since it was cached; the reference is then empty and
    // a new one is made.
    Ref<UIEffect> effect = idle.IsEmpty() ? nullptr : idle.TakeAt(0).Lock();
    if (!effect) {
        const Ref<UIEffect> prefab = Assets::Load<UIEffect>("UI/Effect/" + ToString(name));
        if (!prefab) return;
        effect = Instantiate(prefab, parent);
    }
    effect->SetParentPosition(parent, position);
    effect->Play();
}

void UIEffectSpawner::Recycle(const Ref<UIEffect>& effect) {
    auto& cache = Instance()->effectCache;
    // Filed under the effect's own `uiEffectName`, so the prefab's value must match the name it is
    // spawned by.
    if (cache.Contains(effect->uiEffectName)) cache[effect->uiEffectName].Add(effect);
}

}  // namespace game
