/*
 * Drives a boss fight as a loop of stages that hits move along. UnFreeze starts the left claw,
 * OnHit passes from the left claw to the right and then to the open eyes, and a shot eye leads
 * back through CloseEye to the left claw. GuardAgainst stops the hit and hands its details to
 * OnHit, so stage flags decide the outcome instead of hit points. When neither eye is left, OnHit
 * clears isAlive and QTE plays the finish. The stages reach the view's pieces through a weak
 * reference, which UnFreeze has to fill first.
 */
#include "game/ai/bosses/BOSS_haiguai.h"

#include "engine/animation/Animator.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/CutScenes.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/LoopAudioCtrl.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/player/Role.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

// Used both for the run timer of the open eyes and for the wait before the burning sound, so the
// two stay in step.
constexpr float kEyesOpenFor = 5;
constexpr float kBloodSize = 4;
constexpr char kFinish[] = "HYBZ_QTE";

void Enable(const Weak<Entity>& holder, bool on) {
    if (const Ref<LoopAudioCtrl> loop = holder ? holder->Get<LoopAudioCtrl>() : nullptr) loop->SetEnabled(on);
}

void Show(const Weak<Entity>& tip, bool shown) {
    if (tip) tip->SetActive(shown);
}

void Trigger(const Weak<Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace

REGISTER_AI(BOSS_haiguai);
REGISTER_CLASS(HaiGuaiTransform);
REGISTER_CLASS(HaiGuaiAnimationEvent);

void HaiGuaiAnimationEvent::ShowEff() { Show(eff, true); }

void HaiGuaiAnimationEvent::HideEff() { Show(eff, false); }

void BOSS_haiguai::UnFreeze() {
    AnimalAttacker::UnFreeze();
    // The opening attack is given once. Without a view the latch stays unset, so a later call can
    // still start the fight.
    if (isAttack || !aiView) return;
    haiGuai = view()->GetInChildren<HaiGuaiTransform>(Hidden::Include);
    if (const Ref<HaiGuaiTransform> body = haiGuai.Lock(); body && body->animator) {
        body->animator->SetBool("LeftEye", true);
        body->animator->SetBool("RightEye", true);
    }
    if (HasCtrls() && AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->SetTarget(Battlefield::PlayerRole());
    LeftAttack();
    isAttack = true;
}

void BOSS_haiguai::BodyLoop(bool on) const {
    if (const Ref<HaiGuaiTransform> body = haiGuai.Lock()) Enable(body->entity, on);
}

void BOSS_haiguai::LeftAttack() {
    const Ref<HaiGuaiTransform> body = haiGuai.Lock();
    if (body) ClawAttack(body->LeftHand, hasLArm, body->LArmTip, body->animator_L, body->LeftAttack);
}

void BOSS_haiguai::RightAttack() {
    const Ref<HaiGuaiTransform> body = haiGuai.Lock();
    if (body) ClawAttack(body->RightHand, hasRArm, body->RArmTip, body->animator_R, body->RightAttack);
}

// Serves both claws: the caller hands in one side's pieces, and the two flags come by reference so
// that the change lands in the monster and in its view component. ClawShot reads the armed flag to
// decide whether a hit on that claw counts.
void BOSS_haiguai::ClawAttack(const Weak<Entity>& hand, bool& armed, const Weak<Entity>& tip,
                              const Weak<Animator>& claw, bool& attacking) {
    if (!isAlive) return;
    if (const Ref<LoopAudioCtrl> loop = hand ? hand->Get<LoopAudioCtrl>() : nullptr) {
        loop->SetEnabled(true);
        loop->SetLoop(false);
    }
    armed = true;
    Show(tip, true);
    Trigger(claw, "Attack");
    attacking = true;
    if (HasCtrls() && AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->StartRunTimer();
}

void BOSS_haiguai::OpenEye() {
    Log::Info("the sea monster opens its eyes");
    BodyLoop(true);
    const Ref<HaiGuaiTransform> body = haiGuai.Lock();
    if (body) Trigger(body->animator, "OpenEye");
    eyeOpen = true;
    if (body) {
        // Each tip follows its own eye's flag, so with the left eye already shot only the right
        // one is marked.
        Show(body->LEyeTip, hasLEye);
        Show(body->REyeTip, hasREye);
    }
    if (HasCtrls() && AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->StartRunTimer(kEyesOpenFor);
    // An earlier wait is dropped before the new one starts, so one opening gives at most one
    // burning sound.
    waitEye.Stop();
    waitEye = StartRoutine(WaitTime());
}

Routine BOSS_haiguai::WaitTime() {
    co_await Seconds(kEyesOpenFor);
    Log::Info("the sea monster's eyes burn");
    BodyLoop(false);
    AudioController::Instance().PlayOneShot(AudioName::BOSS9EyeFire);
}

void BOSS_haiguai::CloseEye() {
    // Stopped first, or the wait could still play the burning sound after the eyes have closed.
    waitEye.Stop();
    Log::Info("the sea monster closes its eyes");
    BodyLoop(false);
    if (HasCtrls() && AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->OnTargetChanged();
    const Ref<HaiGuaiTransform> body = haiGuai.Lock();
    if (body) {
        Show(body->LEyeTip, false);
        Show(body->REyeTip, false);
        Trigger(body->animator, "CloseEye");
    }
    eyeOpen = false;
    LeftAttack();
}

void BOSS_haiguai::GuardAgainst(Hit& hit) {
    hit.Stop();
    // The details are copied into the callback, which therefore needs nothing from the Hit once
    // this method has returned.
    hit.Then({this, [this, part = hit.part, attacker = hit.attackObject, material = hit.material] {
                  OnHit(part, attacker, material);
              }});
}

bool BOSS_haiguai::ClawShot(const Weak<Entity>& hand, bool& armed, const Weak<Entity>& tip, const Weak<Animator>& claw,
                            bool& attacking) {
    // A claw counts once per attack: the first arrow clears the flag below and returns true, a
    // second one returns false here, and so OnHit does not start the next stage again.
    if (!armed) return false;
    Enable(hand, false);
    AudioController::Instance().PlayOneShot(AudioName::BOSS9Hurt);
    Log::Info("a claw of the sea monster is shot");
    if (HasCtrls() && AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->OnTargetChanged();
    Show(tip, false);
    Trigger(claw, "Hit");
    attacking = false;
    armed = false;
    return true;
}

void BOSS_haiguai::EyeShot(bool& eye, const Weak<Entity>& tip, std::string_view layer) {
    Log::Info("an eye of the sea monster is shot");
    if (HasCtrls() && AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->OnTargetChanged();
    eye = false;
    Show(tip, false);
    const Ref<HaiGuaiTransform> body = haiGuai.Lock();
    if (const Ref<Animator> animator = body ? body->animator.Lock() : nullptr) {
        const int index = animator->LayerIndex(layer);
        // A negative index means the animator has no such layer. Otherwise a weight of zero takes
        // the eye's layer out of the blend.
        if (index >= 0) animator->SetLayerWeight(index, 0);
    }
    // If the right eye remains when the left is shot, the eyes close and the left claw attacks
    // again. For the last eye both flags are false, so nothing restarts and OnHit goes on to the
    // finish.
    if (hasLEye || hasREye) CloseEye();
}

void BOSS_haiguai::OnHit(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker, HitMaterial material) {
    // Hits that land after the finish has begun are dropped here, which keeps QTE from starting
    // twice.
    if (!isAlive) return;
    // Listeners are told of the hit before the stage is checked, so they also hear of hits that
    // change nothing.
    Events::Event_AiHurt.Dispatch(part, this);
    Events::Event_AiBeHurt.Dispatch(part, this, attacker);
    const Ref<HaiGuaiTransform> body = haiGuai.Lock();
    if (!body) return;
    if (material == HitMaterial::ArmL &&
        ClawShot(body->LeftHand, hasLArm, body->LArmTip, body->animator_L, body->LeftAttack)) {
        RightAttack();
    }
    if (material == HitMaterial::ArmR &&
        ClawShot(body->RightHand, hasRArm, body->RArmTip, body->animator_R, body->RightAttack)) {
        OpenEye();
    }
    if (eyeOpen) {
        if (material == HitMaterial::EyeL && hasLEye) EyeShot(hasLEye, body->LEyeTip, "LeftEye");
        if (eyeOpen && material == HitMaterial::EyeR && hasREye) EyeShot(hasREye, body->REyeTip, "RightEye");
    }
    if (!hasLEye && !hasREye) {
        isAlive = false;
        QTE();
    }
}

void BOSS_haiguai::QTE() {
    BodyLoop(false);
    waitEye.Stop();
    BattleScreens().CloseHud();
    const Ref<WeaponInfo> knife = WeaponSystem::Instance().currentEquipKnife;
    // With no knife equipped the finish plays at once with its tracks as they are; otherwise it
    // waits until OnKnifeLoaded has the model.
    if (!knife) {
        if (const Ref<AnimatorObject> finish = CutScenes::Create(kFinish)) finish->Play();
        return;
    }
    ResMgr::Instance().LoadWeaponImmediately(knife->name, "Prefab/Prefab", {this, &BOSS_haiguai::OnKnifeLoaded});
}

void BOSS_haiguai::OnKnifeLoaded(const Ref<Entity>& prefab) {
    const Ref<AnimatorObject> finish = CutScenes::Create(kFinish);
    if (!finish) return;
    // A null prefab only leaves the tracks unbound, and the finish still plays. A loaded knife is
    // put on its tracks before Play.
    if (prefab) {
        const Ref<Entity> knife = Instantiate(prefab, finish->entity);
        Util::SetParentZero(knife, finish->entity);
        for (const char* track :
             {"Katana Activation Track", "Katana Animation Track (1)", "Katana Animation Track (2)"}) {
            finish->SetTrackDynamic(track, knife);
        }
    }
    finish->Play();
}

void BOSS_haiguai::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Blood, point, euler, kBloodSize);
}

void BOSS_haiguai::Dispose() {
    waitEye.Stop();
    AnimalAttacker::Dispose();
}

}  // namespace game
