/*
 * Pins the line's two points to the two entities on each update, and scales both textures by the
 * distance so that their pattern keeps its size as the line stretches.
 */
#include "game/fx/LineRendererHelper.h"

#include "engine/render/LineRenderer.h"

namespace game {

REGISTER_CLASS(LineRendererHelper);

void LineRendererHelper::SetWidth(float startWidth, float endWidth) {
    const Ref<LineRenderer> line = entity->Get<LineRenderer>();
    line->startWidth = startWidth;
    line->endWidth = endWidth;
}

void LineRendererHelper::Update() {
    // The ends are weak references, so the line keeps its last shape while either is unset or
    // gone.
    if (!startTrans || !endTrans) return;
    const Ref<LineRenderer> line = entity->Get<LineRenderer>();
    line->positions = {startTrans->Position(), endTrans->Position()};
    const float length = Distance(startTrans->Position(), endTrans->Position());
    line->OwnMaterial()->SetTextureScale(Material::kMainTexture, {MainTextureLength * length, 1});
    line->OwnMaterial()->SetTextureScale("_Noise", {NoiseTextureLength * length, 1});
}

}  // namespace game
