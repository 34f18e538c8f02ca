/*
 * Ties the shield's look to the boss's guard. ProduceShieldEffect plays the effect on his view and
 * keeps its MechanicEffect weakly; OnBlocked then flashes it, and OnMechanicBeHited counts drones
 * until it drops the guard and hides it. The weak reference is locked and tested before use, so
 * the guard falls on count even if the effect was never raised.
 */
#include "game/ai/bosses/Mechanic.h"

#include "engine/animation/Animator.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_AI(Mechanic);
REGISTER_CLASS(MechanicEffect);

void MechanicEffect::startEffect() {
    if (effect2) effect2->SetActive(true);
}

void MechanicEffect::HitEffect() {
    const Ref<Entity> flash = effect3.Lock();
    if (!flash) return;
    // Off and on again restarts a flash that is still showing, and Rebind puts its animator back
    // at the start.
    flash->SetActive(false);
    flash->SetActive(true);
    if (const Ref<Animator> play = flash->Get<Animator>()) play->Rebind();
}

void MechanicEffect::HideEffect() {
    if (effect2) effect2->SetActive(false);
    if (effect4) effect4->SetActive(true);
}

void Mechanic::Construct() {
    RosterBoss::Construct();
    curCount = 0;
    Events::Event_MechanicBeHited.Register({this, &Mechanic::OnMechanicBeHited});
}

void Mechanic::ProduceShieldEffect() {
    if (!aiView) return;
    effectPlay = EffectController::Instance().Play(EffectName::energyshield, view());
    if (!effectPlay || !effectPlay->effect) return;
    effectPlay->effect->entity->SetLocalPosition(Vec3(0));
    effectPlay->SetDispear(false);
    effect = effectPlay->effect->entity->Get<MechanicEffect>();
    if (const Ref<MechanicEffect> shield = effect.Lock()) shield->startEffect();
}

/// Every drone down counts; from the eighth on, the shield is down.
void Mechanic::OnMechanicBeHited() {
    curCount = curCount + 1;
    // With maxCount 8, the seventh drone gives 7 < 8 and returns; the eighth goes on.
    if (curCount < maxCount) return;
    SetGuard(false);
    if (const Ref<MechanicEffect> shield = effect.Lock()) shield->HideEffect();
    Events::Event_MechanicCoreBreak.Dispatch();
    AudioController::Instance().PlayOneShot(AudioName::sfx_Titan_shield_break);
}

void Mechanic::OnBlocked(const Ref<IHitObject>&, const Ref<IAttackObject>&) {
    if (const Ref<MechanicEffect> shield = effect.Lock()) shield->HitEffect();
}

void Mechanic::Dispose() {
    RosterBoss::Dispose();
    Events::Event_MechanicBeHited.Unregister({this, &Mechanic::OnMechanicBeHited});
    // The effect goes back to its controller, and the reference is then dropped so that a repeated
    // Dispose cannot hand it back twice.
    if (effectPlay && effectPlay->effect) EffectController::Instance().Recover(effectPlay->effect);
    effectPlay = nullptr;
}

}  // namespace game
