#pragma once

#include "game/core/Singleton.h"

namespace game {

/// Each is the prefab "UI/Effect/" + its name.
ENUM(UIEffectName, Weapon_LVUP_TX);

/// An effect over the UI that returns to its cache when its time is up.
class UIEffect : public Component {
public:
    UIEffectName uiEffectName{};
    float duration = 0.5f;

    /// Plays the particles on and below it.
    void Play();
    void PlayDelay(float seconds) { Delay::Seconds(seconds, {this, &UIEffect::Play}); }
    void SetParentPosition(const Ref<Entity>& parent, Vec3 position);
    void Describe(Fields& fields) override { FIELDS(uiEffectName, duration); }
};

class UIEffectSpawner : public MonoSingleton<UIEffectSpawner> {
public:
    /// A copy of the prefab at `path`, for that much real time.
    void PlayEffect(std::string_view path, Vec3 position, float seconds);
    static void Spawn(UIEffectName name, const Ref<Entity>& parent, Vec3 position);
    /// One of a kind that was never spawned stays out of the cache.
    static void Recycle(const Ref<UIEffect>& effect);

private:
    OrderedMap<UIEffectName, List<Weak<UIEffect>>> effectCache;
};

}  // namespace game
