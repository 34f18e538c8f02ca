/*
 * Fights in three phases, one per head, with `headNub` telling which is on. Every hit is reported
 * in `AnnounceHurt`; when the points run out it either has `NextHead` refill them and swap one
 * phase's routine for the next, or, at the last head, lets him die. The phases are coroutines that
 * test `CanAct` after their waits before acting again. The last one hands over to a tween and then
 * to a countdown, which run apart from it, so death and disposal stop those as well.
 */
#include "game/ai/bosses/BossAXiuLuo.h"

#include "engine/scene/Assets.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/fx/EnemyMissiles.h"
#include "game/level/props/Tips.h"
#include "game/player/Role.h"

namespace game {
namespace {

constexpr float kCallWindUp = 1.5f;
constexpr float kBeforeRecover = 0.5f;
constexpr float kBeforeBalls = 0.5f;
constexpr float kBeforeFlight = 1.5f;
constexpr float kCastWindUp = 1;
constexpr float kRightToLeft = 0.5f;
constexpr float kLeftToHead = 1.16f;
constexpr float kAfterVolley = 0.5f;
constexpr float kFlightWindUp = 1.6f;

}  // namespace

REGISTER_AI(BossAXiuLuo);

void BossAXiuLuo::Construct() {
    AISummonerBase::Construct();
    headNub = 3;
    maxHp = hp = preHP = currentHp = AiInfo->hp;
}

void BossAXiuLuo::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AISummonerBase::OnViewObjectLoaded(model);
    if (!model || !aiView) return;
    maxHp = hp = preHP = currentHp = AiInfo->hp;
    StartAttack();
    // The heads are looked for beneath the eye point, or in the whole view when there is none.
    const Ref<Entity> eyes = aiView->EyePoint ? aiView->EyePoint.Lock() : view();
    head1 = eyes->FindDescendant("BOSS_AXiuLuo_Tou01");
    head2 = eyes->FindDescendant("BOSS_AXiuLuo_Tou02");
    head3 = eyes->FindDescendant("BOSS_AXiuLuo_Tou03");
    Events::Event_NodeAnimator.Register({this, &BossAXiuLuo::OnGetEvent});
}

void BossAXiuLuo::StartAttack() {
    // Stopping the earlier routine first keeps two summoning loops from running side by side.
    summoning.Stop();
    summoning = StartRoutine(SummonYLR());
}

void BossAXiuLuo::OnGetEvent(const std::string& key) {
    if (key == kFinishTimeline && aiView) view()->SetActive(false);
}

void BossAXiuLuo::Trigger(std::string_view name) const {
    if (const Ref<Animator> animator = HasCtrls() ? AiCtrl->AnimCtrl->animator.Lock() : nullptr) {
        animator->SetTrigger(name);
    }
}

void BossAXiuLuo::PriceByPart(Hit& hit) {
    hit.damage = CheckDoubleDamage(AiInfo->damage, hit.Arrow());
    hit.settled = true;
}

void BossAXiuLuo::AnnounceHurt(Hit& hit) {
    // The listeners get the points as the hit left them, before any refill. With 3 points a head
    // and 2 damage, two hits report 1 and then -1; the next head starts at 3, so the surplus is
    // not carried over.
    Events::Event_BossHurt.Dispatch(hit.part, this, hit.attackObject, hp);
    Events::Event_AiHurt.Dispatch(hit.part, this);
    Events::Event_AiBeHurt.Dispatch(hit.part, this, hit.attackObject);
    currentHp = preHP = hp;
    if (hp > 0) return;
    switch (headNub) {
        case 3: return NextHead(head1, head2, summoning, BallAttack());
        case 2: return NextHead(head2, head3, balling, FlyAttack());
        case 1:
            flying.Stop();
            if (head3) head3->SetActive(false);
            BeDead(hit.part, hit.attackObject, hit.velocity);
            return;
        default: --headNub; hp = maxHp;
    }
}

void BossAXiuLuo::NextHead(Weak<Entity>& spent, Weak<Entity>& next, RoutineHandle& finished, Routine attack) {
    // Must come before the last line, which picks the handle by the new count: 3 becomes 2 and
    // fills `balling`, 2 becomes 1 and fills `flying`.
    --headNub;
    hp = preHP = currentHp = maxHp;
    // This is the member handle of the phase that is over, passed by reference. Left running, the
    // old head's attack would go on beside the new one.
    finished.Stop();
    Trigger("Transition");
    if (spent) spent->SetActive(false);
    if (const Ref<BrokenTipObject> tip = next ? next->Get<BrokenTipObject>() : nullptr) tip->SetEnabled(true);
    (headNub == 2 ? balling : flying) = StartRoutine(std::move(attack));
}

Routine BossAXiuLuo::SummonYLR() {
    co_await Until([this] { return beSummonerisEmpty; });
    while (CanAct()) {
        // The opening call skips the reload wait; it applies once `isFirstSummon` is false.
        if (!isFirstSummon) {
            co_await Seconds(AiInfo->reloadTime);
            if (!CanAct()) co_return;
        }
        Trigger("Attack");
        co_await Seconds(kCallWindUp);
        if (!CanAct()) co_return;
        Summon();
        // A call that brought nobody has nobody to wait for.
        if (AiInfo->isSummoner && curSummons.IsEmpty()) beSummonerisEmpty = true;
        // The next round waits here until the summoned are gone, and only then does the reload
        // time begin.
        co_await Until([this] { return beSummonerisEmpty; });
    }
}

Routine BossAXiuLuo::BallAttack() {
    if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->SetTarget(Battlefield::PlayerRole());
    // What the first head called does not stay for the second head's fight.
    ClearCurSummons();
    co_await Seconds(kBeforeRecover);
    if (!CanAct()) co_return;
    Events::Event_AiRecover.Dispatch(this);
    co_await Seconds(kBeforeBalls);
    while (CanAct()) {
        // One trigger covers the whole volley, so the waits have to fit the clip. Counted from
        // here, the right hand throws at 1 s, the left at 1.5 s and the head at 2.66 s; the next
        // volley follows after `seekEnemyTime` and another 0.5 s. A missing point loses its ball
        // but keeps the timing.
        Trigger("Attack");
        co_await Seconds(kCastWindUp);
        if (!CanAct()) co_return;
        if (aiView->RightHandPoint) ReleaseBall(aiView->RightHandPoint->Position(), aiView->RightHandPoint->Rotation());
        co_await Seconds(kRightToLeft);
        if (!CanAct()) co_return;
        if (aiView->LeftHandPoint) ReleaseBall(aiView->LeftHandPoint->Position(), aiView->LeftHandPoint->Rotation());
        co_await Seconds(kLeftToHead);
        if (!CanAct()) co_return;
        if (aiView->HeadPoint) ReleaseBall(aiView->HeadPoint->Position(), aiView->HeadPoint->Rotation());
        co_await Seconds(AiInfo->seekEnemyTime);
        co_await Seconds(kAfterVolley);
    }
}

void BossAXiuLuo::ReleaseBall(Vec3 position, Quat rotation) {
    const Ref<Entity> model = Assets::Load<Entity>("Effect/Guangqiu_Black");
    if (!model || !aiView) return;
    const Ref<Entity> ball = Instantiate(model, position, rotation);
    const Ref<LightBall> light = ball->Get<LightBall>();
    if (!light) return;
    // The list holds weak references and is not pruned, so a ball that has been destroyed stays as
    // an empty entry, which `ClearCurrentBall` passes over.
    balls.Add(light);
    light->Init(this);
    // The ball's entity lives until the ball raises `RecoveEff`.
    light->RecoveEff += {ball, [ball] { ball->Destroy(); }};
}

void BossAXiuLuo::ClearCurrentBall() {
    for (const Weak<LightBall>& ball : balls) {
        if (ball) ball->Explode();
    }
}

Routine BossAXiuLuo::FlyAttack() {
    // Balls of the second head still in the air burst now, before the third head's wind-up.
    ClearCurrentBall();
    co_await Seconds(kBeforeRecover);
    if (!CanAct()) co_return;
    Events::Event_AiRecover.Dispatch(this);
    co_await Seconds(kBeforeFlight);
    if (!CanAct()) co_return;
    Trigger("Attack");
    // Without attack points the target is his own place: the tween then goes nowhere, but still
    // completes and leads to the strike.
    const Vec3 target = AiInfo->attackPoints.IsEmpty() ? view()->Position() : AiInfo->attackPoints[0]->pos;
    co_await Seconds(kFlightWindUp);
    if (!CanAct()) co_return;
    // The routine ends here while the tween goes on by itself. Stopping `flying` therefore does
    // not halt the flight, and the callback has to test `CanAct` again.
    tweener = view()->TweenPosition(target, AiInfo->runSpeed).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                                                    if (CanAct())
                                                                                                        MeleeAttack();
                                                                                                }});
}

void BossAXiuLuo::MeleeAttack() {
    Trigger("MeleeAttack");
    // A countdown already under way is replaced, so the time is counted from the latest strike.
    countdown.Stop();
    countdown = StartRoutine(PlayerDie());
}

// The strike itself does no harm: the player has `killTime` seconds from it to finish the last
// head, and dies if the boss can still act by then.
Routine BossAXiuLuo::PlayerDie() {
    co_await Seconds(AiInfo->killTime);
    if (!CanAct()) co_return;
    Battlefield::KillPlayer(this);
}

void BossAXiuLuo::StopRoutines() {
    for (RoutineHandle* routine : {&summoning, &balling, &flying, &countdown}) {
        routine->Stop();
        *routine = {};
    }
}

void BossAXiuLuo::OnBeforeDie() {
    AISummonerBase::OnBeforeDie();
    // Stops the countdown too, so a boss killed in time does not take the player with him.
    StopRoutines();
    tweener.Kill();
}

void BossAXiuLuo::Dispose() {
    AISummonerBase::Dispose();
    // Repeated from `OnBeforeDie` because he can be disposed of without dying. After a death the
    // handles are already empty.
    StopRoutines();
    tweener.Kill();
    Events::Event_NodeAnimator.Unregister({this, &BossAXiuLuo::OnGetEvent});
}

}  // namespace game
