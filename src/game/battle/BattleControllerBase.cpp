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
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/resources/HUtils.h"
#include "game/resources/SceneController.h"
#include "game/skills/rogue/SkillEvents.h"

namespace game {

GameStation& BattleControllerBase::Station() { return BattleController::Instance().GameStation; }

// Entering

Routine BattleControllerBase::EnterBehindCover(float seconds, bool fromMenu, std::function<void()> enter) {
    const std::string freezeKey = "EnterBattle";
    if (fromMenu) Prompts().HoldInput(freezeKey, true);
    CoverEntry();
    co_await RealSeconds(seconds);
    if (fromMenu) {
        BattleScreens().CloseCurrentWindow();
        Prompts().HoldInput(freezeKey, false);
    }
    enter();
}

void BattleControllerBase::CoverEntry() {
    RaiseCover();
    entryCovered = true;
}

void BattleControllerBase::EnterBattle() {
    // However the battle was asked for, through the menu's cover or straight, it holds one claim on the cover for
    // its entry: a kind that raises it as it enters does not raise it again over the menu's.
    const bool covered = std::exchange(entryCovered, false);
    if (!ChooseEntry()) return ReleaseCover(RefusedCoverSeconds());
    BattleController::Instance().SetCurrentController(this);
    if (!BeginEntry()) return ReleaseCover(RefusedCoverSeconds());
    if (CoversEntry()) {
        BattleScreens().CloseAllWindows();
        if (!covered) RaiseCover();
    }
    if (Station() == GameStation::Loading) return;
    if (!ChooseGround()) return ReleaseCover(RefusedCoverSeconds());
    inBattle = true;
    Station() = GameStation::Loading;
    LoadGround();
}

void BattleControllerBase::LoadScene(SceneName scene) {
    SceneController::Instance().Get(scene)->Load({this, [this](SceneName) { GroundLoaded(); }});
}

void BattleControllerBase::GroundLoaded() {
    if (!inBattle) return;
    OnGroundLoaded();
    BattleController::Instance().CreateStage();
    Clear();
    InitCtrls();
    BattleCtrlsPrepare();
    const CoverLift lift = LiftsCover();
    if (lift == CoverLift::BeforeItsStart) LowerCover(kCoverSeconds);
    StartGame();
    if (lift == CoverLift::AsItStarts) LowerCover(kCoverSeconds);
}

void BattleControllerBase::BattleCtrlsPrepare() { ForEachCtrl(&IBattleCtrl::BattlePrepare); }

// The cover

void BattleControllerBase::RaiseCover(bool fade) {
    fade ? BattleScreens().OpenLoading() : BattleScreens().OpenLoadingWithoutAnim();
    ++coverClaims;
}

void BattleControllerBase::LowerCover(float seconds) {
    // The screens count a lowering only while the cover is up; so does the battle.
    if (BattleScreens().IsLoading() && coverClaims > 0) --coverClaims;
    BattleScreens().CloseLoading(seconds);
}

void BattleControllerBase::ReleaseCover(float seconds) {
    while (coverClaims > 0) {
        if (!BattleScreens().IsLoading()) {
            coverClaims = 0;
            break;
        }
        LowerCover(seconds);
    }
}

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

bool BattleControllerBase::Decide(bool won, const std::function<void()>& first, const std::function<void()>& then) {
    if (std::exchange(IsResult, true)) return false;
    DisposeBattleProcessAndCoroutine();
    DataMgr::Instance().Transaction([&] {
        if (first) first();
        ForEachCtrl([won](IBattleCtrl& ctrl) { ctrl.OnTaskResult(won); });
        if (then) then();
    });
    return true;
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
    LeaveHeard();
}

// Leaving

void BattleControllerBase::Leave(OutGameStation station) {
    if (!inBattle) return;
    if (!IsResult) BattlePreExit();
    ExitBattle(station);
}

void BattleControllerBase::ExitBattle(OutGameStation station) {
    if (!std::exchange(inBattle, false)) return;
    const ExitCover cover = ExitCoverKind();
    if (cover == ExitCover::Flash) {
        RaiseCover(false);
        LowerCover(kFlashSeconds);
    }
    SkillEvents::TriggerBattleExited();
    LeaveBegins();
    // The kinds differ in one thing, which their screens can see (the top menu reads the station as it opens): the
    // campaign's and the range's menus come back as their aspects hear the exit, so the menus' station comes first
    // and the aspects hear it last, in the menus, with the scene gone; the match and the defence tell their aspects
    // in the battle, and their own screens open the lobby before the menus' station returns. The scene goes on a
    // later frame, and the cover's fade starts in this frame whatever comes before it, so the rest keeps one order.
    const bool menusFirst = MenusReturnWithAspects();
    if (menusFirst) {
        BattleScreens().SwitchStation(GameStation::UI);
        ReleaseCover(kCoverSeconds);
        LeaveScreens();
    } else {
        TellExit(station);
        if (cover == ExitCover::Fade) RaiseCover();
    }
    if (const Ref<GameScene> scene = SceneController::Instance().CurrentScene) scene->UnLoad();
    if (cover == ExitCover::Fade) LowerCover(kCoverSeconds);
    Station() = GameStation::UI;
    if (PlaysMenuMusicAtExit()) AudioController::Instance().Play(AudioName::UI_Music, true);
    if (menusFirst) {
        TellExit(station);
    } else {
        LeaveScreens();
        BattleScreens().SwitchStation(GameStation::UI);
    }
    HookBackground(false);
    LeaveEnds();
    // Whatever a step or a hook raised and never lowered comes down with the battle.
    ReleaseCover(kCoverSeconds);
    EndExit();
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
    GameDebug::Log("Back after {0} s", secondsAway);
    if (secondsAway <= kAbortSeconds && (HUtils::IsMobileData() || HUtils::IsWifi())) return;
    if (!inBattle) return;
    const bool started = haveStartTask;
    if (started) {
        if (IsResult) return;
        LowerCover(kCoverSeconds);
    }
    BattlePreExit();
    if (started) OnAbortedInBackground();
    // The battle cannot be taken up again: the notice's one button leaves it.
    BattleScreens().ShowAbortNotice({this, [this] { Leave(OutGameStation::Win); }});
}

void BattleControllerBase::OnGameApplicationFocus(bool focus) { BattleScreens().ShowFocusMask(!focus); }

}  // namespace game
