#include "game/app/GamePlay.h"

#include "game/app/GameHooks.h"
#include "game/core/GameDebug.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/store/DataMgr.h"
#include "game/sdk/GA.h"

namespace game {

REGISTER_CLASS(GameCurve);
REGISTER_CLASS(GamePlay);

void GamePlay::OnCreate() {
    entity->KeepAcrossScenes();
    // TODO(ui): hook the screen orientation check.
    GameDebug::ActiveLog(false);
    // TODO(app): read the stored server token and its expiry.
}

void GamePlay::Start() { StartRoutine(StartUpOrGiveUp()); }

Routine GamePlay::StartUpOrGiveUp() {
    try {
        co_await StartUp();
    } catch (const std::exception& cause) {
        Errors::ReportCaught("start-up");
        startUpFailure = cause.what();
    }
}

void GamePlay::PhysicsUpdate() { GameHooks::OnGameFixUpdate.CallGuarded("OnGameFixUpdate"); }

void GamePlay::Update() {
    // TODO(ui): the back key.
    GameHooks::OnGameUpdate.CallGuarded("OnGameUpdate");
}

void GamePlay::LateUpdate() { GameHooks::OnGameLateUpdate.CallGuarded("OnGameLateUpdate"); }

void GamePlay::OnFocus(bool hasFocus) {
    GameHooks::OnGameApplicationFocus.CallGuarded("OnGameApplicationFocus", hasFocus);
    if (!hasFocus) {
        leaveDate = DateTime::Now();
        GameDebug::Log("离开游戏设置时间{}", leaveDate.Format());
        return;
    }
    GameHooks::OnBackApplication.CallGuarded("OnBackApplication", (DateTime::Now() - leaveDate).TotalSeconds());
    GameDebug::Log("回到游戏{}", TimerMgr::GetNow().Format());
}

void GamePlay::ExitGame() {
    GA::ReportLastLoginTime();
    FrameLoop::RequestQuit();
    GameDebug::Log("退出游戏");
}

// The store stays open until the component goes, so that the rest of the last frame may still write.
void GamePlay::OnDestroy() { DataMgr::Instance().DisposeDB(); }

}  // namespace game
