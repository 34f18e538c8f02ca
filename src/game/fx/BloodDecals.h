#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace game {

class BloodDecalManager;

/// A stain, a flat mesh that faces back along its entity. It spreads, stays, shrinks away and returns to its pool.
class BloodDecalController : public Component {
public:
    struct Timing {
        float diffusionDuration = 1.5f;
        float diffusionSoftness = 0.15f;
        float fadeDelay = 2;
        float fadeDuration = 3;

        void Describe(Fields& fields) { FIELDS(diffusionDuration, diffusionSoftness, fadeDelay, fadeDuration); }
    };

    void Initialize(const Ref<BloodDecalManager>& pool, const Ref<Material>& mat);
    void ResetDecal(const Timing& newTiming);
    /// Each is the share by which that value may stray.
    void SetRandomizedParameters(float durationVariation, float softnessVariation, float sizeVariation);

private:
    void Update() override;
    void Show(float progress) const;

    Weak<BloodDecalManager> manager;
    Ref<Material> materialInstance;
    Timing timing;
    float age = 0;
};

/// The pool of a scene's blood stains.
class BloodDecalManager : public Component {
public:
    static inline Weak<BloodDecalManager> Instance;

    Ref<Entity> decalPrefab;
    /// Also the most that the pool keeps.
    int initialPoolSize = 10;
    /// Each stain has one of them.
    List<Ref<Material>> baseMaterial;
    BloodDecalController::Timing defaults;

    Ref<BloodDecalController> GetBloodDecal(Vec3 position, Quat rotation, const Ref<Entity>& parent = nullptr);
    /// On the ground around `center`.
    void SpawnBloodSplatter(Vec3 center, int count, float radius);
    void ReturnBloodDecal(const Ref<BloodDecalController>& decal);
    void ReturnAllBloodDecals();
    void Describe(Fields& fields) override { FIELDS(decalPrefab, initialPoolSize, baseMaterial, defaults); }

private:
    void OnCreate() override;
    void CreateDecal();

    List<Ref<BloodDecalController>> decalPool;
    List<Weak<BloodDecalController>> activeDecals;
};

}  // namespace game
