/*
 * Tints a prop through its own material, and keeps a back prop's animator on the state and
 * normalized time of its wearer's animation.
 */
#include "game/ai/actor/view/AIGoods.h"

#include "engine/render/Renderer.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"

namespace game {

REGISTER_CLASS(AIGoods);
REGISTER_CLASS(AICamera);

void AIGoods::OnCreate() { animator = entity->GetInChildren<Animator>(); }

void AIGoods::SetColor(const Color& color) {
    if (const Ref<Renderer> renderer = entity->GetInChildren<Renderer>()) {
        renderer->OwnMaterial()->SetColor(Material::kColor, color);
    }
}

void AIGoods::Update() {
    if (Type != PartType::Back || !animator || !owner || !owner->HasCtrls()) return;
    const AnimController& wearer = *owner->AiCtrl->AnimCtrl;
    animator->SetEnabled(wearer.animator && wearer.animator->IsEnabled());
    // A prop that lacks the wearer's state is left on what it was playing, so its animator needs
    // states of the same full names.
    if (animator->IsEnabled() && animator->HasState(wearer.IsPlayingAnimFullName)) {
        animator->Play(wearer.IsPlayingAnimFullName, 0, wearer.animator->NormalizedTime());
    }
}

}  // namespace game
