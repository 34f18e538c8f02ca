/*
 * Drives two bosses whose shields are counts of hits, not pools of damage. War_Machine's
 * `GuardAgainst` sorts each hit: while `hide` is set it is blocked and uncounted; otherwise it
 * reaches `AfterHit`, by the guard's follow-up if he was shielded or by `AnnounceHurt` if it
 * wounds him. `AfterHit` reads hit points, shield and stage together to choose the next move, and
 * `Exposed` or `EnterSecondStage` refills the shield. Boss_Nurman's shield only runs down, and a
 * single routine plays his block. The waiting steps test `CanAct` again when they resume, because
 * he may have died meanwhile.
 */
#include "game/ai/bosses/War_Machine.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

namespace {

constexpr char kHide[] = "Boss4_YWD";
// The two shares split the hiding clip around the throw and must add up to 1 for the smoke to rise
// as the clip ends. With a clip of 2 seconds the grenade leaves at 1.4 and the smoke comes up at
// 2.
constexpr float kThrowShare = 0.7f;
constexpr float kSmokeShare = 0.3f;

/// Turns `body` round to `point`, upright.
void Face(const Ref<Entity>& body, Vec3 point) {
    // Taking the body's own height keeps the turn level. A point at the body's own place gives no
    // direction, so it is left facing as it was.
    point.y = body->Position().y;
    if (Length(point - body->Position()) > 0.001f) body->LookAt(point);
}

void Show(const Weak<Entity>& piece, bool shown) {
    if (const Ref<Entity> each = piece.Lock()) each->SetActive(shown);
}

}  // namespace

REGISTER_AI(War_Machine);
REGISTER_AI(Boss_Nurman);

// The war machine

void War_Machine::Construct() {
    AIBoss::Construct();
    // Both start at 2, so the first counted hit leaves 1 and the second leaves 0, the two values
    // that `AfterHit` tests for.
    maxShield = currentShield = kShield;
    state = 1;
}

void War_Machine::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AIBoss::OnViewObjectLoaded(model);
    if (!aiView) return;
    if (const Ref<Entity> hand = aiView->RightHandPoint.Lock()) rifle = hand->FindDescendant("AI_M16");
    // Read once, before he has walked anywhere; every later `ReturnSmoke` leads back to this
    // point.
    smokePos = view()->Position();
    smoke = view()->FindDescendant("Yanwu_loop");
    smokeEnd = view()->FindDescendant("Yanwu_off");
    // Both clouds leave his model for the actor root, so they stay in place while he walks about.
    // That also means they must be removed by hand in `OnBeforeDie`.
    for (const Weak<Entity>& cloud : {smoke, smokeEnd}) {
        if (const Ref<Entity> each = cloud.Lock()) {
            each->SetParent(Battlefield::ActorRoot());
            each->SetPosition(kSmokePlace);
            Battlefield::AddDropProp(each);
        }
    }
    showSmoke();
}

void War_Machine::showSmoke() {
    // A model without the cloud changes nothing here, `hide` included, so he then starts the fight
    // open to hits.
    if (!smoke) return;
    Show(smoke, true);
    Show(smokeEnd, false);
    hide = true;
}

void War_Machine::SmokeEnd() {
    if (!smoke) return;
    Show(smoke, false);
    Show(smokeEnd, true);
    hide = false;
}

void War_Machine::GuardAgainst(Hit& hit) {
    // This branch skips both the base guard and `AfterHit`, so arrows shot into the smoke never
    // wear the shield down.
    if (hide) {
        hit.isBlocked = true;
        hit.Stop();
        hit.Then({this, [] { Events::Event_ArrowBeBlocked.Dispatch("scoreType_31"); }});
        return;
    }
    // Read before the base guard runs and captured by value, so the follow-up goes by the shield
    // as it stood when the arrow struck.
    const bool shielded = HasShield();
    AIBoss::GuardAgainst(hit);
    hit.Then({this, [this, shielded] {
                  AudioController::Instance().PlayOneShot(AudioName::Hit_metal, AudioType::Effect);
                  // A hit that the shield takes is over here; one that passes counts once it has hurt him.
                  if (shielded) AfterHit();
              }});
}

void War_Machine::AnnounceHurt(Hit& hit) {
    AIBoss::AnnounceHurt(hit);
    AfterHit();
}

/// The shield counts every hit down, even past none; what he does next follows from what is left.
void War_Machine::AfterHit() {
    currentShield -= 1;
    Events::Event_ShieldValueChange.Dispatch(this, currentShield);
    // With 2 hit points the count after the hit decides: from 2 to 1 he walks back and fights on,
    // from 1 to 0 he walks back and then stands bare. A hit in the bare moment takes it to -1,
    // which matches neither case.
    if (hp == 2 && currentShield == 1) {
        ReturnSmoke({this, [this] {
                         if (!CanAct()) return;
                         AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_War_Machine_FirstStage);
                         routine.Stop();
                     }});
    } else if (hp == 2 && currentShield == 0) {
        // The cloud goes out at once, but `ReturnSmoke` sets `hide` again straight away. Arrows
        // are therefore turned away during the walk, until `Exposed` clears the flag.
        SmokeEnd();
        ReturnSmoke({this, [this] {
                         if (CanAct()) routine = StartRoutine(Exposed(BehaviorName::Model_War_Machine_FirstStage));
                     }});
    } else if (hp == 1 && state == 1) {
        // Tested before the shield counts of the second stage, so the wound that leaves 1 hit
        // point changes the stage whatever the shield says. Once `state` is 2 this case cannot
        // come again.
        EnterSecondStage();
    } else if (hp == 1 && currentShield == 1 && state == 2) {
        ReturnSmoke({this, [this] {
                         if (CanAct()) AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_WarMachine_SecondStageAttack2);
                     }});
    } else if (hp == 1 && currentShield == 0 && state == 2) {
        SmokeEnd();
        ReturnSmoke({this, [this] {
                         if (CanAct()) {
                             routine = StartRoutine(Exposed(BehaviorName::Model_WarMachine_SecondStageAttack1));
                         }
                     }});
    }
}

void War_Machine::EnterSecondStage() {
    // Leaving here keeps `state` at 1, so a later hit may still try the change.
    if (!CanAct()) return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, kHide);
    showSmoke();
    ShowHandPoint(false);
    if (const Ref<Entity> gun = rifle.Lock()) {
        gun->SetLocalRotation(Quat(1, 0, 0, 0));
        gun->SetActive(true);
    }
    currentShield = kShield;
    Events::Event_ShieldRelease.Dispatch(this, kShield);
    AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_WarMachine_SecondStageAttack1);
    // The wound usually lands while `Exposed` waits, with the hand hidden. Stopping the routine
    // skips its last step, which shows the hand, so that is done here; left running, it would
    // later refill the shield and switch the tree a second time.
    if (routine.IsRunning()) {
        ShowHandPoint(true);
        routine.Stop();
    }
    state = 2;
}

void War_Machine::ShowHandPoint(bool shown) const {
    if (const Ref<Entity> hand = aiView ? aiView->RightHandPoint.Lock() : nullptr) hand->SetActive(shown);
}

void War_Machine::ReturnSmoke(Completion<> onMoveEnd) {
    // Set before the early return and before the walk, so that no arrow counts on the way back.
    hide = true;
    if (!CanAct()) return;
    AiCtrl->BehavCtrl->StopBehavior();
    AiCtrl->MoveCtrl->StopMove();
    const Ref<Entity> body = view();
    Face(body, smokePos);
    // The walk lasts exactly as long as the clip, whatever the distance, so he moves faster from
    // farther away.
    const float walk = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Boss3_Q_QF");
    body->TweenPosition(smokePos, walk).OnComplete({this, [this, onMoveEnd] {
                                                        if (!CanAct()) return;
                                                        const Ref<IBiology> target = Target();
                                                        if (const Ref<Entity> seen =
                                                                target ? target->view() : nullptr) {
                                                            Face(view(), seen->Position());
                                                        }
                                                        // Reached only if he can still act on arrival;
                                                        // otherwise the caller's next step is dropped. A
                                                        // missing target costs only the turn.
                                                        onMoveEnd();
                                                    }});
}

Routine War_Machine::Exposed(BehaviorName nextBehavior) {
    if (!CanAct()) co_return;
    ShowHandPoint(false);
    hide = false;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "war_machine_idle");
    // The length of the bare moment comes as text from his idle record and is parsed here.
    co_await Seconds(Util::ToFloat(AiInfo->idleAnim.param3));
    if (!CanAct()) co_return;

    // Cover returns as the clip begins, before any smoke is seen, so the bare moment ends with the
    // wait above.
    hide = true;
    const float hiding = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, kHide);
    co_await Seconds(kThrowShare * hiding);
    if (!CanAct()) co_return;
    TrowSmokeGrenade();
    co_await Seconds(kSmokeShare * hiding);
    if (!CanAct()) co_return;

    showSmoke();
    Show(sg, false);
    // Refilled from 0 to 2 before the tree changes, so the next round starts with a full count.
    currentShield = kShield;
    Events::Event_ShieldRelease.Dispatch(this, kShield);
    AiCtrl->BehavCtrl->SwitchBT(nextBehavior);
    ShowHandPoint(true);
}

void War_Machine::TrowSmokeGrenade() {
    const Ref<Entity> hand = aiView ? aiView->LeftHandPoint.Lock() : nullptr;
    if (!hand) return;
    // The copy is kept and only hidden after each throw, so later throws reuse it. Without a hand
    // or a model to copy there is no grenade, and `Exposed` goes on to raise the smoke all the
    // same.
    if (!sg) {
        const Ref<Entity> model = hand->FindDescendant("SmokeGrenade");
        if (!model) return;
        sg = Instantiate(model);
        Battlefield::AddDropProp(sg.Lock());
    }
    const Ref<Entity> grenade = sg.Lock();
    grenade->SetPosition(hand->Position());
    grenade->SetParent(Battlefield::ActorRoot());
    grenade->SetActive(true);
    if (const Ref<Rigidbody> body = grenade->Get<Rigidbody>()) {
        // From here physics moves the grenade instead of the hand.
        body->useGravity = true;
        body->SetKinematic(false);
    }
    if (const Ref<CapsuleCollider> shape = grenade->Get<CapsuleCollider>()) shape->SetEnabled(true);
}

void War_Machine::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Hit_Glow, point, euler);
}

void War_Machine::OnBeforeDie() {
    AIBoss::OnBeforeDie();
    // Stopped first, so that no waiting `Exposed` can raise smoke or refill the shield for a dead
    // man.
    routine.Stop();
    Show(rifle, false);
    for (const Weak<Entity>& cloud : {smoke, smokeEnd}) {
        if (const Ref<Entity> each = cloud.Lock()) each->Destroy();
    }
}

// The shield pirate

void Boss_Nurman::Construct() {
    AIBoss::Construct();
    maxShield = currentShield = kShield;
}

void Boss_Nurman::GuardAgainst(Hit& hit) {
    // With the shield gone even the base guard is skipped, and the hit runs its usual course.
    if (!HasShield()) return;
    AIBoss::GuardAgainst(hit);
    hit.Then({this, [this, part = hit.part, attacker = hit.attackObject] {
                  // The count is passed before it is lowered below, so the first hit plays as 3. A
                  // hit during a running block starts no second one but still counts: two quick
                  // hits take the shield from 3 to 1 with only the first flash.
                  if (!routine.IsRunning()) routine = StartRoutine(OnHit(currentShield));
                  // The shield flings the arrow off: it sticks in nothing.
                  if (const Ref<ArrowBase> arrow = attacker.As<ArrowBase>()) Stage::ReturnArrow(arrow);
                  Events::Event_AiHurt.Dispatch(part, this);
                  Events::Event_AiBeHurt.Dispatch(part, this, attacker);
                  currentShield -= 1;
                  Events::Event_ShieldValueChange.Dispatch(this, currentShield);
              }});
}

Routine Boss_Nurman::OnHit(float shieldBefore) {
    if (!CanAct()) co_return;
    const float block = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "BOSS_hai_dao_hudun");
    const char* flash = shieldBefore == 3   ? "haidao_dun_lan"
                        : shieldBefore == 2 ? "haidao_dun_huang"
                        : shieldBefore == 1 ? "haidao_dun_hong"
                                            : nullptr;
    // Any count but 3, 2 or 1 has no flash and no sound, yet the block clip and the pause still
    // follow.
    if (flash) {
        PlayAudio();
        if (const Ref<Entity> shown = view()->FindDescendant(flash)) shown->SetActive(true);
    }
    AiCtrl->BehavCtrl->PauseBehavior();
    AiCtrl->MoveCtrl->PauseMove();
    // Tree and movement stand still for the length of the block clip, then both resume before the
    // walk clip replaces it.
    co_await Seconds(block);
    if (!CanAct()) co_return;
    AiCtrl->MoveCtrl->ResumeMove();
    AiCtrl->BehavCtrl->ContinueBehavior();
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "BOSS_hai_dao_walk");
}

void Boss_Nurman::PlayAudio() { AudioController::Instance().PlayOneShot(AudioName::haidaotoutoudun); }

float Boss_Nurman::PlayDieAnim(HitMaterial part) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "BOSS_hai_dao_siwang") : 0;
}

void Boss_Nurman::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    // No blood shows while at least one shield hit is left.
    if (currentShield <= 0) AIBoss::PlayHurtBloodEffect(point, euler);
}

void Boss_Nurman::OnBeforeDie() {
    AIBoss::OnBeforeDie();
    routine.Stop();
}

void Boss_Nurman::Dispose() {
    AIBoss::Dispose();
    routine.Stop();
}

}  // namespace game
