#include "game/battle/BattleControllerBase.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/steps/BattleProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Prompts.h"

namespace game {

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

void BattleControllerBase::Clear() {
    DisposeBattleProcessAndCoroutine();
    disposeTools.Dispose();
    m_battleCtrl.Clear();
    BattleScope::EndBattle();
}

Routine BattleControllerBase::RunProcess(Ref<BattleProcess> step, IBattleCtrl::Node node) {
    currentBattleProcess = step;
    co_await step->Run(node);
    currentBattleProcess = nullptr;
    step->Dispose();
}

void BattleControllerBase::DisposeBattleProcessAndCoroutine() {
    actionQueueCoroutine.Stop();
    if (const Ref<BattleProcess> step = std::exchange(currentBattleProcess, nullptr)) step->Dispose();
}

}  // namespace game
