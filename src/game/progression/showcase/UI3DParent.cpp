#include "game/progression/showcase/UI3DParent.h"

namespace game {

REGISTER_CLASS(UI3DParent);

void UI3DParent::Describe(Fields& fields) {
    FIELDS(camera3d, BowPoint, CrossLPoint, CrossRPoint, HiddenPoint, KnifePoint, playUpTime, upEffect);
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

}  // namespace game
