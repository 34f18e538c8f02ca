/*
 * Jumps the entity to `moveFrom` and tweens its local position to zero in a tenth of a second,
 * unless `OnEnd` puts it there at once.
 */
#include "game/fx/HiddenEffectMove.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

REGISTER_CLASS(HiddenEffectMove);

void HiddenEffectMove::StartMove() {
    // A slide still running would go on overwriting the position set next.
    slide.Kill();
    entity->SetLocalPosition(moveFrom);
    slide = entity->TweenLocalPosition(Vec3(0), kSlideSeconds).SetEase(Ease::Linear);
}

void HiddenEffectMove::OnEnd() {
    slide.Kill();
    entity->SetLocalPosition(Vec3(0));
}

}  // namespace game
