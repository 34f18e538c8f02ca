/*
 * Runs a summoner's shield and the deaths of his copies. ProduceShieldEffect puts the shield
 * around his view, and a dying BoreAvatar dispatches an event that Bore counts in
 * OnBoreAvatarDead. When the count is full, the shield goes and he is reported weak. Apart from
 * that, OnHurtEvents announces his change of state once his life is low enough.
 */
#include "game/ai/bosses/Bore.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/ShieldEffect.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/fx/audio/AudioController.h"

namespace game {
namespace {

constexpr float kDeathShare = 0.7f;
constexpr float kDeathWait = 3;

void Toggle(const Weak<Entity>& part, bool on) {
    if (const Ref<Entity> shown = part.Lock()) shown->SetActive(on);
}

}  // namespace

REGISTER_AI(Bore);
REGISTER_AI(BoreAvatar);
REGISTER_CLASS(BoreEffectCtrl);

void BoreEffectCtrl::Describe(Fields& fields) { FIELDS(castEffect, attackEffect, endEffect); }
void BoreEffectCtrl::SetCastEffect(bool on) { Toggle(castEffect, on); }
void BoreEffectCtrl::SetAttackEffect(bool on) { Toggle(attackEffect, on); }
void BoreEffectCtrl::SetEndEffect(bool on) { Toggle(endEffect, on); }

void Bore::Construct() {
    RosterBoss::Construct();
    Events::Event_OnBoreAvatarDead.Register({this, &Bore::OnBoreAvatarDead});
}

void Bore::Dispose() {
    RosterBoss::Dispose();
    // Must name the same method as Construct did, or the event would keep a handler for a boss
    // that is gone.
    Events::Event_OnBoreAvatarDead.Unregister({this, &Bore::OnBoreAvatarDead});
}

void Bore::OnViewReady() {
    if (aiView) effectCtrl = view()->GetInChildren<BoreEffectCtrl>();
}

void Bore::OnBlocked(const Ref<IHitObject>&, const Ref<IAttackObject>&) {
    if (const Ref<ShieldEffect> shield = effect.Lock()) shield->HitEffect();
}

void Bore::OnHurtEvents(Hit&) {
    // The latch makes the switch happen once. A life share of exactly 0.6 already passes, since
    // only a larger one returns.
    if (isSwitchState || LifeShare() > hpLimit) return;
    isSwitchState = true;
    Events::Event_OnBoreSwitchState.Dispatch();
}

void Bore::OnBoreAvatarDead() {
    // With two copies per shield, the first death gives 1 < 2 and returns; the second goes on and
    // clears the count for the next shield.
    if (++curkillCount < maxAvatarCount) return;
    curkillCount = 0;
    Events::Event_AIWeak.Dispatch(this);
    if (const Ref<ShieldEffect> shield = effect.Lock()) shield->HideEffect();
    AudioController::Instance().PlayOneShot(AudioName::sfx_bore_shield_break);
}

void Bore::ProduceShieldEffect() {
    if (!aiView) return;
    const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>();
    // Falls back to the shared effect pool when there is no battle effect controller.
    effectPlay = effects ? effects->Play(EffectName::BoreShield, view())
                         : EffectController::Instance().Play(EffectName::BoreShield, view());
    if (effectPlay && effectPlay->effect) {
        effectPlay->effect->entity->SetLocalPosition({});
        effect = effectPlay->effect->entity->GetInChildren<ShieldEffect>();
        if (const Ref<ShieldEffect> shield = effect.Lock()) shield->ShowEffect();
    }
    AudioController::Instance().PlayOneShot(AudioName::sfx_bore_shield_active);
}

void Bore::OnPrepareDeathEarly() {
    if (HasCtrls()) AiCtrl->MoveCtrl->StopMove();
}

float Bore::GetDelayDispatchEventAiDeadSeconds(float dieAnimTime) const {
    // A death clip of 2 seconds gives 0.7 * 2 + 3 = 4.4 seconds; without a clip the wait is 3.
    return dieAnimTime > 0 ? kDeathShare * dieAnimTime + kDeathWait : kDeathWait;
}

void BoreAvatar::BeDead(const Ref<IHitObject>&, const Ref<IAttackObject>&, Vec3) {
    // The smoke needs the view's position, so it comes before the removal below takes the copy
    // away.
    if (aiView) Battlefield::PlayEffect(EffectName::YanWu, view()->Position());
    Events::Event_OnBoreAvatarDead.Dispatch();
    AudioController::Instance().Play(AudioName::sfx_bore_clone_break, AudioType::Effect);
    if (const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>()) {
        actors->RemoveAI(this);
    } else {
        UnloadView();
    }
}

}  // namespace game
