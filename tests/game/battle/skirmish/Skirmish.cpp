/*
 * Runs a small battle from its start through its restarts to its result. StartGame ends in
 * Restart, and RestartAttempt clears the last attempt before it launches StartUp, which works
 * through two named steps and then opens the HUD.
 */
#include "game/battle/skirmish/Skirmish.h"

#include "game/battle/BattleKinds.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/skirmish/SkirmishScreens.h"
#include "game/battle/steps/BattleProcess.h"

namespace game {

REGISTER_BATTLE_KIND(Skirmish);

namespace {

/// A step that ends by saying so, a frame after it began.
class SkirmishMuster : public BattleProcess {
public:
    void Begin() override {
        Keep(Delay::Frames(1, {this, [this] { Done(); }}));
    }
};

/// A step that is a routine, half a second long.
class SkirmishSignal : public BattleProcess {
public:
    Routine Run() override { co_await Seconds(0.5f); }
};

}  // namespace

REGISTER_CLASS(SkirmishMuster);
REGISTER_CLASS(SkirmishSignal);

void Skirmish::InitCtrls() {
    Append(New<SkirmishLog>());
    Append(New<BattleTimerCtrl>());
}

void Skirmish::StartGame() {
    Station() = GameStation::Battle;
    HookBackground(true);
    for (int raise = 0; raise < extraCovers; ++raise) RaiseCover();
    Restart();
}

void Skirmish::RestartAttempt() {
    ++attempts;
    IsResult = false;
    mustered.Clear();
    RestartAspects(field);
    // The old step and routine must be gone before the new one is stored, or two start-ups could
    // run at once.
    DisposeBattleProcessAndCoroutine();
    haveStartTask = true;
    actionQueueCoroutine = StartRoutine(StartUp());
}

Routine Skirmish::StartUp() {
    const auto named = [this](const std::string& name) {
        mustered.Add(name);
        return BattleProcess::Create(name);
    };
    // Each step is noted in `mustered` as it is made, and the HUD waits for the whole queue.
    co_await RunStepQueue({"SkirmishMuster", "SkirmishSignal"}, named);
    SkirmishScreens().OpenHud();
}

void Skirmish::Decide(bool won) {
    // The base accepts only the first decision, so the result is shown once.
    if (BattleControllerBase::Decide(won)) SkirmishScreens().ShowResult(won);
}

void Skirmish::LeaveScreens() { SkirmishScreens().Leave({}); }

}  // namespace game
