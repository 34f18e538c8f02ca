#include "game/progression/showcase/UI3DBase.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/progression/showcase/UI3DParent.h"
#include "game/resources/ResMgr.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

const Color kNoGlow{0, 0, 0, 0};
const Color kPulse{0.1f, 0.75f, 0.5f, 0};
const Color kFlash{1, 0.9f, 0.6f, 0};
constexpr float kPulseSeconds = 1.5f;
constexpr float kFlashRiseSeconds = 0.5f;

}  // namespace

void UI3DBase::Init() {
    downloader = DownloadMgr::RequireWeapon(weaponInfo);
    if (!downloader) return LoadWeapon();
    downloader->AddDownloadCompleteCallBack({this, [this](Ref<DownloadBase>) { LoadWeapon(); }});
}

void UI3DBase::LoadWeapon() {
    downloader = nullptr;
    if (disposed) return;
    ResMgr::Instance().LoadWeapon(weaponInfo->name, "Prefab/UIPrefab", {this, &UI3DBase::OnLoadWeaponComplete});
}

void UI3DBase::OnLoadWeaponComplete(const Ref<Entity>& prefab) {
    if (disposed) return;
    const Ref<UI3DParent> stage = UIController::commpont()->parent3D;
    if (prefab && stage) {
        for (const Ref<Entity>& mount : stage->MountsOf(weaponInfo->type)) instances.Add(Instantiate(prefab, mount));
    }
    LoadCompleted = true;
    onLoadCompleteEvent();
}

void UI3DBase::Dispose() {
    disposed = true;
    for (const Ref<Entity> instance : instances) {
        if (instance) instance->Destroy();
    }
    instances.Clear();
}

List<Ref<Material>> UI3DBase::MaterialsOf(WeaponPartName part) const {
    const bool isDartItself = weaponInfo->type == WeaponType::Hidden && part != WeaponPartName::Quiver;
    const std::string name = ToString(isDartItself ? WeaponPartName::Arrow : part);
    List<Ref<Material>> materials;
    for (const Ref<Entity> instance : instances) {
        const Ref<Entity> node = instance ? instance->Find(name) : nullptr;
        if (!node) continue;
        for (const auto& renderer : node->GetAllInChildren<MeshRenderer>()) materials.Add(renderer->OwnMaterial());
    }
    return materials;
}

void UI3DWeaponPartAnimation::PlayPartMaterialAnim(const UI3DBase& model, WeaponPartName part) {
    StopCurrentPartMaterialAnim();
    matArrat = model.MaterialsOf(part);
    PlayTweenAnim();
}

void UI3DWeaponPartAnimation::PlayUpdateMaterialAnim(const UI3DBase& model, WeaponPartName part) {
    StopCurrentPartMaterialAnim();
    matArrat = model.MaterialsOf(part);
    tweener = Brighten(kFlash, kFlashRiseSeconds)
                  .SetEase(Ease::OutQuart)
                  .SetLoops(2, LoopType::Yoyo)
                  .OnComplete({this, &UI3DWeaponPartAnimation::PlayTweenAnim});
}

void UI3DWeaponPartAnimation::StopCurrentPartMaterialAnim() {
    tweener.Kill();
    SetGlow(kNoGlow);
    matArrat.Clear();
}

void UI3DWeaponPartAnimation::PlayTweenAnim() {
    tweener = Brighten(kPulse, kPulseSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

Tween UI3DWeaponPartAnimation::Brighten(Color glow, float seconds) {
    return Tween::Between(this, kNoGlow, glow, seconds, [this](Color value) { SetGlow(value); });
}

void UI3DWeaponPartAnimation::SetGlow(Color glow) {
    for (const Ref<Material>& material : matArrat) material->SetColor("_EmissionColor", glow);
}

}  // namespace game
