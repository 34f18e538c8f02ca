/*
 * Runs a boss whose damage comes from an event about burst fireballs and not from arrows.
 * `GuardAgainst` stops every hit, while `OnYeChaHuoQiuBomb` counts bursts per attack in `dic` and
 * calls `DoHurt` when one should cost him. His death is passed through a static chain to the
 * YeChaEffectCtrl components, which switch pieces of the model.
 */
#include "game/ai/bosses/YeCha.h"

#include "engine/render/Renderer.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"

namespace game {
namespace {

constexpr char kDissolve[] = "_Dissolve_int";
constexpr int kPairAttack = 3;
constexpr int kPairShotDown = 2;

}  // namespace

REGISTER_AI(YeCha);
REGISTER_CLASS(YeChaEffectCtrl);

void YeCha::Construct() {
    RosterBoss::Construct();
    dic.Clear();
    attackIndex = 0;
    Events::Event_YeChaHuoQiuBomb.Register({this, &YeCha::OnYeChaHuoQiuBomb});
}

void YeCha::Dispose() {
    Events::Event_YeChaHuoQiuBomb.Unregister({this, &YeCha::OnYeChaHuoQiuBomb});
    RosterBoss::Dispose();
    // Timer and tween are ended here, so neither runs on after him.
    StopTimer(timer);
    tweener.Kill();
}

void YeCha::OnViewReady() { SetDissolve(0); }

void YeCha::SetDissolve(float gone) {
    if (!aiView) return;
    if (const Ref<Renderer> body = aiView->Render.Lock()) body->OwnMaterial()->SetFloat(kDissolve, gone);
}

void YeCha::GuardAgainst(Hit& hit) {
    RosterBoss::GuardAgainst(hit);
    // Stops the hit whatever the base guard decided, so hits off his guard do no damage either.
    hit.Stop();
}

void YeCha::OnBlocked(const Ref<IHitObject>&, const Ref<IAttackObject>& attacker) {
    const Ref<Entity> shot = attacker ? attacker->gameObject() : nullptr;
    if (shot) Battlefield::PlayEffect(EffectName::FireBall_Burst3, shot->Position(), Vec3(-90, 0, 0));
}

void YeCha::OnYeChaHuoQiuBomb(int index) {
    // For attack 3 the first burst makes the count 1 and costs nothing, the second makes it 2 and
    // hurts, and a third would do nothing. Attacks 1 and 2 hurt on each report without looking at
    // the count.
    const int downed = dic.GetOr(index, 0) + 1;
    dic.Set(index, downed);
    if (index == 1 || index == 2) {
        DoHurt(1);
        AudioController::Instance().PlayOneShot(AudioName::Yecha_attacked);
    } else if (index == kPairAttack && downed == kPairShotDown) {
        DoHurt(1);
    }
}

void YeCha::DoHurt(float value, const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker) {
    if (aiView) aiView->Hurt();
    // The view has already reacted by now, but a dead boss loses no more hit points and cannot die
    // twice.
    if (isDead) return;
    ChangeHp(value);
    OnHurt();
    ReactToHurt(Hit::MaterialOf(hitPartcal));
    ChangeStation(AIState::Hurt);
    Events::Event_YeChaHurt.Dispatch();
    Events::Event_AiHurt.Dispatch(hitPartcal, this);
    Events::Event_AiBeHurt.Dispatch(hitPartcal, this, attacker);
    // Tested after `ChangeHp` and the hurt events, so listeners hear of the last wound before the
    // death.
    if (hp <= 0) BeDead(hitPartcal, attacker, {});
    ReportHurt(hitPartcal, attacker);
}

float YeCha::PlayDieAnim(HitMaterial part) {
    if (!aiView || !HasCtrls()) return 0;
    onYeChaDie();
    const float length = RosterBoss::PlayDieAnim(part);
    AudioController::Instance().PlayOneShot(AudioName::sfx_Yecha_death);
    tweener.Kill();
    // The body fades from 0 to 1 over the death clip's own length, so both end together.
    tweener = Tween::Between<float>(this, 0.0f, 1.0f, length, [this](float gone) { SetDissolve(gone); });
    Battlefield::PlayEffect(EffectName::RanShao, view()->Position());
    return length;
}

void YeChaEffectCtrl::Describe(Fields& fields) { OPTIONAL_FIELDS(effect, effect2); }

void YeChaEffectCtrl::Start() {
    // The chains are static and outlive this component, so `OnDestroy` must take both handlers off
    // again.
    YeCha::onYeChaAttack += {this, &YeChaEffectCtrl::OnAttack};
    YeCha::onYeChaDie += {this, &YeChaEffectCtrl::OnDie};
}

void YeChaEffectCtrl::OnDestroy() {
    YeCha::onYeChaAttack -= {this, &YeChaEffectCtrl::OnAttack};
    YeCha::onYeChaDie -= {this, &YeChaEffectCtrl::OnDie};
    StopTimer(timer);
}

void YeChaEffectCtrl::OnAttack(float seconds) {
    if (const Ref<Entity> glow = effect.Lock()) glow->SetActive(true);
    ArmTimer(timer, seconds, {this, [this] {
                                  // The glow is looked up afresh, since it may be gone when the
                                  // time is up.
                                  if (const Ref<Entity> glow = effect.Lock()) glow->SetActive(false);
                              }});
}

void YeChaEffectCtrl::OnDie() {
    if (const Ref<Entity> piece = effect2.Lock()) piece->SetActive(false);
}

}  // namespace game
