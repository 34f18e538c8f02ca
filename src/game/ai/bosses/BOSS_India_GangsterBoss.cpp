/*
 * Runs a boss fight as a chain of throw routines: each loads a prop, winds up, sends it at the
 * player and deals damage at the end unless it is cut short. A broken prop or a blast stops the
 * running throw; the first starts a new one at once, the second only after a stun timer. At one
 * hit point the two-hand throw takes over. The routine handles, the stun timer and the weak
 * reference to the latest prop are shared by these steps, and both OnBeforeDie and Dispose stop
 * the routines.
 */
#include "game/ai/bosses/BOSS_India_GangsterBoss.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/BossSceneParts.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/level/Stage.h"
#include "game/level/props/Tips.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

namespace {

constexpr float kPropRise = 1.8f;
constexpr float kLoad = 3;
constexpr float kWindUp = 0.3f;
constexpr float kOneHandFlight = 0.7f;
constexpr float kBoatFlight = 1;
constexpr float kBoatHover = 6;
constexpr char kIdle[] = "BOSS_India_GangsterBoss_daiji";

/// A point of his row, or his own place when the layout gives too few.
Vec3 PointOf(const List<Ref<AIPointInfo>>& points, int index, Vec3 otherwise) {
    return index < points.Count() ? points[index]->pos : otherwise;
}

}  // namespace

REGISTER_AI(BOSS_India_GangsterBoss);

void BOSS_India_GangsterBoss::Construct() {
    AIBase::Construct();
    hp = preHP = MaxHp = kHitPoints;
    // The event does not say who broke what, so a prop broken elsewhere, or a mech's explosion,
    // also restarts his throw.
    Events::Event_PropsBroken.Register({this, &BOSS_India_GangsterBoss::OnPropBroken});
    StartRoutine(InitUIBar());
}

Routine BOSS_India_GangsterBoss::InitUIBar() {
    // ShowBossBar is asked again until it returns true. Death ends the wait too, and bossHP then
    // stays false.
    co_await Until([this] { return isDead || BattleScreens().ShowBossBar(this); });
    bossHP = !isDead;
}

void BOSS_India_GangsterBoss::UnFreeze() {
    AIBase::UnFreeze();
    if (bossHP) BattleScreens().ShowBossBar(this);
}

void BOSS_India_GangsterBoss::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AIBase::OnViewObjectLoaded(model);
    if (!aiView) return;
    bossBricks = view()->GetInChildren<BossBricks>();
    RandomAttack();
}

// The drawn hand is left alone if its throw is still running, and the other is not tried in its
// place. OnPropBroken and Stun therefore stop the routines first.
void BOSS_India_GangsterBoss::RandomAttack() {
    if (Random::Range(0, 2) == 1) {
        if (!rightAttRoutine.IsRunning()) rightAttRoutine = StartRoutine(RightAttack());
    } else if (!leftAttRoutine.IsRunning()) {
        leftAttRoutine = StartRoutine(LeftAttack());
    }
}

void BOSS_India_GangsterBoss::OnPropBroken() {
    StopAttRoutines();
    if (!isDead) RandomAttack();
}

void BOSS_India_GangsterBoss::TwoHandAtt() {
    // From now on a broken prop starts no throw.
    Events::Event_PropsBroken.Unregister({this, &BOSS_India_GangsterBoss::OnPropBroken});
    if (!towHandAttRoutine.IsRunning()) towHandAttRoutine = StartRoutine(TwoHandAttack());
}

void BOSS_India_GangsterBoss::StopAttRoutines() {
    for (RoutineHandle* throwing : {&leftAttRoutine, &rightAttRoutine, &towHandAttRoutine}) {
        throwing->Stop();
        *throwing = {};
    }
}

// Nothing is random here: isYoutong false gives the drum, true the pot, and the flag flips on each
// call. A throw that is cut short has already used its turn.
std::string BOSS_India_GangsterBoss::GetRandomPropPath() {
    const std::string path = isYoutong ? kPot : kDrum;
    isYoutong = !isYoutong;
    return path;
}

void BOSS_India_GangsterBoss::GuardAgainst(Hit& hit) {
    const Ref<ArrowBase> arrow = hit.attackObject.As<ArrowBase>();
    // Whatever is not an arrow passes on unblocked, a blast among them.
    if (!arrow) return;
    hit.isBlocked = true;
    hit.Stop();
    // This part runs later, so it keeps its own copy of the hit info and holds on to the arrow.
    // The brick is placed forward of the struck point, on the side he faces.
    hit.Then({this, [this, arrow, info = hit.hitInfo] {
                  Stage::ReturnArrow(arrow);
                  if (info.collider && aiView) {
                      if (const Ref<BossBricks> bricks = bossBricks.Lock())
                          bricks->Block(info.point + view()->Forward());
                  }
              }});
}

void BOSS_India_GangsterBoss::AnnounceHurt(Hit& hit) {
    AIBase::AnnounceHurt(hit);
    Events::Event_BossHurt.Dispatch(hit.part, this, hit.attackObject, hp);
    // hp is what the hit has left him. At zero no stun starts, so no timer is left waiting to
    // begin another throw.
    if (hp > 0) Stun(hit.velocity);
}

/// Every blast stuns him; then he throws again, with both hands at his last hit point.
void BOSS_India_GangsterBoss::Stun(Vec3 velocity) {
    StopAttRoutines();
    // Taken now and carried into the timer: a drop from 3 to 2 leads to RandomAttack, one from 2
    // to 1 to TwoHandAtt.
    const bool lastPoint = hp == 1;
    const float reel =
        HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, velocity.x > 0 ? "BOSS_India_GangsterBoss_youxuanyun"
                                                                                : "BOSS_India_GangsterBoss_zuoxuanyun")
                   : 0;
    // A second blast during the stun replaces the timer, or the old one would start a throw in the
    // middle of the new reel.
    if (disposable) disposable->Dispose();
    disposable = New<Timer>(reel);
    disposable->OnComplete += {this, [this, lastPoint] {
                                   disposable = nullptr;
                                   if (isDead) return;
                                   if (lastPoint) {
                                       TwoHandAtt();
                                   } else {
                                       RandomAttack();
                                   }
                               }};
    disposable->Start();
}

Routine BOSS_India_GangsterBoss::LeftAttack() {
    const AIInfo& info = *AiInfo;
    return OneHandAttack({PointOf(info.patrolPoints, 1, info.createPoint),
                          PointOf(info.attackPoints, 1, info.createPoint), "BOSS_India_GangsterBoss_zuoshouxuli",
                          "BOSS_India_GangsterBoss_zuoshougongji"});
}

Routine BOSS_India_GangsterBoss::RightAttack() {
    const AIInfo& info = *AiInfo;
    return OneHandAttack({PointOf(info.retreatPoints, 0, info.createPoint),
                          PointOf(info.attackPoints, 0, info.createPoint), "BOSS_India_GangsterBoss_youshouxuli",
                          "BOSS_India_GangsterBoss_youshougongji"});
}

Vec3 BOSS_India_GangsterBoss::AbovePlayer() const {
    const Ref<Entity> player = Stage::PlayerView();
    return (player ? player->Position() : Vec3(0)) + kUp * kPropRise;
}

// Hand comes by value because the routine lives on after LeftAttack or RightAttack has returned.
// The damage falls 3 + charge + 0.3 + 0.7 seconds after the start, so at 5 seconds for a charge of
// 1. CanAct and the prop are tested again after each wait, as either may change in between; a
// failed test ends the throw before the player is hurt.
Routine BOSS_India_GangsterBoss::OneHandAttack(Hand hand) {
    if (!CanAct()) co_return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, kIdle);
    const Ref<Entity> prop = Instantiate(Assets::Load<Entity>(GetRandomPropPath()));
    Battlefield::AddDropProp(prop);
    attObj = prop;
    prop->SetPosition(hand.spawn);
    const Ref<BrokenTipObject> tip = prop->GetInChildren<BrokenTipObject>(Hidden::Include);
    if (tip) tip->SetEnabled(false);
    co_await Seconds(kLoad);
    if (!CanAct() || !prop) co_return;

    const float charge = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, hand.charge);
    prop->TweenPosition(hand.grip, charge);
    co_await Seconds(0.5f * charge);
    if (!CanAct() || !prop) co_return;
    // The tip is on for the second half of the charge, the wind-up and the flight: 0.5 + 0.3 + 0.7
    // = 1.5 seconds for a charge of 1.
    if (tip) tip->SetEnabled(true);
    co_await Seconds(0.5f * charge);
    if (!CanAct() || !prop) co_return;

    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, hand.thrown);
    co_await Seconds(kWindUp);
    if (!CanAct() || !prop) co_return;
    // The target is read once, at the release. The prop does not follow the player, and the damage
    // at the end does not depend on where the player then stands.
    prop->TweenPosition(AbovePlayer(), kOneHandFlight).SetEase(Ease::Linear);
    co_await Seconds(kOneHandFlight);
    if (!CanAct() || !prop) co_return;
    prop->SetActive(false);
    Stage::HurtPlayer(kThrowDamage);
}

void BOSS_India_GangsterBoss::ShowTips(bool shown) const {
    const Ref<Entity> boat = attObj.Lock();
    if (!boat) return;
    // Hidden tips must be included, or those switched off by an earlier ShowTips(false) would not
    // be found again.
    for (const Ref<BrokenTipObject>& tip : boat->GetAllInChildren<BrokenTipObject>(Hidden::Include)) {
        tip->entity->SetActive(shown);
    }
}

Routine BOSS_India_GangsterBoss::TwoHandAttack() {
    if (!CanAct()) co_return;
    const AIInfo& info = *AiInfo;
    const Vec3 launch = PointOf(info.retreatPoints, 3, info.createPoint);
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, kIdle);
    const Ref<Entity> boat = Instantiate(Assets::Load<Entity>(kBoat));
    Battlefield::AddDropProp(boat);
    attObj = boat;
    ShowTips(false);
    boat->SetPosition(launch);
    boat->SetRotation(Vec3(0, 90, 0));
    co_await Seconds(kLoad);
    if (!CanAct() || !boat) co_return;

    const float charge = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "BOSS_India_GangsterBoss_shuangshouxuli");
    boat->TweenAlong({launch, PointOf(info.retreatPoints, 2, launch), PointOf(info.attackPoints, 2, launch)}, charge);
    co_await Seconds(charge);
    if (!CanAct() || !boat) co_return;

    ShowTips(true);
    // The bobbing has no end of its own, so it is killed before the last flight; otherwise two
    // tweens would move the boat at once. From a height of 4 it sinks to 3 in one second and rises
    // again in the next.
    boat->TweenLocalPosition(Axis::Y, boat->Position().y - 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    co_await Seconds(kBoatHover);
    if (!CanAct() || !boat) co_return;

    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "BOSS_India_GangsterBoss_shuangshougongji");
    co_await Seconds(kWindUp);
    if (!CanAct() || !boat) co_return;
    ShowTips(false);
    boat->KillTweens();
    boat->TweenPosition(AbovePlayer(), kBoatFlight).SetEase(Ease::Linear);
    co_await Seconds(kBoatFlight);
    if (!CanAct() || !boat) co_return;
    boat->SetActive(false);
    Stage::HurtPlayer(kThrowDamage);
}

void BOSS_India_GangsterBoss::OnBeforeDie() {
    AIBase::OnBeforeDie();
    StopAttRoutines();
    if (const Ref<BossBricks> bricks = bossBricks.Lock()) bricks->Drop();
}

void BOSS_India_GangsterBoss::Dispose() {
    AIBase::Dispose();
    if (disposable) std::exchange(disposable, nullptr)->Dispose();
    Events::Event_PropsBroken.Unregister({this, &BOSS_India_GangsterBoss::OnPropBroken});
    StopAttRoutines();
    // Stopping a routine does not stop the tween it started, so a prop still in the air is halted
    // here.
    if (const Ref<Entity> prop = attObj.Lock()) prop->KillTweens();
}

}  // namespace game
