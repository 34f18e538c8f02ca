/*
 * Runs a boss fight in three waves. WakeUp sends a ball to each suit of armour, Hide turns him
 * into a swarm, WatchForArmour waits until a suit is near the player, and Command lands him, open
 * to one hit. That hit closes him again, fells the suits and schedules the next wave. Timers,
 * tweens and one watcher routine carry control from step to step, and Stop ends them together. The
 * shared index counts landings and decides the landing point, the height of the balls and whether
 * souls fly back.
 */
#include "game/ai/bosses/BOSS_Vampire.h"

#include "engine/physics/Ragdoll.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Animals.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/hit/Hit.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"

namespace game {

namespace {

constexpr float kHideAfter = 1.333f;
constexpr float kBallFlight = 5;
constexpr float kBallRise = 1.5f;
constexpr float kHighBallRise = 4.5f;
constexpr float kSoulFlight = 0.4f;
constexpr float kNextWave = 1.3f;
constexpr float kSwarmFlight = 2;
constexpr float kSwarmHeight = 3;
constexpr Vec3 kBallRest{0, 2, 0};
constexpr Vec3 kBallEntry{0, 3, -6};
constexpr float kBallEntrySeconds = 1;
constexpr float kBallLoopSeconds = 6;

}  // namespace

REGISTER_AI(BOSS_Vampire);
REGISTER_CLASS(VampireBall);

void BOSS_Vampire::Construct() {
    HumanAttacker::Construct();
    hp = preHP = MaxHp = kHitPoints;
    index = 0;
    invincible = true;
    dis = AiInfo->stopDistance;
    StartRoutine(InitUIBar());
}

Routine BOSS_Vampire::InitUIBar() {
    co_await Until([this] { return isDead || BattleScreens().ShowBossBar(this); });
    bossHP = !isDead;
}

void BOSS_Vampire::OnViewObjectLoaded(const Ref<AITransform>& model) {
    HumanAttacker::OnViewObjectLoaded(model);
    // Kept because the aim point moves to the swarm while he is hidden and has to be put back
    // afterwards.
    if (aiView) headPoint = aiView->HeadPoint;
    isStart = false;
}

/// The fight begins when the battle first lets him move.
void BOSS_Vampire::UnFreeze() {
    HumanAttacker::UnFreeze();
    if (bossHP) BattleScreens().ShowBossBar(this);
    if (isStart) return;
    isStart = true;
    WakeUp(kWaves[0]);
}

void BOSS_Vampire::ShowBody(bool shown) const {
    ShowMark(kPresent, shown);
    if (const Ref<Ragdoll> body = aiView ? aiView->Puppet.Lock() : nullptr) body->entity->SetActive(shown);
}

// Calls back after the delay, provided he can still act. The timer leaves observable before the
// callback, which may add a new one, as Hide does. Timers still in the list are disposed of by
// Stop.
void BOSS_Vampire::After(float seconds, Callback<> then) {
    const Ref<Timer> timer = New<Timer>(seconds);
    timer->OnComplete += {this, [this, then, timer] {
                              observable.Remove(timer);
                              if (CanAct()) then();
                          }};
    observable.Add(timer);
    timer->Start();
}

// Takes a ball from the pool, dropping entries whose ball is gone, and clones the model only when
// none is left; the result is null without a model. The caller has to put the ball back into balls
// after its flight, or it is not used again.
Ref<Entity> BOSS_Vampire::TakeBall() {
    while (!balls.IsEmpty()) {
        const Ref<Entity> ball = balls.First().Lock();
        balls.RemoveAt(0);
        if (ball) return ball;
    }
    const Ref<Entity> model = Mark(kBall);
    if (!model) return nullptr;
    const Ref<Entity> ball = Instantiate(model);
    ball->SetParent(Battlefield::ActorRoot());
    Battlefield::AddDropProp(ball);
    return ball;
}

void BOSS_Vampire::WakeUp(const List<int>& ids) {
    if (!CanAct()) return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "C11_BOSS_vampire_xianshenzhaohuan");
    for (const int uid : ids) {
        // A layout without that suit leaves the wave a suit short.
        if (const Ref<AIBase> armour = Battlefield::ActorWithUID(uid)) WakeUpArmour(armour);
    }
}

void BOSS_Vampire::WakeUpArmour(const Ref<AIBase>& ai) {
    const Ref<Entity> ball = TakeBall();
    // Listed before the ball is tested, so the suit counts for isInDistance and SoulsHome even if
    // no ball can fly to it.
    aiList.Add(ai);
    // Scheduled once per suit: with two suits, two timers run for 1.333 seconds, and the second
    // finds isHide set and does nothing.
    After(kHideAfter, {this, &BOSS_Vampire::Hide});
    if (!ball || !ai->view()) return;
    ball->SetActive(true);
    ball->SetPosition(aiView->ChestPoint->Position());
    // index is 2 after two landings, so the balls of the third wave stop 4.5 units up instead of
    // 1.5.
    const Vec3 above = ai->view()->Position() + kUp * (index == 2 ? kHighBallRise : kBallRise);
    Tweens.Add(ball->TweenPosition(above, kBallFlight)
                   .OnComplete({this, [this, ball, armour = Weak<AIBase>(ai)] {
                                    ball->SetActive(false);
                                    // The ball returns to the pool even when the suit has died
                                    // during the five seconds of flight.
                                    balls.Add(ball);
                                    const Ref<AIBase> woken = armour.Lock();
                                    if (!woken || woken->isDead) return;
                                    if (const Ref<ArmourBig> big = woken.As<ArmourBig>()) {
                                        big->Active();
                                        AudioController::Instance().PlayOneShot(AudioName::BigArmourActive);
                                    } else if (const Ref<Armour> suit = woken.As<Armour>()) {
                                        suit->Active();
                                        AudioController::Instance().PlayOneShot(AudioName::ArmourActive);
                                    }
                                }}));
}

void BOSS_Vampire::Hide() {
    if (isHide || !CanAct()) return;
    isHide = true;
    GameDebug::Log("The vampire {} vanishes", AiInfo->UID);
    const float vanish = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "C11_BOSS_vampire_xiaoshi");
    After(vanish, {this, [this] {
                       // Whatever aims at his head aims at the swarm.
                       aiView->HeadPoint = Mark(kSwarm);
                       ShowBody(false);
                       Fly();
                   }});
}

void BOSS_Vampire::Fly() {
    ShowMark(kSwarm, true);
    watcher.Stop();
    watcher = StartRoutine(WatchForArmour());
}

Routine BOSS_Vampire::WatchForArmour() {
    // isInDistance is false without a player or with an empty aiList, and he then stays a swarm.
    // Losing the ability to act ends the wait without a landing.
    co_await Until([this] { return !CanAct() || isInDistance(); });
    if (CanAct()) Command();
}

bool BOSS_Vampire::isInDistance() const {
    const Ref<Entity> player = Stage::PlayerView();
    if (!player) return false;
    return aiList.Any([&](const Weak<AIBase>& armour) {
        return armour && armour->view() && Distance(armour->view()->Position(), player->Position()) <= dis;
    });
}

void BOSS_Vampire::Command() {
    const Ref<Entity> swarm = Mark(kSwarm);
    const List<Ref<AIPointInfo>>& points = AiInfo->attackPoints;
    const Vec3 landing = index < points.Count() ? points[index]->pos : view()->Position();
    if (!swarm) return;
    Tweens.Add(swarm->TweenPosition(landing + kUp * kSwarmHeight, kSwarmFlight)
                   .OnComplete({this, [this, landing] {
                                    if (!CanAct()) return;
                                    isHide = invincible = false;
                                    GameDebug::Log("The vampire {} stands at his point {}", AiInfo->UID, index);
                                    ShowMark(kSwarm, false);
                                    ShowMark(kBare, true);
                                    aiView->HeadPoint = headPoint;
                                    ShowBody(true);
                                    view()->SetPosition(landing);
                                    if (const Ref<Entity> player = Stage::PlayerView()) {
                                        Vec3 facing = player->Position();
                                        // Levelled to the landing height so that he turns without
                                        // tilting. A player right above or below the point leaves
                                        // no direction to look in, hence the distance test.
                                        facing.y = landing.y;
                                        if (Distance(facing, landing) > 0.001f) view()->LookAt(facing);
                                    }
                                    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "C11_BOSS_vampire_xianshenzhihui");
                                    // Raised only after the landing: the first one uses point 0
                                    // and leaves 1 for the next wave and point.
                                    ++index;
                                }}));
}

// An unsettled hit costs one point whatever its damage was; one already settled keeps its price.
void BOSS_Vampire::PriceByPart(Hit& hit) {
    if (hit.settled) return;
    hit.damage = 1;
    hit.settled = true;
}

void BOSS_Vampire::GuardAgainst(Hit& hit) {
    if (invincible) {
        hit.isBlocked = true;
        hit.Stop();
        hit.Then({this, [] { Events::Event_ArrowBeBlocked.Dispatch("scoreType_31"); }});
        return;
    }
    // One hit per landing: once it has landed he is closed again until Command next brings him
    // down.
    hit.Then({this, [this] {
                  invincible = true;
                  ShowMark(kBare, false);
              }});
}

void BOSS_Vampire::AnnounceHurt(Hit& hit) {
    HumanAttacker::AnnounceHurt(hit);
    Events::Event_BossHurt.Dispatch(hit.part, this, hit.attackObject, hp);
    SoulsHome();
    // The souls fly for 0.4 seconds, so after 1.3 seconds their balls are back in the pool for the
    // next wave.
    if (hp == 2) After(kNextWave, {this, [this] { WakeUp(kWaves[1]); }});
    if (hp == 1) After(kNextWave, {this, [this] { WakeUp(kWaves[2]); }});
}

/// The wave falls, and its souls fly back into him while waves remain.
void BOSS_Vampire::SoulsHome() {
    // aiList is emptied before the loop, so the next wave starts a list of its own and
    // isInDistance no longer sees the fallen suits.
    for (const Weak<AIBase>& each : std::exchange(aiList, {})) {
        const Ref<AIBase> armour = each.Lock();
        if (!armour || armour->isDead) continue;
        if (armour->HasCtrls()) armour->AiCtrl->MoveCtrl->StopMove();
        armour->BeDead();
        // After the third landing index is 3, so the last suits fall without sending a soul.
        if (index > 2 || !armour->aiView || !aiView) continue;
        const Ref<Entity> ball = TakeBall();
        if (!ball) continue;
        ball->SetActive(true);
        ball->SetPosition(armour->aiView->ChestPoint->Position());
        Tweens.Add(ball->TweenPosition(aiView->ChestPoint->Position(), kSoulFlight)
                       .SetEase(Ease::Linear)
                       .OnComplete({this, [this, ball] {
                                        ball->SetActive(false);
                                        balls.Add(ball);
                                    }}));
    }
}

void BOSS_Vampire::Stop() {
    // Each list is taken out before it is walked, so nothing that happens on the way can change
    // it, and a second call from Dispose finds it empty.
    for (const Ref<Timer>& timer : std::exchange(observable, {})) timer->Dispose();
    watcher.Stop();
    for (const Tween& tween : std::exchange(Tweens, {})) tween.Kill();
}

void BOSS_Vampire::OnBeforeDie() {
    HumanAttacker::OnBeforeDie();
    Stop();
}

void BOSS_Vampire::Dispose() {
    HumanAttacker::Dispose();
    Stop();
    // He may be disposed of as a swarm, with the aim point still on it.
    if (aiView && headPoint) aiView->HeadPoint = headPoint;
}

// The ball

const List<Vec3>& VampireBall::Path() {
    // The positions are read once and kept, so points moved later do not change the course. If no
    // point was found the list stays empty and the next call tries again.
    if (path.IsEmpty()) {
        for (const Weak<Entity>& point : transforms) {
            if (point) path.Add(point->Position());
        }
    }
    return path;
}

void VampireBall::OnEnable() {
    entity->SetLocalPosition(kBallRest);
    // A course needs two points; with fewer the ball stays at its resting place.
    if (Path().Count() < 2) return;
    mSequence = TweenSequence(this)
                    .Append(entity->TweenPosition(kBallEntry, kBallEntrySeconds))
                    .Append(entity->TweenAlong(Path(), kBallLoopSeconds, {.smooth = true})
                                .SetEase(Ease::Linear)
                                .SetLoops(Tween::kForever));
}

void VampireBall::OnDisable() {
    entity->SetLocalPosition(kBallRest);
    // The loop repeats for ever, so it has to be ended here.
    mSequence.Kill();
}

}  // namespace game
