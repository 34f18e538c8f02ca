#include "game/level/props/Machines.h"

namespace game {

void DianFengShan::Start() {
    if (!shanye) return;
    // A turn a second about the world's vertical, whichever way the fan stands.
    const auto turn = [blades = shanye, from = shanye->Rotation()](float degrees) {
        if (blades) blades->SetRotation(FromEuler(Vec3(0, degrees, 0)) * from);
    };
    tween = Tween::Between(shanye.Lock(), 0.0f, 360.0f, 1, turn)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever, LoopType::Incremental);
}

void DianFengShan::OnBroken() {
    tween.Kill();
    BrokenPropObject::OnBroken();
}

REGISTER_CLASS(DianFengShan);

}  // namespace game
