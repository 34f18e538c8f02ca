/*
 * Paces a run at the shooting range, while `GambleSystem` holds the run's data and decides whether
 * it goes on. Each change of state is stored and announced by an event, which is how the fire
 * aspect learns that a ring runs or has ended. `StartNextRound` opens a ring, and the ring's
 * result comes back through `OnRoundWin`, which schedules the next one, or `OnRoundLose`, which
 * does not.
 */
#include "game/battle/kinds/gamble/BattleGambleController.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleKinds.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/kinds/gamble/GambleAspects.h"
#include "game/battle/kinds/gamble/GambleSteps.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/SceneName.h"

namespace game {

REGISTER_BATTLE_KIND(BattleGambleController);
namespace {

/// The range lends every player the hand crossbow.
constexpr int kRangeWeapon = 420101;
// Longer than the second after which `OnRoundResult` turns the targets. With a win at 0 s they
// turn at 1 s and the next ring begins at 1.5 s; a pause under one second would let that turn fall
// into the new ring.
constexpr float kNextRingSeconds = 1.5f;

}  // namespace

void BattleGambleController::SetBattleGambleState(BattleGambleState state) {
    // Stored before the event goes out, so a listener that asks for `battleGambleState` gets the
    // new state.
    m_battleGambleState = state;
    Events::Event_Gamble_BattleStateChanged.Dispatch(state);
}

bool BattleGambleController::PlayerFireMuted() const {
    const Ref<GambleBattleFireCtrl> fire = GetCtrl<GambleBattleFireCtrl>();
    return fire && fire->IsMuted();
}

// Entering

bool BattleGambleController::BeginEntry() {
    Events::Newbie_PassGamble.Dispatch();
    return true;
}

void BattleGambleController::LoadGround() { LoadScene(SceneName::Gamble); }

void BattleGambleController::InitCtrls() {
    Append(New<BattlePlayerCtrl>());
    Append(New<BattleGambleTaskCtrl>());
    Append(New<BattleGambleUIController>());
    Append(New<BattleGambleValueController>());
    Append(New<BattleTimerCtrl>());
    Append(New<GambleBattleFireCtrl>());
    Append(New<BattleEffectCtrl>());
    Append(New<BattleGamblePlayerController>());
    Append(New<GambleTargetController>());
}

void BattleGambleController::StartGame() {
    Restart();
    GambleSystem& run = GambleSystem::Instance();
    GambleSystem::SetGambleState(GambleState::Continue);
    run.isInGamble = true;
    GambleSystem::SaveClearData(false);
    // The automatic fire needs this flag: `CanContinueAutoAttack` is false without it.
    run.EffectiveHit = true;
}

void BattleGambleController::RestartAttempt() {
    WeaponSystem::Instance().TemporaryEquipWeapon(WeaponSystem::Instance().GetWeapon(kRangeWeapon));
    AudioController::Instance().Play(AudioName::Battle_BG_1, true);
    DisposeBattleProcessAndCoroutine();
    if (const Ref<Role> role = Role::Current()) role->ReadyForAttempt(false);
    IsResult = false;
    RestartAspects();
    GoIntoBattle(false, StartRoutineSteps());
    SetBattleGambleState(BattleGambleState::Prepare);
}

Routine BattleGambleController::StartRoutineSteps() {
    // The task is announced only once the whole queue of steps has finished.
    co_await RunStepQueue(GambleBattleProcess::Names());
    Events::StartTask.Dispatch();
}

// Rings

void BattleGambleController::StartNextRound() {
    Events::Event_Gamble_EnterNextRound.Dispatch();
    // The call usually comes from a delay, so the battle and the run are asked again here. When
    // either says no, the state stays as it was.
    if (!inBattle || GambleSystem::StopAutomatic()) return;
    // The run moves to its new ring before the aspects hear of it, and the state changes last:
    // until then `OnRoundResult` ignores hits.
    GambleSystem::Instance().StartNewRound();
    ForEachOwnCtrl([](GambleBattleCtrl& ctrl) { ctrl.OnNextEvent(); });
    SetBattleGambleState(BattleGambleState::RoundRuning);
}

void BattleGambleController::OnRoundWin() {
    GetCtrl<GambleBattleFireCtrl>()->MutePlayerFire(true);
    Later(Delay::Seconds(kNextRingSeconds, {this, &BattleGambleController::StartNextRound}));
    SetBattleGambleState(BattleGambleState::RoundPause);
}

// Nothing is scheduled here, so the range stays paused until `StartNextRound` is called from
// elsewhere or the battle is left.
void BattleGambleController::OnRoundLose() {
    GetCtrl<GambleBattleFireCtrl>()->MutePlayerFire(true);
    SetBattleGambleState(BattleGambleState::RoundPause);
}

// Leaving

void BattleGambleController::LeaveBegins() {
    // Gives back the weapon that `RestartAttempt` replaced with the range's own.
    WeaponSystem::Instance().RestoreEquipWeapon();
    if (const Ref<BattlePlayerCtrl> player = GetCtrl<BattlePlayerCtrl>()) player->RemoveAllBuff();
}

void BattleGambleController::LeaveEnds() {
    GambleSystem::Instance().isInGamble = false;
    GambleSystem::Instance().ClearGambleData();
}

}  // namespace game
