/*
 * Gives a soldier a shield that takes one blow before his armour lets arrows through. GuardAgainst
 * stops the first hit on the armour and starts OnShieldBroken, which staggers him, hides the
 * shield and sends him on at a run. Two flags follow this: shieldStruck changes as soon as the
 * blow lands, HasShield only after the stagger. On death the routine is stopped, the shield is
 * detached from the body, and the ghost dissolves.
 */
#include "game/ai/bosses/GhostSoldiers.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/fx/VisualComponents.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

namespace {

constexpr float kCrumble = 0.7f;
constexpr float kCrumbleSeconds = 5;
constexpr float kCrumbleDelay = 0.2f;

}  // namespace

REGISTER_AI(GhostSoldiers);

void GhostSoldiers::Construct() {
    HumanAttacker::Construct();
    HasShield = AiInfo->isMeleeAttacker;
}

void GhostSoldiers::OnViewObjectLoaded(const Ref<AITransform>& model) {
    HumanAttacker::OnViewObjectLoaded(model);
    if (!aiView) return;
    const Ref<Entity> smoke = view()->FindDescendant("YB_DieSmoke");
    particle = smoke ? smoke->Get<ParticleSystem>() : nullptr;
    if (AiInfo->isBeSummoner) {
        if (const Ref<ParticleSystem> show = particle.Lock()) {
            // Particles left from an earlier play are cleared, so the smoke starts afresh.
            show->Clear();
            show->Play();
        }
        AudioController::Instance().PlayOneShot(AudioName::Ghost_Show);
    }
    if (const Ref<Entity> chest = aiView->ChestPoint.Lock()) {
        // Shield and burst are looked up under the chest by path and held weakly; a model without
        // them leaves the handles empty, and the later steps skip them.
        shield = chest->Find("gong/dghost_dun");
        if (shield) shieldEff = chest->Find("gong/Exp_YBdun");
    }
}

void GhostSoldiers::GuardAgainst(Hit& hit) {
    // Hits on other parts pass through untouched, shield or no shield.
    if (hit.material != HitMaterial::Armor) return;
    // No shot at his armour is foreseen to kill, also once the shield has broken and lets arrows through.
    if (hit.priced) return hit.Stop();
    // Later hits on the armour are not stopped, but they still send the two events below.
    const bool breaks = !shieldStruck;
    if (breaks) hit.Stop();
    hit.Then({this, [this, breaks, part = hit.part, attacker = hit.attackObject] {
                  Events::Event_AiHurt.Dispatch(part, this);
                  Events::Event_AiBeHurt.Dispatch(part, this, attacker);
                  // Two arrows can both be judged before either lands, and both then count as
                  // breaking. The flag is tested again here, so only the first starts the routine.
                  if (!breaks || shieldStruck) return;
                  shieldStruck = true;
                  routine = StartRoutine(OnShieldBroken());
              }});
}

void GhostSoldiers::AnnounceHurt(Hit& hit) {
    HumanAttacker::AnnounceHurt(hit);
    preHP = hp;
}

Routine GhostSoldiers::OnShieldBroken() {
    if (!CanAct()) co_return;
    AiCtrl->BehavCtrl->PauseBehavior();
    AiCtrl->MoveCtrl->PauseMove();
    const float stagger = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "ghost_hit");
    if (const Ref<Entity> carried = shield.Lock()) carried->SetActive(false);
    if (const Ref<Entity> burst = shieldEff.Lock()) {
        // The burst is taken off the soldier, so it does not move or vanish with him.
        burst->SetParent(Battlefield::ActorRoot());
        burst->SetActive(true);
        Battlefield::AddDropProp(burst);
    }
    AudioController::Instance().PlayOneShot(AudioName::Ghost_ShieldBroken);
    co_await RealSeconds(stagger);
    // He may have become unable to act during the stagger; then he keeps his pause, and HasShield
    // stays as it was.
    if (!CanAct()) co_return;
    HasShield = false;
    AiCtrl->MoveCtrl->ResumeMove();
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "ghost_walkwudun");
    // Without the shield he moves at his running speed, set before the behaviour tree goes on.
    AiCtrl->MoveCtrl->SetSpeed(AiInfo->runSpeed);
    AiCtrl->BehavCtrl->ContinueBehavior();
}

void GhostSoldiers::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    HumanAttacker::BeDead(hitPartcal, attacker, velocity);
    // Stops a stagger still in progress, which would otherwise set a dead soldier walking again.
    routine.Stop();
    HideWeapon();
    if (aiView) view()->DestroyAfter(kBodyLasts);
    // HideWeapon has moved the shield out of the body, so it needs a timer of its own to go at the
    // same moment.
    if (const Ref<Entity> dropped = shield.Lock()) dropped->DestroyAfter(kBodyLasts);
}

/// The weapon goes, and the shield falls to the ground.
void GhostSoldiers::HideWeapon() {
    if (!aiView) return;
    if (const Ref<Entity> hand = aiView->WeaponPoint.Lock(); hand && !hand->Children().IsEmpty()) {
        hand->Children().First()->SetActive(false);
    }
    const Ref<Entity> dropped = shield.Lock();
    if (!dropped) return;
    // The shield hangs from the chest, so it is put at the left hand before it is let go. One
    // broken earlier is moved too, but nothing here makes it visible again.
    if (const Ref<Entity> hand = aiView->LeftHandPoint.Lock()) dropped->SetPosition(hand->Position());
    dropped->SetParent(Battlefield::ActorRoot());
    if (const Ref<Rigidbody> body = dropped->Get<Rigidbody>()) {
        body->useGravity = true;
        // Physics takes over from the animation: no longer kinematic, with gravity and without
        // locks.
        body->SetKinematic(false);
        body->SetLocks(Locks::None);
    }
    if (const Ref<SphereCollider> round = dropped->Get<SphereCollider>()) round->SetEnabled(false);
    // The box replaces the sphere, so the shield comes to rest on its flat shape and does not
    // roll.
    if (const Ref<BoxCollider> flat = dropped->Get<BoxCollider>()) flat->SetEnabled(true);
}

void GhostSoldiers::OnBeforeDie() {
    HumanAttacker::OnBeforeDie();
    // What follows works on the view; CrumbleGhost reads the body without testing it for null.
    if (!aiView) return;
    if (const Ref<Entity> vanish = view()->FindDescendant("YB_DieXiaoSan")) vanish->SetActive(true);
    aiView->HideObj();
    CrumbleGhost(view(), kCrumbleDelay);
}

void CrumbleGhost(const Ref<Entity>& body, float delay) {
    for (const Ref<DissolveEff>& part : body->GetAllInChildren<DissolveEff>()) {
        // With the delay of 0.2 s passed from OnBeforeDie, the parts finish dissolving 5.2 s after
        // the call.
        part->Dissolve(kCrumble, kCrumbleSeconds, delay);
    }
    // Arrows below the body go back at once, so they do not hang in the air while it fades.
    for (const Ref<ArrowBase>& arrow : body->GetAllInChildren<ArrowBase>()) Stage::ReturnArrow(arrow);
}

void GhostSoldiers::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Hit_Mummy, point, euler);
}

void GhostSoldiers::Dispose() {
    HumanAttacker::Dispose();
    // Back to the value that Construct gave, undoing the change made when the shield broke.
    HasShield = AiInfo->isMeleeAttacker;
    routine.Stop();
}

}  // namespace game
