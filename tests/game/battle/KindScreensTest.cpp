// The countdown that every kind with a preparation window runs, against whichever kind's screens its step names.

#include "game/battle/KindScreens.h"
#include "game/battle/steps/PrepareSteps.h"
#include "game/core/time/Timer.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunSeconds;

/// Notes what a kind's step asks of its screens.
class KindRecorder : public IKindScreens {
public:
    List<std::string> asked;
    Ref<Timer> counted;

    void StartCountdown(const Ref<Timer>& timer) override {
        counted = timer;
        asked.Add("countdown");
    }
    void ClosePrepare() override { asked.Add("close"); }
};

class RecordedCountdown : public CountdownStep {
public:
    mutable KindRecorder screens;

protected:
    IKindScreens& Screens() const override { return screens; }
    void EndFlyOver() override { screens.asked.Add("fly-over ends"); }
};

/// In the game, whose timers count on the frames that a test steps.
class KindCountdown : public support::GameTest {};

TEST_F(KindCountdown, TheKindsWindowCountsTheStepsTimerThenClosesBeforeTheFlyOverEnds) {
    const auto step = New<RecordedCountdown>();
    step->Begin();
    KindRecorder& screens = step->screens;
    EXPECT_EQ(screens.asked, List<std::string>{"countdown"});
    EXPECT_EQ(screens.counted, step->timer);

    RunSeconds(CountdownStep::kSeconds + 0.2f);
    EXPECT_EQ(screens.asked, List<std::string>{"countdown"});
    EXPECT_FALSE(step->IsDone());
    RunSeconds(CountdownStep::kCloseSeconds);
    EXPECT_EQ(screens.asked, (List<std::string>{"countdown", "close"}));
    EXPECT_FALSE(step->IsDone());
    RunSeconds(CountdownStep::kCameraGoneSeconds - CountdownStep::kCloseSeconds);
    EXPECT_EQ(screens.asked, (List<std::string>{"countdown", "close", "fly-over ends"}));
    EXPECT_TRUE(step->IsDone());
    step->Dispose();
}

TEST_F(KindCountdown, AStepLetGoBeforeTheEndClosesNothing) {
    const auto step = New<RecordedCountdown>();
    step->Begin();
    RunSeconds(1);
    step->Dispose();
    RunSeconds(CountdownStep::kSeconds + CountdownStep::kCameraGoneSeconds);
    EXPECT_EQ(step->screens.asked, List<std::string>{"countdown"});
    EXPECT_FALSE(step->IsDone());
}

}  // namespace
}  // namespace game
