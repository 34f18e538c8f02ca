/*
 * Shrinks and darkens a mask over the view, then reverses it, with one tween handle shared by both
 * directions.
 */
#include "game/ui/battle/widgets/HudUIBattleEffect.h"

namespace game {
namespace {

constexpr float kZoomedScale = 0.8f;
constexpr float kZoomedAlpha = 0.45f;

}  // namespace

REGISTER_CLASS(HudUIBattleEffect);

void HudUIBattleEffect::ZoomIn(float time) {
    mask->entity->SetLocalScale(Vec3(1));
    mask->color = {0, 0, 0, 0};
    Zoom(kZoomedScale, kZoomedAlpha, time);
}

void HudUIBattleEffect::Restart() {
    // The tween must stop first, or it would go on writing alpha over the reset.
    zoom.Kill();
    if (mask) mask->color = {1, 1, 1, 0};
}

void HudUIBattleEffect::Zoom(float scale, float alpha, float time) {
    zoom.Kill();
    zoom = TweenSequence(this)
               .Append(mask->entity->TweenScale(scale, time))
               .Join(mask->TweenAlpha(alpha, time))
               .SetUnscaled();
}

}  // namespace game
