/*
 * Swaps the surface's material for a pulsing copy and back. `OnCreate` keeps the original look,
 * `UpLevel` puts on the copy and starts the endless tween, and `ResetMat` restores the original
 * and stops it.
 */
#include "game/progression/equipment/EquipmentMaterial.h"

#include "engine/render/Renderer.h"

namespace game {

REGISTER_CLASS(EquipmentMaterial);

namespace {

constexpr std::string_view kPulse = "_SG_Alpha";
constexpr float kPulsePeak = 0.5f;
constexpr float kPulseSeconds = 1;

}  // namespace

void EquipmentMaterial::OnCreate() {
    if (const Ref<Renderer> surface = Surface()) selfMaterial = surface->material;
}

Ref<Renderer> EquipmentMaterial::Surface() const { return entity->GetInChildren<Renderer>(Hidden::Include); }

void EquipmentMaterial::SetValue(float value, const Ref<Material>& material) {
    if (material) material->SetFloat(kPulse, value);
}

void EquipmentMaterial::UpLevel() {
    const Ref<Renderer> surface = Surface();
    if (!surface || !upMaterial) return;
    // The pulse writes to this clone, so `upMaterial` itself keeps its value.
    surface->material = Clone(upMaterial);
    PlayTweenAnim();
}

void EquipmentMaterial::PlayTweenAnim() {
    const Ref<Material> material = Surface()->material;
    SetValue(0, material);
    // Ending the former tween first leaves just one pulse running when `UpLevel` is called twice
    // in a row.
    tweener.Kill();
    tweener = Tween::Between(this, 0.0f, kPulsePeak, kPulseSeconds, [material](float value) {
                  EquipmentMaterial::SetValue(value, material);
              }).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void EquipmentMaterial::ResetMat() {
    const Ref<Renderer> surface = Surface();
    if (!surface) return;
    surface->material = selfMaterial;
    tweener.Kill();
    SetValue(0, surface->material);
}

}  // namespace game
