#include "game/battle/skirmish/Skirmish.h"

#include "game/battle/BattleKinds.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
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

void Skirmish::EnterBattle() {
    BattleControllerBase::EnterBattle();
    inBattle = true;
    Station() = GameStation::Battle;
    Append(New<SkirmishLog>());
    Append(New<BattleTimerCtrl>());
    ForEachCtrl(&IBattleCtrl::BattlePrepare);
    HookBackground(true);
    Restart();
}

void Skirmish::RestartAttempt() {
    ++attempts;
    IsResult = false;
    mustered.Clear();
    RestartAspects(field);
    DisposeBattleProcessAndCoroutine();
    haveStartTask = true;
    const auto named = [this](const std::string& name) {
        mustered.Add(name);
        return BattleProcess::Create(name);
    };
    actionQueueCoroutine = StartRoutine(RunStepQueue({"SkirmishMuster", "SkirmishSignal"}, named));
}

void Skirmish::Decide(bool won) {
    if (IsResult) return;
    IsResult = true;
    DisposeBattleProcessAndCoroutine();
    BattleControllerBase::Decide(won);
}

void Skirmish::Leave(OutGameStation station) {
    if (!std::exchange(inBattle, false)) return;
    if (!IsResult) BattlePreExit();
    HookBackground(false);
    Station() = GameStation::UI;
    TellExit(station);
    EndExit();
}

}  // namespace game
