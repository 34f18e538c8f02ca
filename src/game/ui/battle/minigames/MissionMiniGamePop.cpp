/*
 * Runs the puzzle window from its opening to the request for the next puzzle. Refresh picks a
 * panel by the objective's task, shows it and starts it. A solved panel reports through
 * closePopAction and a battle result arrives as an event; both end in CloseOnce. Closing has two
 * stages: OnCloseStart drops isOpen and stops the countdown and the loop sound, then
 * OnCloseComplete puts the panel away and may ask the HUD for the next puzzle.
 */
#include "game/ui/battle/minigames/MissionMiniGamePop.h"

#include "game/ai/actor/Battlefield.h"
#include "game/battle/IBattle.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/MiniGames.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/fx/audio/AudioController.h"
#include "game/ui/battle/MiniGameWindows.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/minigames/CircleMiniGame.h"
#include "game/ui/battle/minigames/HackPasswordMiniGame.h"
#include "game/ui/battle/minigames/UnlockSafeBoxPop.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"

namespace game {

REGISTER_CLASS(MissionMiniGamePop);

void MissionMiniGamePop::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(unlockSafeBoxPop, circleMiniGame, hackPasswordMiniGame, title);
}

void MissionMiniGamePop::OnChildStart() {
    UIViewBase::OnChildStart();
    // All three panels report to one handler and stay hidden until Refresh picks one. Each must be
    // assigned in the window, since it is used here at once.
    for (const Ref<MiniGamePanel>& panel :
         List<Ref<MiniGamePanel>>{unlockSafeBoxPop.Lock(), circleMiniGame.Lock(), hackPasswordMiniGame.Lock()}) {
        panel->closePopAction += {this, &MissionMiniGamePop::OnClosePop};
        panel->entity->SetActive(false);
    }
}

void MissionMiniGamePop::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    isOpen = true;
    // Taken off first, so that a second Refresh before a close still leaves a single registration.
    Events::Event_BattleResult.Unregister({this, &MissionMiniGamePop::OnEventGet});
    Events::Event_BattleResult.Register({this, &MissionMiniGamePop::OnEventGet});
    if (args.IsEmpty()) return;
    const Ref<GameTaskItem> objective = args[0].As<Ref<GameTaskItem>>();
    if (!objective) return;
    Ref<MiniGamePanel> panel;
    switch (objective->taskName) {
        case TaskID::MatrixPasswordMiniGame: panel = hackPasswordMiniGame.Lock(); break;
        case TaskID::PasswordCrackMiniGame: panel = unlockSafeBoxPop.Lock(); break;
        case TaskID::RotatingPointerMiniGame:
            // The class is tested as well as the task name: an objective with this name but
            // another class opens no panel.
            if (objective.Is<GameTask::RotatingPointerMiniGame>()) panel = circleMiniGame.Lock();
            break;
        default: break;
    }
    if (!panel) return;
    // Opened again before the last close had ended, the last panel has not been put away yet.
    if (const Ref<MiniGamePanel> last = nowShowPanel.Lock(); last && last->entity->IsActiveSelf()) {
        last->entity->SetActive(false);
        last->ResetPop();
    }
    nowShowPanel = panel;
    title->SetKey(panel->titleKey);
    panel->entity->SetActive(true);
    panel->Init(objective);
}

void MissionMiniGamePop::OnClosePop(bool isSuccess) {
    // A puzzle that reports success after the close has begun, for instance because the battle was
    // decided meanwhile, is not announced.
    if (isSuccess && isOpen) {
        UIController::Instance().PopupWin(LockSuccessPopArgs{Tr("SpecialMode0061")});
    }
    CloseOnce();
}

void MissionMiniGamePop::OnEventGet(bool, int) { CloseOnce(); }

void MissionMiniGamePop::CloseOnce() {
    // The panel and the battle's result may both ask in one frame.
    if (isOpen) CloseSelf();
}

void MissionMiniGamePop::OnCloseStart() {
    UIViewBase::OnCloseStart();
    Events::Event_BattleResult.Unregister({this, &MissionMiniGamePop::OnEventGet});
    MiniGamePanel::StopRemainingTime();
    isOpen = false;
    if (const Ref<UIModel> hud = UIController::Instance().Get(WinName::HudUI)) {
        if (const Ref<UIHud> view = hud->GetEntityBase<UIHud>()) view->isOpenMiniGamePop = false;
    }
    AudioController::Instance().Stop(AudioType::Guide);
}

void MissionMiniGamePop::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Put away only now, so that the panel stays visible while the window closes. nowShowPanel is
    // kept, and its inactive entity tells the next Refresh that nothing is left to put away.
    if (const Ref<MiniGamePanel> panel = nowShowPanel.Lock()) {
        panel->entity->SetActive(false);
        panel->ResetPop();
    }
    // A solved puzzle may stay on screen into the next node, whose puzzle waits for it to go.
    const Ref<BattleTaskCtrl> tasks = Battlefield::Running().Objectives();
    if (!UIHud::isOpen || !tasks || tasks->IsGameResult) return;
    if (const Ref<UIModel> hud = UIController::Instance().Get(WinName::HudUI)) {
        if (const Ref<UIHud> view = hud->GetEntityBase<UIHud>()) view->MiniGamePop();
    }
}

void MissionMiniGamePop::OnResumeFromPause() {
    const Ref<MiniGamePanel> panel = nowShowPanel.Lock();
    // Without a panel there is no loop to choose, so the guide channel is left as it is.
    if (!panel) return;
    AudioController::Instance().Stop(AudioType::Guide);
    AudioController::Instance().Play(panel->LoopSound(), AudioType::Guide, true);
}

}  // namespace game
