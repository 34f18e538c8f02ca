/*
 * Plays out a ring on the range: boards stand up, the player or the automatic fire shoots, and the
 * board struck becomes a result. `OnNextEvent` starts two timers, one that raises the boards and a
 * later one that permits automatic fire. A hit enters through `OnRoundResult`, which passes the
 * board's index to `GambleSystem` and reports a win or a loss to the controller; the state it then
 * announces ends the automatic fire. Boards and rewards are matched by index, so the reward list
 * has to keep its order during a ring.
 */
#include "game/battle/kinds/gamble/GambleAspects.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/gamble/BattleGambleController.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/battle/kinds/gamble/RangeScreens.h"
#include "game/core/events/Events.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/weapons/Weapon.h"

namespace game {
namespace {

using State = BattleGambleState;

constexpr float kRevealSeconds = 1;
constexpr float kStandSeconds = 1.5f;
// Counted from the same moment as `kStandSeconds`: boards are told to stand at 1.5 s and the fire
// may start at 2.5 s. It must stay the longer of the two, because `AttackRandom` gives up without
// another try when no board can be aimed at.
constexpr float kAutoFireSeconds = 2.5f;
/// The automatic fire aims a little above a target's foot.
constexpr float kAimHeight = 1.2f;
/// How near the centre of the screen, in canvas units, counts as on target.
constexpr float kOnTarget = 20;
constexpr float kTurnStep = 10;
constexpr float kTurnSensitivity = 0.25f;

BattleGambleController& Range() { return *Battle<BattleGambleController>(); }

}  // namespace

// Results

void BattleGambleTaskCtrl::OnRoundResult(int index) {
    // One result per ring: the first hit moves the state to `RoundPause`, so a second arrow that
    // lands later is ignored.
    if (Range().battleGambleState() != State::RoundRuning) return;
    GambleSystem& run = GambleSystem::Instance();
    const auto& rewards = run.GetCurrentRoundRewardList();
    const bool isSure = GambleSystem::Run().currentRingNum == 1 || run.diamondReveive;
    // On the first ring, or with `diamondReveive` set, a hit on an empty prize is exchanged. This
    // comes before the boards show their pictures, so that they show the list after the exchange.
    if (isSure && rewards[index]->rewardType == GambleRewardItem::RewardType::Empty) run.ExchangeRewardIndex(index);
    const Ref<GambleTargetController> targets = BattleCtrl<GambleTargetController>();
    targets->SwitchImage();
    run.OnRoundResult(index) ? Range().OnRoundWin() : Range().OnRoundLose();
    Range().Later(Delay::Seconds(kRevealSeconds,
                                 {targets, [targets] { targets->SwitchTargetsState(GambleTarget::State::Rotate); }}));
}

// Targets

void GambleTargetController::BattlePrepare() {
    targets.Clear();
    const Ref<Entity> container = Scene::Find("BaZiContainer");
    for (int i = 0; i < kTargets; ++i) {
        const Ref<Entity> board = container ? container->Find(Format("BaZi{0}", i + 1)) : nullptr;
        // A missing board still takes a place in the list, as an empty entry; the loops over
        // `targets` therefore test each one.
        targets.Add(board ? board->Get<GambleTarget>() : nullptr);
    }
}

void GambleTargetController::SwitchTargetsState(GambleTarget::State state) {
    for (const Weak<GambleTarget>& target : targets) {
        if (target) target->SwitchState(state);
    }
}

void GambleTargetController::SwitchImage() {
    const auto& rewards = GambleSystem::Instance().GetCurrentRoundRewardList();
    for (const Weak<GambleTarget>& target : targets) {
        // A board whose index lies beyond the list keeps the picture it has.
        if (target && target->Index < rewards.Count()) target->SwitchReward(*rewards[target->Index]);
    }
}

void GambleTargetController::OnNextEvent() {
    isFirst = false;
    // Drops a timer left from an earlier ring, so that it cannot raise the boards too soon.
    disposable.Stop();
    disposable = Delay::Seconds(kStandSeconds, {this, [this] { SwitchTargetsState(GambleTarget::State::Stand); }});
}

void GambleTargetController::OnExit(OutGameStation) { disposable.Stop(); }

// Fire

void GambleBattleFireCtrl::BattlePrepare() {
    Events::Event_Gamble_BattleStateChanged.Register({this, &GambleBattleFireCtrl::OnStateChanged});
}

void GambleBattleFireCtrl::OnExit(OutGameStation) {
    // Names the same object and method as the registration in `BattlePrepare`, which is what
    // identifies the listener to remove.
    Events::Event_Gamble_BattleStateChanged.Unregister({this, &GambleBattleFireCtrl::OnStateChanged});
    disposable.Stop();
    attackRoutine.Stop();
    scrollDragEvent = {};
    scrollDragUpEvent = {};
}

void GambleBattleFireCtrl::MutePlayerFire(bool mute) {
    muted = mute;
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    // The HUD calls whatever is stored here, so an empty callback is what takes the drag away; the
    // same happens when there is no player aspect.
    scrollDragEvent = mute || !player ? Callback<Vec3>() : Callback<Vec3>{player, &BattlePlayerCtrl::RotateRole};
    scrollDragUpEvent = mute || !player ? Callback<>() : Callback<>{player, &BattlePlayerCtrl::OnScrollDragUp};
}

void GambleBattleFireCtrl::OnStateChanged(BattleGambleState state) {
    if (state == State::RoundRuning) {
        if (!autoAttack) MutePlayerFire(false);
        return;
    }
    MutePlayerFire(false);
    // Automatic fire switched on between rings then only sets its flag; the timer of the next ring
    // starts the shooting.
    canAutoAttack = false;
    attackRoutine.Stop();
}

void GambleBattleFireCtrl::OnNextEvent() {
    disposable.Stop();
    disposable = Delay::Seconds(kAutoFireSeconds, {this, [this] {
                                                       // Set even while automatic fire is off, so that
                                                       // switching it on later in the ring shoots at once.
                                                       canAutoAttack = true;
                                                       if (autoAttack) AttackRandom();
                                                   }});
}

void GambleBattleFireCtrl::SwitchAutoAttack(bool value) {
    // Carries the new position of the switch, whatever the event's name suggests, and goes out
    // before `autoAttack` changes.
    Events::Event_Gamble_GambleEnd.Dispatch(value);
    autoAttack = value;
    if (value) {
        if (canAutoAttack) AttackRandom();
        MutePlayerFire(true);
        return;
    }
    if (Range().battleGambleState() == State::RoundRuning) MutePlayerFire(false);
    attackRoutine.Stop();
}

bool GambleBattleFireCtrl::CanContinueAutoAttack() const {
    return autoAttack && Range().battleGambleState() == State::RoundRuning && GambleSystem::Instance().EffectiveHit;
}

void GambleBattleFireCtrl::AttackRandom() {
    // Only one shot is prepared at a time; two routines would both turn the view.
    attackRoutine.Stop();
    if (!CanContinueAutoAttack()) return;
    const Ref<GambleTargetController> boards = BattleCtrl<GambleTargetController>();
    if (!boards) return;
    List<Ref<GambleTarget>> standing;
    for (const Weak<GambleTarget>& target : boards->targets) {
        if (target && target->CanBeAutoTarget()) standing.Add(target.Lock());
    }
    if (standing.IsEmpty()) return;
    const Ref<GambleTarget> chosen = standing[Random::Range(0, standing.Count())];
    // The aim point is fixed now and passed by value, so the routine does not depend on the board
    // afterwards.
    attackRoutine = StartRoutine(AutoAttack(chosen->entity->Position() + Vec3(0, kAimHeight, 0)));
}

Routine GambleBattleFireCtrl::AutoAttack(Vec3 aimPoint) {
    while (true) {
        // Looked up again on every pass, since the role may go away between frames.
        const Ref<Role> role = Role::Current();
        if (!role) co_return;
        const Vec2 offset = BattleScreens().CanvasPoint(role->camera->playerCamera->camera, aimPoint);
        // Each axis is tested by itself: an offset of (15, -20) is on target, (30, 40) is not.
        if (std::abs(offset.x) <= kOnTarget && std::abs(offset.y) <= kOnTarget) break;
        const Vec2 direction = Length(offset) > 0 ? Normalized(offset) : Vec2(0);
        // Every frame turns by the same amount, however far the target is: an offset of (30, 40)
        // has the direction (0.6, 0.8) and gives a drag of (6, 8).
        BattleCtrl<BattlePlayerCtrl>()->RotateRoleNotdpi(Vec3(direction * kTurnStep, 0), kTurnSensitivity);
        co_await NextFrame();
    }
    // Turning may have taken many frames, in which the ring can have ended or the switch gone off.
    if (!CanContinueAutoAttack()) co_return;
    if (const Ref<Role> role = Role::Current(); role && role->weapon) {
        // Press and release fall in the same frame, with no time to hold the draw.
        role->weapon->FireDown();
        role->weapon->FireUp();
    }
    float waited = 0;
    // A result ends this wait by changing the state. If none comes within
    // `AutoAttackResolveMaxWait`, the shot counts as a miss and a target is chosen anew.
    while (CanContinueAutoAttack()) {
        co_await NextFrame();
        waited += Time::Delta();
        if (waited >= AutoAttackResolveMaxWait) {
            AttackRandom();
            co_return;
        }
    }
}

// Arrows and the way out

void BattleGamblePlayerController::OnNextEvent() {
    // The list is emptied first, so an arrow that is being returned cannot change the list under
    // the loop.
    for (const Weak<ArrowBase>& arrow : std::exchange(PlayerBattle::arrowList(), {})) {
        if (arrow) arrow->ReturnToStore();
    }
}

void BattleGambleUIController::BattlePrepare() { BattleScreens().SwitchStation(GameStation::Battle); }

void BattleGambleUIController::OnExit(OutGameStation) { RangeScreens().Leave({}); }

}  // namespace game
