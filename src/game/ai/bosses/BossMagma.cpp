/*
 * Drives a boss through a chain of state objects, most of them run by a coroutine script that
 * starts the next state with `SetState`. Summoning leads to a tramcar ride, the one state in which
 * a head hit costs him a point; the points left when the ride ends choose between summoning again
 * and the stone attack. An arm hit while the stone is raised stuns him and brings on another ride.
 * The last point leads to the finishing cut-scene. Scripts test `IsCurrent` after each wait, so a
 * state that has been left stops acting.
 */
#include "game/ai/bosses/BossMagma.h"

#include "engine/animation/Animator.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/CutScenes.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/fx/LineRendererHelper.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/Role.h"
#include "game/player/weapons/CompositeBow.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"

namespace game {

namespace {

/// Where the player stands between rides, and which way he looks.
constexpr Vec3 kRidePlatform{1.9f, 0.531f, -31.83f};
constexpr char kRide[] = "BOSS_rock_SKC";
constexpr char kFinish[] = "Boss_rock_QTE";

constexpr float kStoneRise = 6;
constexpr float kStoneLanding = 2;
constexpr float kShortOfPlayer = 2.5f;
constexpr float kSideScatter = 0.3f;
constexpr float kUpScatter = 0.1f;
constexpr float kStoneLeavesHand = 0.8f;

// Sets fixed values, so it can run twice in a row without harm, as it does when a finished ride
// moves on: once in `OnRideEnded` and once more in `StateEnd`.
void PutPlayerOnPlatform() {
    const Ref<Entity> player = Stage::PlayerView();
    if (!player) return;
    // Off the tramcar, whose cut-scene is destroyed with whatever it still carries.
    player->SetParent(BattleController::Instance().roleTransform.Lock());
    player->SetPosition(kRidePlatform);
    player->SetEuler(Vec3(0));
    if (const auto ctrl = BattleCtrl<BattlePlayerCtrl>()) ctrl->SetReferenceLine(Vec3(0));
}

}  // namespace

REGISTER_AI(BossMagma);
REGISTER_CLASS(TramcarEvent);

void SummonMonsterState::StateEnd() {
    MagmaState::StateEnd();
    // The state can be left at any of its waits, so all four marks go off, whichever of them were
    // showing.
    for (const int mark : {BossMagma::kSummonMark, BossMagma::kHandGlowL, BossMagma::kLinkMark, BossMagma::kHandGlowR})
        boss->ShowMark(mark, false);
}

Routine SummonMonsterState::Script() {
    // Counted from the start of the state, the call begins at 0.5 s, the hands glow at 3.5 s and
    // the monsters come at 5.5 s.
    co_await Seconds(0.5f);
    if (!IsCurrent()) co_return;
    boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Chapter12_BOSS_rock_zhaohuan", false, 0.1f);
    BossMagma::Sound(AudioName::C12_Summoner);
    boss->ShowMark(BossMagma::kSummonMark, true);
    co_await Seconds(3);
    if (!IsCurrent()) co_return;
    BossMagma::Sound(AudioName::C12_LiftTheStone);
    boss->ShowMark(BossMagma::kHandGlowL, true);
    boss->ShowMark(BossMagma::kHandGlowR, true);
    co_await Seconds(2);
    if (!IsCurrent()) co_return;
    boss->Summon();
    BossMagma::Sound(AudioName::C12_LittleMonsterBorn);
    // A call that brought nobody has nobody to wait for.
    if (boss->curSummons.IsEmpty()) boss->beSummonerisEmpty = true;
    // Also ends when the boss is gone, since the flag could then no longer be read. The
    // `IsCurrent` test that follows has to come before `boss` is used again.
    co_await Until([this] { return !boss || boss->beSummonerisEmpty; });
    if (!IsCurrent()) co_return;
    boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "Chapter12_BOSS_rock_caozongdaoyingzhi");
    BossMagma::Sound(AudioName::C12_BeHit);
    boss->ShowMark(BossMagma::kLinkMark, true);
    for (const int mark : {BossMagma::kHandGlowL, BossMagma::kHandGlowR, BossMagma::kSummonMark})
        boss->ShowMark(mark, false);
    co_await Seconds(1);
    if (!IsCurrent()) co_return;
    boss->SetState(New<TramcarState>(boss.Lock()));
}

void TramcarState::StateBegin() {
    MagmaState::StateBegin();
    // An animator trigger stays set until a transition uses it. An `Idle` left from an earlier
    // ride would otherwise pull him out of this one.
    if (const Ref<Animator> animator = boss->AiCtrl->AnimCtrl->animator.Lock()) animator->ResetTrigger("Idle");
    BattleScreens().CloseHud();
    boss->ShowMark(BossMagma::kRideMark, true);
    const Ref<AnimatorObject> ride = CutScenes::Create(kRide);
    timeLine = ride;
    if (!ride) return;
    // Registered before `Play`, so that the end of the ride cannot be missed.
    ride->OnComplete({this, &TramcarState::OnRideEnded});
    ride->Play();
}

void TramcarState::OnRideEnded() {
    // A ride that was left early must not choose the next state: at 0 points the finish has
    // already taken over.
    if (!IsCurrent()) return;
    if (const Ref<Animator> animator = boss->AiCtrl->AnimCtrl->animator.Lock()) animator->SetTrigger("Idle");
    boss->ShowMark(BossMagma::kRideMark, false);
    BattleScreens().OpenBareHud();
    PutPlayerOnPlatform();
    // A ride without a hit leads back to what came before: still at 2 points he summons again,
    // still at 1 he lifts another stone. A hit that brings 2 down to 1 moves him on to the stone.
    if (boss->hp == 1) {
        boss->SetState(New<StoneAttackState>(boss.Lock()));
    } else if (boss->hp == 2) {
        boss->SetState(New<SummonMonsterState>(boss.Lock()));
    }
}

void TramcarState::StateEnd() {
    MagmaState::StateEnd();
    if (boss) boss->ShowMark(BossMagma::kRideMark, false);
    // Comes before the ride is stopped, so that the player is off the tramcar by then. It also
    // covers a ride broken off by the last hit, which does not reach the end of `OnRideEnded`.
    PutPlayerOnPlatform();
    if (const Ref<AnimatorObject> ride = timeLine.Lock()) ride->Stop();
}

Routine StoneAttackState::Script() {
    co_await Seconds(2);
    if (!IsCurrent()) co_return;
    if (const Ref<Entity> model = boss->Mark(BossMagma::kStoneTemplate)) {
        // The copy is made a second before it is seen: it is put into the hand and switched on
        // further down, in time with the lifting clip.
        boss->Stone = Instantiate(model);
        Battlefield::AddDropProp(boss->Stone.Lock());
    }
    boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Chapter12_BOSS_rock_banshitou");
    BossMagma::Sound(AudioName::C12_LiftTheStone);
    boss->ShowMark(BossMagma::kStoneMark, true);
    co_await Seconds(1);
    if (!IsCurrent()) co_return;
    if (const Ref<Entity> stone = boss->Stone.Lock()) {
        Util::SetParentZero(stone, boss->aiView->WeaponPoint.Lock());
        stone->SetActive(true);
    }
    co_await Seconds(1.37f);
    if (!IsCurrent()) co_return;
    // `OnHit` reads this flag: while it is set, an arrow in the arm stuns him and averts the
    // throw. The window opens 4.37 s into the state (2 + 1 + 1.37) and closes at 9.37 s.
    boss->liftStone = true;
    boss->ShowMark(BossMagma::kStunWindowMark, true);
    co_await Seconds(5);
    if (!IsCurrent()) co_return;
    // Closed before the throw begins, so from here on an arm hit no longer saves the player.
    boss->liftStone = false;
    boss->ShowMark(BossMagma::kStunWindowMark, false);
    boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Chapter12_BOSS_rock_rengshitou");
    Throw();
}

void StoneAttackState::Throw() {
    const Ref<Entity> stone = boss->Stone.Lock();
    const Ref<Entity> player = Stage::PlayerView();
    const Ref<Entity> hand = boss->aiView->WeaponPoint.Lock();
    if (!stone || !player || !hand) return;
    const Vec3 from = hand->Position();
    const Vec3 offset = player->Position() - boss->view()->Position();
    // With boss and player on the same spot there is no direction to normalize, and the landing
    // point is then not pulled back.
    const Vec3 along = Length(offset) > 0.00001f ? Normalized(offset) : Vec3(0);
    // The point lies short of the player on the line from the boss. With the boss at z 0 and the
    // player at z -10, `along` is (0, 0, -1) and the stone comes down at z -7.5, give or take the
    // scatter.
    const Vec3 landing = player->Position() + player->Right() * Random::Range(-kSideScatter, kSideScatter) +
                         player->Up() * Random::Range(-kUpScatter, kUpScatter) - kShortOfPlayer * along;
    // The row's text is read as seconds and one is taken off, but not below zero: "3" gives a
    // flight of 2 s.
    const float flight = Max(Util::ToFloat(boss->AiInfo->attackAnim.param1) - 1, 0.0f);
    tween.Kill();
    const Weak<BossMagma> thrower = boss;
    // The path has two points. From a hand at height 4 to a landing at height 0, the middle one is
    // at 2 + 6 = 8 and the last at 0 + 2 = 2, which makes the arc.
    tween = stone
                ->TweenAlong({(from + landing) / 2.0f + kUp * kStoneRise, landing + kUp * kStoneLanding}, flight,
                             {.smooth = true})
                .SetDelay(kStoneLeavesHand)
                .SetEase(Ease::Linear)
                .OnPlay({stone,
                         [stone] {
                             // Until the tween starts to play the stone stays a child of the hand
                             // and follows the clip; from here it moves freely.
                             stone->SetParent(nullptr);
                             BossMagma::Sound(AudioName::Stone_Flying);
                         }})
                .OnComplete({stone, [stone, thrower] {
                                 // Nothing tests whether the stone struck: its arrival kills the
                                 // player, so the scatter changes only how the throw looks. The
                                 // boss is held weakly and may be gone by now.
                                 stone->SetActive(false);
                                 if (!thrower) return;
                                 Battlefield::KillPlayer(thrower.Lock());
                             }});
}

void StoneAttackState::StateEnd() {
    MagmaState::StateEnd();
    // Leaving the state in mid-flight also cancels the kill that waits at the end of the tween.
    tween.Kill();
    if (!boss) return;
    // Left set, the flag would let arm hits stun him in later states too.
    boss->liftStone = false;
    boss->ShowMark(BossMagma::kStunWindowMark, false);
    boss->ShowMark(BossMagma::kStoneMark, false);
}

Routine ParalysisState::Script() {
    // The stun lasts as long as the clip, whose length `PlayAnim` returns; the ride follows.
    const float stun = boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "Chapter12_BOSS_rock_beishitouza");
    BossMagma::Sound(AudioName::C12_BeHitDizzy);
    co_await Seconds(stun);
    if (!IsCurrent()) co_return;
    boss->SetState(New<TramcarState>(boss.Lock()));
}

void QTEState::StateBegin() {
    Log::Info("{} begins", StateName);
    BattleScreens().CloseHud();
    const Ref<WeaponInfo> knife = WeaponSystem::Instance().currentEquipKnife;
    if (!knife) return;
    // The finish shows the knife the player has equipped, so its model has to be loaded first; the
    // cut-scene is not created until the callback.
    ResMgr::Instance().LoadWeaponImmediately(knife->name, "Prefab/Prefab", {this, &QTEState::OnKnifeLoaded});
}

void QTEState::OnKnifeLoaded(const Ref<Entity>& prefab) {
    if (!prefab) return;
    const Ref<AnimatorObject> finish = CutScenes::Create(kFinish);
    if (!finish) return;
    const Ref<Entity> knife = Instantiate(prefab, finish->entity);
    Util::SetParentZero(knife, finish->entity);
    // The tracks are found by name, so both names must match the timeline's, and the knife has to
    // be bound before `Play` for them to move it.
    finish->SetTrackDynamic("Katana Activation Track", knife);
    finish->SetTrackDynamic("Katana Animation Track (1)", knife);
    finish->Play();
}

void BossMagma::Construct() {
    AISummonerBase::Construct();
    hp = preHP = AiInfo->hp;
}

void BossMagma::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AISummonerBase::OnViewObjectLoaded(model);
    // The first state waits for the model because its script plays clips and shows marks on it.
    if (model) SetState(New<SummonMonsterState>(this));
}

void BossMagma::Dispose() {
    AISummonerBase::Dispose();
    // The list is emptied before the tweens are killed, so nothing a kill sets off can change it
    // during the loop.
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
    // Ends the state in progress without starting another.
    SetState(nullptr);
}

void BossMagma::Sound(AudioName name) { AudioController::Instance().PlayOneShot(name); }

void BossMagma::DrawLine(const Ref<AITransform>& summon) {
    const Ref<Entity> model = aiView ? view()->FindDescendant("Line_YLRtoYB") : nullptr;
    const auto ends = model ? model->Get<LineRendererHelper>() : nullptr;
    if (ends && summon) {
        const Ref<Entity> line = Instantiate(model);
        line->SetActive(true);
        const auto copy = line->Get<LineRendererHelper>();
        const Ref<Entity> start = copy->startTrans.Lock();
        if (start) line->SetParent(start);
        // A temporary end point starts where the line does and travels to the monster's chest in
        // one second, so the line seems to grow towards it.
        const Ref<Entity> end = Entity::Create("EndPoint", view());
        end->SetPosition(start ? start->Position() : view()->Position());
        copy->endTrans = end;
        const Weak<AITransform> target = summon;
        const Weak<LineRendererHelper> link = copy;
        // The chest's place is read once, now. If the monster moves meanwhile, the line catches up
        // on completion, when its end is tied to the chest itself. Both references are weak
        // because monster or line may be gone by then; the temporary point is destroyed either
        // way.
        tweens.Add(end->TweenPosition(summon->ChestPoint->Position(), 1).OnComplete({end, [end, target, link] {
                                                                                         if (link && target)
                                                                                             link->endTrans =
                                                                                                 target->ChestPoint;
                                                                                         end->Destroy();
                                                                                     }}));
        RememberLine(summon, line);
        Battlefield::AddDropProp(line);
    }
    // Sent even when no line could be drawn.
    Events::Event_AI_Fight.Dispatch(this);
}

void BossMagma::GuardAgainst(Hit& hit) {
    // No hit reaches the common hurt, so points are lost in `OnHit` alone.
    hit.Stop();
    if (hp <= 0) return;
    hit.Then({this, [this, part = hit.part, attacker = hit.attackObject, material = hit.material] {
                  OnHit(part, attacker, material);
              }});
}

void BossMagma::OnHit(Ref<IHitObject> part, Ref<IAttackObject> attacker, HitMaterial material) {
    if (hp <= 0) return;
    // With the stone raised, anything but the arm counts as blocked, the head included. Otherwise
    // the head is the one part that is not reported as blocked, even in states where hitting it
    // costs nothing.
    if (liftStone) {
        if (material == HitMaterial::Arm) return SetState(New<ParalysisState>(this));
        Events::Event_ArrowBeBlocked.Dispatch("scoreType_31");
    } else if (material != HitMaterial::Head) {
        Events::Event_ArrowBeBlocked.Dispatch("scoreType_31");
    }
    if (!GetAIState().Is<TramcarState>() || material != HitMaterial::Head) return;
    // From 2 points this leaves 1: he plays a hurt clip and the ride goes on. From 1 it leaves 0
    // and the finish replaces the ride at once.
    hp = preHP = hp - 1;
    Events::Event_BossHurt.Dispatch(part, this, attacker, hp);
    Events::Event_AiHurt.Dispatch(part, this);
    Events::Event_AiBeHurt.Dispatch(part, this, attacker);
    ShowMark(kRideMark, false);
    if (hp == 1) {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "Chapter12_BOSS_rock_yingzhidaobaohu");
        Sound(AudioName::C12_BOSSHit);
    } else if (hp == 0) {
        SetState(New<QTEState>(this));
    }
    Sound(AudioName::Battle_Glass);
}

void TramcarEvent::StartFight() {
    BattleScreens().OpenBareHud();
    const Ref<Entity> player = Stage::PlayerView();
    if (player && playerPoint) {
        // As a child of the seat the player is carried along with the tramcar. His own turn is set
        // to zero, so he faces the way the seat does.
        Util::SetParentZero(player, playerPoint.Lock());
        player->SetLocalEuler(Vec3(0));
    }
    if (const auto ctrl = BattleCtrl<BattlePlayerCtrl>()) ctrl->SetReferenceLine({0, 180, 0});
}

void TramcarEvent::JumpDown() {
    BattleScreens().CloseHud();
    if (const Ref<Role> role = Battlefield::PlayerRole()) {
        // A half-drawn shot is broken off before he leaves the car; with another kind of weapon
        // the cast gives null and nothing is done.
        if (const Ref<CompositeBow> bow = role->weapon.Lock().As<CompositeBow>()) bow->BreakDraw();
    }
    if (const Ref<Entity> player = Stage::PlayerView()) {
        player->SetParent(BattleController::Instance().roleTransform.Lock());
    }
}

}  // namespace game
