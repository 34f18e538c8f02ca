/*
 * Two kinds of trigger that react to arrows. AttackPoint must be armed first and reports through
 * its OnHit callback, while the guard's core needs no arming and announces each arrow through a
 * global event.
 */
#include "game/ai/actor/view/WeakPoints.h"

#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_CLASS(AttackPoint);
REGISTER_CLASS(ExoskeletonGuard_Core);

void AttackPoint::SwitchCanAttack(bool armed) {
    if (armed) {
        Stage::ShowBreakableTip(entity, breakableTipOffset);
    } else {
        Stage::HideBreakableTip(entity);
    }
    canAttack = armed;
}

void AttackPoint::OnTriggerEnter(const Ref<Collider>& other) {
    if (!canAttack || !other->entity->Get<ArrowBase>()) return;
    // Disarmed before the callback, so that a handler may arm the point again without having it
    // undone here.
    SwitchCanAttack(false);
    OnHit();
}

void ExoskeletonGuard_Core::OnTriggerEnter(const Ref<Collider>& other) {
    // Searches upwards, so a collider on a child of the arrow counts as well.
    const Ref<ArrowBase> arrow = other->entity->GetInParents<ArrowBase>();
    if (!arrow) return;
    Events::Event_ExoskeletonGuardCoreBreak.Dispatch();
    arrow->entity->SetActive(false);
    AudioController::Instance().Play(AudioName::sfx_ExoskeletonGuard_hurt, AudioType::AI);
}

}  // namespace game
