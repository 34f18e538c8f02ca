/*
 * Pools blood stains and lets each one run its own life. The manager moves a stain from decalPool
 * to activeDecals and places it; the stain then ages in Update, drives its material and hands
 * itself back when it has faded. ResetDecal has to come before SetRandomizedParameters, which
 * multiplies the values that the reset put in place.
 */
#include "game/fx/BloodDecals.h"

#include "engine/render/Renderer.h"
#include "game/core/util/Collections.h"

namespace game {
namespace {

// A factor around 1: a share of 0.3 gives 0.7 to 1.3.
float Stray(float share) { return Random::Range(1 - share, 1 + share); }

}  // namespace

REGISTER_CLASS(BloodDecalController);
REGISTER_CLASS(BloodDecalManager);

void BloodDecalController::Initialize(const Ref<BloodDecalManager>& pool, const Ref<Material>& mat) {
    manager = pool;
    entity->Get<Renderer>()->material = materialInstance = mat;
}

void BloodDecalController::ResetDecal(const Timing& newTiming) {
    timing = newTiming;
    age = 0;
    // Undoes the random size of the last use, which would otherwise multiply from one use to the
    // next.
    entity->SetLocalScale(Vec3(1));
    Show(0);
}

void BloodDecalController::SetRandomizedParameters(float durationVariation, float softnessVariation,
                                                   float sizeVariation) {
    constexpr float kFadeVariation = 0.2f;
    timing.diffusionDuration *= Stray(durationVariation);
    timing.diffusionSoftness *= Stray(softnessVariation);
    timing.fadeDelay *= Stray(kFadeVariation);
    timing.fadeDuration *= Stray(kFadeVariation);
    const float size = Stray(sizeVariation);
    entity->SetLocalScale(entity->LocalScale() * Vec3(size, size, 1));
}

void BloodDecalController::Update() {
    age += Time::Delta();
    // Negative until the fade begins. With durations of 1.5, 2 and 3, progress climbs to 1 at age
    // 1.5 and is held there by the clamp until 3.5; at age 5 faded is 0.5 and so is progress, and
    // at 6.5 the stain goes back.
    const float faded = (age - timing.diffusionDuration - timing.fadeDelay) / timing.fadeDuration;
    Show(Clamp01(faded > 0 ? 1 - faded : age / timing.diffusionDuration));
    if (faded >= 1 && manager) manager->ReturnBloodDecal(this);
}

void BloodDecalController::Show(float progress) const {
    materialInstance->SetFloat("_DiffusionProgress", progress);
    materialInstance->SetFloat("_DiffusionSoftness", timing.diffusionSoftness);
}

void BloodDecalManager::OnCreate() {
    Instance = this;
    while (decalPool.Count() < initialPoolSize) CreateDecal();
}

void BloodDecalManager::CreateDecal() {
    const Ref<Entity> stain = Instantiate(decalPrefab, entity);
    stain->SetActive(false);
    decalPool.Add(stain->GetOrAdd<BloodDecalController>());
    // Each stain gets its own clone, as Show writes its progress into the material and would
    // otherwise change other stains too.
    decalPool.Last()->Initialize(this, Clone(Util::Random(baseMaterial)));
}

Ref<BloodDecalController> BloodDecalManager::GetBloodDecal(Vec3 position, Quat rotation, const Ref<Entity>& parent) {
    if (decalPool.IsEmpty()) CreateDecal();
    const Ref<BloodDecalController> decal = decalPool.TakeAt(0);
    activeDecals.Add(decal);
    decal->entity->SetPose(position, rotation);
    if (parent) decal->entity->SetParent(parent);
    decal->entity->SetActive(true);
    decal->ResetDecal(defaults);
    return decal;
}

void BloodDecalManager::SpawnBloodSplatter(Vec3 center, int count, float radius) {
    for (int stain = 0; stain < count; ++stain) {
        const Vec2 spot = Random::InsideUnitCircle() * radius;
        const Quat lying = FromEuler({90, Random::Range(0, 360), 0});
        GetBloodDecal(center + Vec3(spot.x, 0, spot.y), lying)->SetRandomizedParameters(0.5f, 0.05f, 0.3f);
    }
}

void BloodDecalManager::ReturnBloodDecal(const Ref<BloodDecalController>& decal) {
    // A stain that is not listed as active is ignored, so returning it twice cannot put it into
    // the pool twice.
    if (!activeDecals.Remove(decal)) return;
    // Stains made while the pool was empty are surplus: with a size of 10 and 12 in use, the first
    // ten returned refill the pool and the last two are destroyed.
    if (decalPool.Count() >= initialPoolSize) return decal->entity->Destroy();
    decal->entity->SetActive(false);
    decal->entity->SetParent(entity);
    decalPool.Add(decal);
}

void BloodDecalManager::ReturnAllBloodDecals() {
    // Walks a copy, because ReturnBloodDecal removes entries from activeDecals.
    for (const Weak<BloodDecalController>& decal : List(activeDecals)) {
        if (decal && decal->entity->IsActive()) ReturnBloodDecal(decal);
    }
    // Drops what the loop passed over, such as entries whose stain no longer exists.
    activeDecals.Clear();
}

}  // namespace game
