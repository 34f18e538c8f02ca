/*
 * Runs a vehicle boss who is beaten by destroying two parts, not by losing hit points.
 * GuardAgainst stops the hit and queues Hurt, which marks the root or the head as destroyed and
 * plays a reaction through PlayDefeatAnim. While that clip runs, isDefeat makes Hurt ignore
 * further hits, and a delay held in disposable then sets him going again. Once both parts are
 * gone, JudgeDie leads through OnDie to his death.
 */
#include "game/ai/bosses/Boss02.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/ai/bosses/GunShot.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/fx/audio/AudioController.h"

namespace game {
namespace {

/// Where the wreck bursts, in the scene he is fought in.
constexpr Vec3 kExplosion{-11.23f, 10, 39.45f};
constexpr float kExplosionSize = 5;

}  // namespace

REGISTER_AI(Boss02);
REGISTER_CLASS(Boss02MonoConfig);

Ref<FightingController> Boss02::CreateFightingController() { return New<Boss02FightingCtrl>(this); }

void Boss02::OnViewObjectLoaded(const Ref<AITransform>& model) {
    VehicleBase::OnViewObjectLoaded(model);
    // Fire and the smoke in Hurt depend on this component. Without it he does not shoot, but his
    // parts can still be destroyed.
    if (model && aiView) boss02MonoConfig = view()->Get<Boss02MonoConfig>();
}

void Boss02::Fire() {
    const Ref<Boss02MonoConfig> config = boss02MonoConfig.Lock();
    if (!config) return;
    FireBossShot(this, config->gunPos.Lock());
    AudioController::Instance().PlayOneShot(config->fireAudio);
}

void Boss02::GuardAgainst(Hit& hit) {
    hit.Stop();
    const Ref<Boss02Partical> part = hit.part.As<Boss02Partical>();
    // A hit on something other than one of his own parts stays stopped and has no effect.
    if (!part) return;
    hit.Then({this, [this, part, info = hit.hitInfo] { Hurt(part, info); }});
}

void Boss02::Hurt(const Ref<Boss02Partical>& part, const RaycastHit& hit) {
    if (isDefeat || isDead || !part) return;
    Log::Info("the second boss is struck on his {}", ToString(part->type));
    const Ref<Boss02MonoConfig> config = boss02MonoConfig.Lock();
    switch (part->type) {
        case Boss02ParticalType::Human:
            Events::Event_ArrowBeBlocked.Dispatch("killway11");
            PlayDefeatAnim(AIAnimType::Special, "BOSS_02_Dodge");
            break;
        case Boss02ParticalType::Root:
            // A part counts once; shooting it again gives neither a reaction nor a blast.
            if (rootDestroyed) return;
            rootDestroyed = true;
            if (config && config->SmokeRoot) config->SmokeRoot->SetActive(true);
            AudioController::Instance().PlayOneShot(AudioName::blast);
            PlayDefeatAnim(AIAnimType::Special, "BOSS_02_Hit");
            break;
        case Boss02ParticalType::Head:
            if (headDestroyed) return;
            headDestroyed = true;
            if (config && config->SmokeHead) config->SmokeHead->SetActive(true);
            PlayDefeatAnim(AIAnimType::Special, "BOSS_02_Hit");
            AudioController::Instance().PlayOneShot(AudioName::blast);
            break;
    }
    // Root first, then head: the first call finds one flag set and does nothing, the second finds
    // both and ends the fight.
    JudgeDie();
}

void Boss02::PlayDefeatAnim(AIAnimType animType, const std::string& animName) {
    if (!HasCtrls()) return;
    AiCtrl->BehavCtrl->PauseBehavior();
    AiCtrl->MoveCtrl->PauseMove();
    const float length = AiCtrl->AnimCtrl->PlayAnim(animType, animName, true, 0.1f);
    isDefeat = true;
    // The previous delay is dropped, so only the latest reaction can set him going again.
    disposable.Stop();
    disposable = Delay::Seconds(length, {this, [this] {
                                             // Cleared before the check, so hits are no longer
                                             // ignored even if he cannot act.
                                             isDefeat = false;
                                             if (!CanAct()) return;
                                             ReturnToIdle();
                                             AiCtrl->BehavCtrl->ContinueBehavior();
                                             AiCtrl->MoveCtrl->ResumeMove();
                                         }});
}

void Boss02::ReturnToIdle() {
    if (HasCtrls()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "BOSS_02_Idle", true, 0.1f);
}

void Boss02::JudgeDie() {
    if (headDestroyed && rootDestroyed) OnDie();
}

void Boss02::OnDie() {
    if (isDead) return;
    // The hit that destroys the last part has just started a reaction, whose delay could otherwise
    // send him back to idle during his death.
    disposable.Stop();
    isDefeat = false;
    if (HasCtrls()) AiCtrl->BehavCtrl->RemoveBehavior();
    BeDead();
}

void Boss02::OnBeforeDie() {
    VehicleBase::OnBeforeDie();
    if (!HasCtrls()) return;
    const float length = AiCtrl->AnimCtrl->PlayAnim("Base.Die.BOSS_02_Die", false, 0.1f);
    Delay::Seconds(length, {this, [this] {
                                // The explosion waits for the end of the death clip and is left
                                // out if his view has gone by then.
                                if (!aiView) return;
                                Battlefield::PlayEffect(EffectName::Explosion_Helicopter, kExplosion, {},
                                                        kExplosionSize);
                            }});
}

void Boss02::Dispose() {
    disposable.Stop();
    VehicleBase::Dispose();
}

}  // namespace game
