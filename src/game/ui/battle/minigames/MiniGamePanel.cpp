/*
 * Gives the puzzles their shared dealings with the node's time limit and the arithmetic of their
 * progress bars. A penalty looks the limit up afresh, while the countdown keeps the one it found
 * in missFailTask, which its clock callback reads again on each tick. The countdown runs under a
 * single key, so starting one first stops the one before.
 */
#include "game/ui/battle/minigames/MiniGamePanel.h"

#include <cmath>

#include "engine/scene/tween/TweenComponent.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/IBattle.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/Objectives.h"
#include "game/core/time/SecondClock.h"
#include "game/fx/audio/AudioController.h"

namespace game {

namespace {

constexpr float kTimerInterval = 0.1f;
constexpr float kMostShown = 100;

}  // namespace

AudioController& MiniGamePanel::Audio() { return AudioController::Instance(); }

Ref<GameTask::NTimeVictory> MiniGamePanel::NodeTimeLimit() {
    const Ref<BattleTaskCtrl> tasks = Battlefield::Running().Objectives();
    if (!tasks || !tasks->CurBattleTaskInfo) return nullptr;
    return tasks->CurBattleTaskInfo->TaskFaildList
        .Find([](const Ref<GameTaskItem>& task) { return task.Is<GameTask::NTimeVictory>(); })
        .As<GameTask::NTimeVictory>();
}

bool MiniGamePanel::TakeTime(float seconds) {
    const Ref<GameTask::NTimeVictory> limit = NodeTimeLimit();
    // A limit with exactly `seconds` left refuses too, so a penalty cannot use up the node's last
    // time: with 2 s left, a 2 s penalty takes nothing.
    if (!limit || limit->GetRemainTime() <= seconds) return false;
    limit->AddTime(seconds);
    return true;
}

float MiniGamePanel::StepFill(float fill, int steps) {
    // Rounding drops the float error that repeated steps of 0.2 build up, so a test for a full bar
    // can compare with 1.
    return Clamp01(std::round((fill + kStepShare * static_cast<float>(steps)) * 100) / 100);
}

void MiniGamePanel::Penalise(const Weak<TweenComponent>& clock) {
    if (TakeTime(kPenaltySeconds)) clock->Restart();
}

void MiniGamePanel::RefreshDailyMissionTimer(const Weak<Label>& text, bool bounded) {
    StopRemainingTime();
    missFailTask = NodeTimeLimit();
    if (!missFailTask) return;
    const auto show = [this, text, bounded] {
        // Rounded up, so 0.2 s left still shows as 1s.
        float left = std::ceil(missFailTask->GetRemainTime());
        if (bounded) left = Clamp(left, 0.f, kMostShown);
        if (const Ref<Label> label = text.Lock()) label->SetText(fmt::format("{}s", static_cast<int>(left)));
        return true;
    };
    show();
    SecondClock::AddClock(kTimerKey, kTimerInterval, false, this, show);
}

void MiniGamePanel::StopRemainingTime() { SecondClock::StopTimer(kTimerKey); }

}  // namespace game
