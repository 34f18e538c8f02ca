#include "game/progression/showcase/UI3DParent.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/util/Entities.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentMaterial.h"
#include "game/resources/ResMgr.h"

namespace game {

REGISTER_CLASS(UI3DParent);

void UI3DParent::Describe(Fields& fields) {
    FIELDS(camera3d, BowPoint, CrossLPoint, CrossRPoint, HiddenPoint, KnifePoint, Hero, playUpTime, upEffect);
}

List<Ref<Entity>> UI3DParent::MountsOf(WeaponType type) const {
    switch (type) {
        case WeaponType::HandArch: return {CrossLPoint.Lock(), CrossRPoint.Lock()};
        case WeaponType::Hidden: return {HiddenPoint.Lock()};
        case WeaponType::knife: return {KnifePoint.Lock()};
        default: return {BowPoint.Lock()};
    }
}

void UI3DParent::SetUpObj(WeaponType weaponType, Completion<> callBack) {
    StopAllEffect();
    upEffect->SetPosition(MountsOf(weaponType).First()->Position());
    upEffect->SetActive(weaponType != WeaponType::knife);
    const auto finish = [this, callBack] {
        HideAllUpeffect();
        callBack();
    };
    timer = Tween::Interval(this, playUpTime).OnComplete({this, finish});
}

void UI3DParent::StopAllEffect() {
    timer.Kill();
    HideAllUpeffect();
}

void UI3DParent::Dress(const List<Ref<EquipmentInfo>>& pieces) {
    for (const Weak<Entity>& piece : worn) {
        if (piece) piece->Destroy();
    }
    worn.Clear();
    const int ticket = ++outfit;
    for (const Ref<EquipmentInfo>& piece : pieces) {
        piece->UI3DModel.Clear();
        piece->UI3DModelMaterial.Clear();
        if (piece->prefabPath.empty() || piece->prefabPath == "0") continue;
        ResMgr::Instance().LoadEquipment(piece->prefabPath, {this, [this, piece, ticket](const Ref<Entity>& prefab) {
                                                                 if (prefab && ticket == outfit) PutOn(piece, prefab);
                                                             }});
    }
}

void UI3DParent::PutOn(const Ref<EquipmentInfo>& piece, const Ref<Entity>& prefab) {
    const Ref<Entity> copy = Instantiate(prefab, Hero.Lock());
    Util::SetLayer(copy, Hero->Layer(), true);
    for (const Ref<MeshRenderer>& renderer : copy->GetAllInChildren<MeshRenderer>(Hidden::Include))
        renderer->SetSkeleton(Hero.Lock());
    worn.Add(copy);
    piece->UI3DModel.Add(copy);
    for (const Ref<EquipmentMaterial>& material : copy->GetAllInChildren<EquipmentMaterial>(Hidden::Include))
        piece->UI3DModelMaterial.Add(material);
}

}  // namespace game
