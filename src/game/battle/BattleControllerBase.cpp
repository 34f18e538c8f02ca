#include "game/battle/BattleControllerBase.h"

#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/GameStation.h"
#include "game/battle/steps/BattleProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/GameDebug.h"
#include "game/core/Prompts.h"
#include "game/core/events/Events.h"
#include "game/data/store/DataMgr.h"
#include "game/player/Role.h"
#include "game/resources/HUtils.h"

namespace game {

GameStation& BattleControllerBase::Station() { return BattleController::Instance().GameStation; }

// Entering

Routine BattleControllerBase::EnterBattleEnumerator() {
    constexpr float kFadeSeconds = 0.3f;
    const std::string freezeKey = "EnterBattle";
    Prompts().HoldInput(freezeKey, true);
    BattleScreens().OpenLoading();
    co_await RealSeconds(kFadeSeconds);
    BattleScreens().CloseCurrentWindow();
    Prompts().HoldInput(freezeKey, false);
    EnterBattle();
}

void BattleControllerBase::EnterBattle() { BattleController::Instance().SetCurrentController(this); }

void BattleControllerBase::Restart() {
    BattleScope::EndAttempt();
    RestartAttempt();
}

void BattleControllerBase::ForEachCtrl(const std::function<void(IBattleCtrl&)>& call) {
    for (int index = 0; index < m_battleCtrl.Count(); ++index) call(*m_battleCtrl[index]);
}

void BattleControllerBase::RestartAspects() {
    ForEachCtrl([](IBattleCtrl& ctrl) { ctrl.OnRestart(); });
}

// The start-up steps

Routine BattleControllerBase::RunStepQueue(List<std::string> names, StepMaker make) {
    for (const std::string& name : names) {
        const Ref<BattleProcess> step = make ? make(name) : BattleProcess::Create(name);
        if (!step) continue;
        currentBattleProcess = step;
        GameDebug::Log("Start-up step {0} runs", name);
        co_await step->Run();
        currentBattleProcess = nullptr;
        step->Dispose();
    }
}

void BattleControllerBase::GoIntoBattle(bool roleShown, Routine steps) {
    Station() = GameStation::Battle;
    BattleScreens().SwitchStation(GameStation::Battle);
    if (const Ref<Role> role = Role::Current()) {
        role->SetDead(false);
        role->ShowSelf(roleShown);
    }
    actionQueueCoroutine = StartRoutine(std::move(steps));
}

void BattleControllerBase::DisposeBattleProcessAndCoroutine() {
    actionQueueCoroutine.Stop();
    if (const Ref<BattleProcess> step = std::exchange(currentBattleProcess, nullptr)) step->Dispose();
}

// The decision and the exit

void BattleControllerBase::Decide(bool won, const std::function<void()>& first, const std::function<void()>& then) {
    DataMgr::Instance().Transaction([&] {
        if (first) first();
        ForEachCtrl([won](IBattleCtrl& ctrl) { ctrl.OnTaskResult(won); });
        if (then) then();
    });
}

void BattleControllerBase::BattlePreExit() {
    IsResult = true;
    actionQueueCoroutine.Stop();
    TellExit(OutGameStation::Win);
    DisposeBattleProcessAndCoroutine();
}

void BattleControllerBase::TellExit(OutGameStation station) {
    ForEachCtrl([station](IBattleCtrl& ctrl) { ctrl.OnExit(station); });
}

void BattleControllerBase::Clear() {
    DisposeBattleProcessAndCoroutine();
    disposeTools.Dispose();
    m_battleCtrl.Clear();
    ForgetAspects();
    BattleScope::EndBattle();
}

void BattleControllerBase::EndExit() {
    Clear();
    Events::Event_BattleExitEnd.Dispatch();
}

// The background

void BattleControllerBase::HookBackground(bool on) {
    const Callback<double> back{this, &BattleControllerBase::OnBackApplication};
    const Callback<bool> focus{this, &BattleControllerBase::OnGameApplicationFocus};
    GameHooks::OnBackApplication -= back;
    GameHooks::OnGameApplicationFocus -= focus;
    if (!on) return;
    GameHooks::OnBackApplication += back;
    GameHooks::OnGameApplicationFocus += focus;
}

void BattleControllerBase::OnBackApplication(double secondsAway) {
    constexpr float kLoadingCloseSeconds = 0.5f;
    GameDebug::Log("Back after {0} s", secondsAway);
    if (secondsAway <= kAbortSeconds && (HUtils::IsMobileData() || HUtils::IsWifi())) return;
    if (!inBattle) return;
    const bool started = haveStartTask;
    if (started) {
        if (IsResult) return;
        BattleScreens().CloseLoading(kLoadingCloseSeconds);
    }
    BattlePreExit();
    if (started) OnAbortedInBackground();
    // The battle cannot be taken up again: the notice's one button leaves it.
    BattleScreens().ShowAbortNotice({this, [this] { Leave(OutGameStation::Win); }});
}

void BattleControllerBase::OnGameApplicationFocus(bool focus) { BattleScreens().ShowFocusMask(!focus); }

}  // namespace game
