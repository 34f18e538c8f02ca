/*
 * Turns the engine's callbacks on the root component into `GameHooks` calls and brackets the run.
 * `Start` launches start-up as a routine of its own, so frames pass and hooks are raised while it
 * is still waiting on a step. `OnDestroy` ends the run in a fixed order: the quit hook, the save,
 * then the emptying of the hooks.
 */
#include "game/app/GamePlay.h"

#include "engine/input/Input.h"
#include "game/activities/rank/RankedActivity.h"
#include "game/activities/rank/WeekRankListSystem.h"
#include "game/app/GameHooks.h"
#include "game/app/LoginState.h"
#include "game/app/settings/SettingContentType.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/campaign/ChapterController.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/store/DataMgr.h"
#include "game/sdk/GA.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/fitting/SafeArea.h"
#include "game/ui/framework/windows/MessagePopUps.h"

namespace game {

REGISTER_CLASS(GameCurve);
REGISTER_CLASS(GamePlay);

void GamePlay::OnCreate() {
    entity->KeepAcrossScenes();
    GameHooks::OnGameUpdate +=
        {&ScreenOrientationListener::Instance(), &ScreenOrientationListener::CheckScreenOrientation};
    GameDebug::ActiveLog(false);
    LoginState::Instance().Load();
}

void GamePlay::Start() {
    ReleaseRetiredManagers();
    // What only the ended run used goes with it.
    Assets::ReleaseUnused();
    StartRoutine(StartUpOrGiveUp());
}

Routine GamePlay::StartUpOrGiveUp() {
    // A throw from a nested start-up routine travels through its `co_await` to this point. The
    // text is kept for the host, and `isInited` stays false because only the last line of start-up
    // sets it.
    try {
        co_await StartUp();
    } catch (const std::exception& cause) {
        Errors::ReportCaught("start-up");
        startUpFailure = cause.what();
    }
}

void GamePlay::PhysicsUpdate() { GameHooks::OnGameFixUpdate.CallGuarded("OnGameFixUpdate"); }

void GamePlay::Update() {
    // Letting go of O pauses a battle and does nothing outside one. Because of the `else`, an
    // Escape pressed in that same frame is not heard.
    if (Input::KeyWentUp(Key::O)) {
        if (const Ref<BattleUIController> ui = BattleCtrl<BattleUIController>()) {
            ui->handPause = true;
            Battle<BattlePVEController>()->Pause();
        }
    } else if (Input::KeyWentDown(Key::Escape)) {
        Guard("the back key", [this] { OnBackKey(); });
    }
    GameHooks::OnGameUpdate.CallGuarded("OnGameUpdate");
}

void GamePlay::OnBackKey() {
    UIController& windows = UIController::Instance();
    // A frozen interface swallows the key whole: neither the hook nor the window hears of it.
    if (windows.IsFreezeUI()) return;
    GameHooks::OnBack.CallGuarded("OnBack");
    // The current window is looked up after the hook has run, so one that a subscriber has just
    // opened or closed is taken into account.
    if (windows.currentUI && windows.currentUI->isActive()) windows.currentUI->viewBase()->OnPhysicalBack();
}

void GamePlay::LateUpdate() { GameHooks::OnGameLateUpdate.CallGuarded("OnGameLateUpdate"); }

void GamePlay::OnFocus(bool hasFocus) {
    GameHooks::OnGameApplicationFocus.CallGuarded("OnGameApplicationFocus", hasFocus);
    if (!hasFocus) {
        leaveDate = DateTime::Now();
        GameDebug::Log("离开游戏设置时间{}", leaveDate.Format());
        return;
    }
    // Leaving at 12:00:00 and returning at 12:01:30 passes 90.
    GameHooks::OnBackApplication.CallGuarded("OnBackApplication", (DateTime::Now() - leaveDate).TotalSeconds());
    GameDebug::Log("回到游戏{}", TimerMgr::GetNow().Format());
}

void GamePlay::PopUpSettingLogin() {
    // A player signed in with the server is left alone, and so is one whose nearest chapter has
    // index 1 or lower; from index 2 on the reminder appears.
    if (LoginState::Instance().ServerLoginSuccess || ChapterController::Instance().GetNearestChapter()->index < 2)
        return;
    const Completion<> openAccount = [] {
        UIController::Instance().PopupWin(SettingWindowUIArgs{SettingContentType::Account});
    };
    PopWinCtrl::Instance().PushPopWin(WinName::SubpageUI, UniversalPopWinArgs{.title = Tr("set015"),
                                                                              .message = Tr("set014"),
                                                                              .confirm = openAccount,
                                                                              .cancelLabel = Tr("Weapon011"),
                                                                              .confirmLabel = Tr("Equip036")});
}

void GamePlay::GetRankListInfo() {
    ChallengeSystem::Instance().RequestUserInfo();
    DayRankListSystem::Instance().RequestUserInfo();
    WeekRankListSystem::Instance().RequestUserInfo();
}

void GamePlay::ExitGame() {
    GA::ReportLastLoginTime();
    // This is only a request, so the line below still runs and the save is closed later, in
    // `OnDestroy`.
    FrameLoop::RequestQuit();
    GameDebug::Log("退出游戏");
}

// The store stays open until the component goes, so that the rest of the last frame may still write.
void GamePlay::OnDestroy() {
    // Subscribers have to be called before the hooks are emptied below, or there would be none
    // left to call.
    GameHooks::OnGameQuit.CallGuarded("OnGameQuit");
    DataMgr::Instance().DisposeDB();
    // The hooks belong to the run: one started later in the same process subscribes anew.
    for (Chain<>* hook :
         {&GameHooks::OnGameUpdate, &GameHooks::OnGameLateUpdate, &GameHooks::OnGameFixUpdate, &GameHooks::OnBack,
          &GameHooks::OnAllInitComplete, &GameHooks::OnGameInit, &GameHooks::OnGameQuit}) {
        hook->Clear();
    }
    // These two pass an argument, so they have other types than the hooks in the list and are
    // emptied on their own.
    GameHooks::OnGameApplicationFocus.Clear();
    GameHooks::OnBackApplication.Clear();
}

}  // namespace game
