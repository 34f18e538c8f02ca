/*
 * Runs the fight as a fixed chain of left hand, right hand and ball, in which the hit that answers
 * one attack starts the next. Three handles carry the state between steps: the running attack, the
 * pending killing blow and the pause while a hit clip plays. The hands kill through the timer,
 * while the ball's routine deals the blow itself at its end. Waits are followed by a CanAct check,
 * since he may have become unable to act meanwhile. Bursting the ball clears IsDefined, and from
 * then on hits go through to the common damage.
 */
#include "game/ai/bosses/Boss_Anubis.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/WeakPoints.h"
#include "game/ai/bosses/GunShot.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/Role.h"

namespace game {
namespace {

constexpr float kIdleBeforeAttack = 3;
/// A hand's blow lands this long before its clip ends.
constexpr float kBlowBeforeEnd = 0.7f;
constexpr float kBallCharged = 3;
constexpr float kBallFlight = 1;
constexpr float kHitEffectSize = 4;
constexpr float kBurstSize = 3;

// Looks at the first child alone. A missing or childless hand gives an empty handle, which the
// callers test before use.
Weak<AttackPoint> PointUnder(const Weak<Entity>& hand) {
    if (!hand || hand->Children().IsEmpty()) return {};
    return hand->Children()[0]->Get<AttackPoint>();
}

}  // namespace

REGISTER_AI(Boss_Anubis);

void Boss_Anubis::OnViewObjectLoaded(const Ref<AITransform>& model) {
    HumanAttacker::OnViewObjectLoaded(model);
    if (!model || !aiView) return;
    leftHandPoint = PointUnder(aiView->LeftHandPoint);
    rightHandPoint = PointUnder(aiView->RightHandPoint);
    guangContent = view()->FindDescendant("GuangQiu");
    if (guangContent) {
        ballPoint = guangContent->Get<AttackPoint>();
        guangQiu = guangContent->FindDescendant("Guangqiu");
        guangQiuXuLi = guangContent->FindDescendant("Guangqiu_xuli");
    }
    // The handlers are assigned rather than added, so loading a view again would not make one hit
    // count twice.
    if (leftHandPoint) leftHandPoint->OnHit = {this, &Boss_Anubis::OnHitLeft};
    if (rightHandPoint) rightHandPoint->OnHit = {this, &Boss_Anubis::OnHitRight};
    if (ballPoint) ballPoint->OnHit = {this, &Boss_Anubis::OnHitBall};
    // The fight opens here because the attack points exist only once the view is loaded.
    LeftAttack();
}

// The result serves the callers as the clip's length in seconds. Without controllers it is 0, so
// what waits on it goes on without a pause.
float Boss_Anubis::Play(AIAnimType type, const char* clip) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(type, clip, false, 0.1f) : 0;
}

void Boss_Anubis::LeftAttack() {
    attack.Stop();
    attack = StartRoutine(LeftAttackEnumerator());
}

void Boss_Anubis::RightAttack() {
    attack.Stop();
    attack = StartRoutine(RightAttackEnumerator());
}

void Boss_Anubis::SkillAttack() {
    attack.Stop();
    attack = StartRoutine(SkillBall());
}

Routine Boss_Anubis::LeftAttackEnumerator() { return HandAttack(leftHandPoint, "BOSS_Anubis_left_attack"); }

Routine Boss_Anubis::RightAttackEnumerator() { return HandAttack(rightHandPoint, "BOSS_Anubis_right_attack"); }

// The hand and the clip name are taken by value because the routine outlives the call that starts
// it; a reference to the caller's temporary string would dangle after the first wait.
Routine Boss_Anubis::HandAttack(Weak<AttackPoint> hand, std::string clip) {
    Play(AIAnimType::Idle, "BOSS_Anubis_idle");
    co_await Seconds(kIdleBeforeAttack);
    if (!CanAct()) co_return;
    if (hand) hand->SwitchCanAttack(true);
    // With a clip of 2 seconds the blow lands after 1.3, and a hit on the hand before then calls
    // it off.
    StartKillTimer(Play(AIAnimType::Attack, clip.c_str()) - kBlowBeforeEnd);
}

// A new timer replaces the pending one, so at most one killing blow is on its way.
void Boss_Anubis::StartKillTimer(float seconds) {
    killTimer.Stop();
    killTimer = Delay::Seconds(seconds, {this, [] { Stage::HurtPlayer(Battlefield::kKillingBlow); }});
}

void Boss_Anubis::OnHitLeft() { HandHit(leftHandPoint, "BOSS_Anubis_left_hit", &Boss_Anubis::RightAttack); }

void Boss_Anubis::OnHitRight() { HandHit(rightHandPoint, "BOSS_Anubis_right_hit", &Boss_Anubis::SkillAttack); }

// Cancels the blow and closes the hand, so that one attack is answered once. The next attack,
// given as a member pointer, waits until the hit clip is over and he can still act.
void Boss_Anubis::HandHit(const Weak<AttackPoint>& hand, const char* clip, void (Boss_Anubis::*next)()) {
    if (!CanAct()) return;
    aiView->Hurt();
    AudioController::Instance().PlayOneShot(AudioName::Boss_Aoao);
    SlowTimeForBossMoment();
    killTimer.Stop();
    if (hand) hand->SwitchCanAttack(false);
    afterHit.Stop();
    afterHit = Delay::Seconds(Play(AIAnimType::Special, clip), {this, [this, next] {
                                                                    if (CanAct()) (this->*next)();
                                                                }});
}

// The order is 3 s of idling, the ready clip, 3 s fully charged, the release clip and 1 s of
// flight, then the player dies. The ball can be shot from the start of the ready clip until the
// charged wait ends.
Routine Boss_Anubis::SkillBall() {
    Play(AIAnimType::Idle, "BOSS_Anubis_idle");
    co_await Seconds(kIdleBeforeAttack);
    if (!CanAct()) co_return;
    if (const Ref<AttackPoint> ball = ballPoint.Lock()) {
        ball->entity->SetActive(true);
        ball->SwitchCanAttack(true);
    }
    if (guangQiuXuLi) guangQiuXuLi->SetActive(true);
    AudioController::Instance().Play(AudioName::Guangqiu_xuli, AudioType::CAR, true);
    co_await Seconds(Play(AIAnimType::Special, "BOSS_Anubis_skill_ready"));
    if (!CanAct()) co_return;
    Play(AIAnimType::Idle, "BOSS_Anubis_skill_idle");
    if (guangQiu) guangQiu->SetActive(true);
    co_await Seconds(kBallCharged);
    if (!CanAct()) co_return;
    // The chance to answer ends before the release clip, so the throw that follows is already
    // decided.
    if (ballPoint) ballPoint->SwitchCanAttack(false);
    co_await Seconds(Play(AIAnimType::Special, "BOSS_Anubis_skill_release"));
    if (!CanAct()) co_return;
    const Ref<Role> role = Battlefield::PlayerRole();
    if (ballPoint && role && role->view()) {
        // The target is the player's position at this moment. The flight is for show: the blow
        // below comes after the same second, wherever the ball or the player is.
        ballFlight = ballPoint->entity->TweenPosition(role->view()->Position(), kBallFlight);
    }
    co_await Seconds(kBallFlight);
    if (!CanAct()) co_return;
    AudioController::Instance().Stop(AudioType::CAR, true);
    Stage::HurtPlayer(Battlefield::kKillingBlow);
}

void Boss_Anubis::OnHitBall() {
    if (!CanAct()) return;
    AudioController::Instance().Stop(AudioType::CAR, true);
    AudioController::Instance().PlayOneShot(AudioName::GUangqiu_baozha);
    AudioController::Instance().PlayOneShot(AudioName::Boss_Aoao);
    if (const Ref<Entity> holder = guangContent.Lock()) {
        Battlefield::PlayEffect(EffectName::Guangqiu_Exp, holder->Position(), {}, kBurstSize);
        holder->SetActive(false);
    }
    // Stopping the routine is what saves the player, because the killing blow waits at its end.
    attack.Stop();
    ballFlight.Kill();
    afterHit.Stop();
    afterHit = Delay::Seconds(Play(AIAnimType::Special, "BOSS_Anubis_skill_hit"),
                              {this, [this] {
                                   if (!CanAct()) return;
                                   Play(AIAnimType::Idle, "BOSS_Anubis_skill_hit_idle");
                                   // He becomes vulnerable after the hit clip, not at the burst,
                                   // so an arrow that lands during the clip is still turned away.
                                   IsDefined = false;
                               }});
}

// The base judges first, and a hit it has stopped gets no further answer. While IsDefined holds,
// the hit is stopped and merely announced; later hits go on and add his cry. The callback copies
// the part and the attacker, so it does not depend on the hit object.
void Boss_Anubis::GuardAgainst(Hit& hit) {
    HumanAttacker::GuardAgainst(hit);
    if (hit.stopped) return;
    if (IsDefined) {
        hit.Stop();
        hit.Then({this, [this, part = hit.part, attacker = hit.attackObject] {
                      Events::Event_AiBeHurt.Dispatch(part, this, attacker);
                  }});
        return;
    }
    hit.Then({this, [] { AudioController::Instance().PlayOneShot(AudioName::Boss_Aoao); }});
}

float Boss_Anubis::PlayDieAnim(HitMaterial part) { return Play(AIAnimType::Die, "BOSS_Anubis_die"); }

void Boss_Anubis::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Hit_Mummy, point, euler, kHitEffectSize);
}

// A timer or routine left running could still kill the player after he is gone.
void Boss_Anubis::Dispose() {
    HumanAttacker::Dispose();
    killTimer.Stop();
    attack.Stop();
    afterHit.Stop();
    ballFlight.Kill();
}

}  // namespace game
