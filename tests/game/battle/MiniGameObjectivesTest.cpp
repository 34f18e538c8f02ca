/*
 * Drives the mini-game objectives without a battle. Made builds a task from a hand-written row and
 * marks it started, the tests play the mini-game by dispatching global events, and Met polls the
 * task once before asking for success. Since the events reach every registered listener, several
 * live tasks can hear the same dispatch; the tests use this to compare requirements or remove
 * listeners where cases must stay apart.
 */
#include "game/battle/objectives/MiniGames.h"
#include "game/core/events/Events.h"
#include "support/Game.h"

namespace game {
namespace {

using namespace support;
using namespace GameTask;

class MiniGameObjectives : public GameTest {
protected:
    // Create yields null for a row it refuses, so the result has to be tested before use. IsStart
    // is set by hand because no battle does it here.
    template <class T = GameTaskItem>
    static Ref<T> Made(TaskID kind, const std::string& param1 = "") {
        const Ref<TaskItem> row = New<TaskItem>();
        row->taskName = kind;
        row->param1 = param1;
        const Ref<GameTaskItem> task = GameTaskItem::Create(row);
        if (task) task->IsStart = true;
        return task.As<T>();
    }

    /// Polls as the node does each frame.
    static bool Met(const Ref<GameTaskItem>& task) {
        task->OnBattleRunning();
        return task->IsSuccess();
    }
};

TEST_F(MiniGameObjectives, TheCircuitIsMetByExactlyTheSwitchesOfItsAnswer) {
    struct Case {
        std::string answer;
        List<int> shots;
        bool met;
    };
    // Each shot toggles a switch, and the closed set must equal the answer. For 1_2 the shots 1,
    // 3, 2 take it from {3} to {3, 1}, {1} and {1, 2}, which matches.
    const List<Case> cases = {
        {"1_2_3", {1, 2}, true},      // switch 3 starts closed
        {"1_2_3", {3, 1, 2}, false},  // the first shot opens it
        {"1_2", {1}, false},          // the right size, but 3 is not in the answer
        {"1_2", {1, 3, 2}, true},    {"3", {}, true},
    };
    for (const Case& c : cases) {
        const Ref<ConnectCircuitMiniGame> task = Made<ConnectCircuitMiniGame>(TaskID::ConnectCircuitMiniGame, c.answer);
        ASSERT_TRUE(task);
        int completions = 0;
        // The callback writes to a local of this round, so the same handle is unregistered before
        // the round ends.
        const auto onComplete = Callback<>{task.Get(), [&] { ++completions; }};
        Events::CircuitSwitchComplete.Register(onComplete);
        for (const int n : c.shots) Events::CircuitSwitchShoot.Dispatch(n);
        EXPECT_EQ(Met(task), c.met) << c.answer << " after " << c.shots.Count() << " shots";
        EXPECT_EQ(completions, c.met ? 1 : 0);
        Events::CircuitSwitchComplete.Unregister(onComplete);
        task->Dispose();
    }
    // Malformed answers are refused on creation: an empty one, an empty part, a letter, a space at
    // either end and a sign.
    for (const std::string bad : {"", "1__2", "1_x", " 1_2", "1_2 ", "+1_2"})
        EXPECT_FALSE(Made(TaskID::ConnectCircuitMiniGame, bad)) << bad;
}

TEST_F(MiniGameObjectives, TheCircleNeedsItsPointsAndAnnouncesEachSuccess) {
    const Ref<GameTaskItem> five = Made(TaskID::RotatingPointerMiniGame, "5");
    const Ref<GameTaskItem> six = Made(TaskID::RotatingPointerMiniGame, "6");
    const Ref<GameTaskItem> none = Made(TaskID::RotatingPointerMiniGame, "");
    int doors = 0;
    const auto onOpen = Callback<>{five.Get(), [&] { ++doors; }};
    Events::RotatingPointerMiniGameSuccess.Register(onOpen);
    EXPECT_FALSE(Met(none));
    Events::RotatingPointerMiniGame.Dispatch(5);
    EXPECT_TRUE(Met(five));
    EXPECT_TRUE(Met(none));
    EXPECT_FALSE(Met(six));
    // Points add up over dispatches: the first 5 falls short of 6, the second brings 10.
    Events::RotatingPointerMiniGame.Dispatch(5);
    EXPECT_TRUE(Met(six));
    // One announcement for each of the three tasks that were met, whichever task the callback is
    // tied to.
    EXPECT_EQ(doors, 3);
    Events::RotatingPointerMiniGameSuccess.Unregister(onOpen);
}

TEST_F(MiniGameObjectives, TheCodesMatchOnlyAsTheyStandAndComeFromTheirChoices) {
    const Ref<MatrixPasswordMiniGame> hack = Made<MatrixPasswordMiniGame>(TaskID::MatrixPasswordMiniGame);
    ASSERT_EQ(hack->password.size(), 7u);
    // Digits stand at places 0, 2, 4 and 6, with separators between; the code without them must
    // not match.
    for (int i = 0; i < 7; i += 2) EXPECT_TRUE(isdigit(hack->password[i])) << hack->password;
    std::string bare = hack->password;
    std::erase(bare, '_');
    Events::MatrixPasswordMiniGame.Dispatch(bare);
    EXPECT_FALSE(Met(hack));
    Events::MatrixPasswordMiniGame.Dispatch(hack->password);
    EXPECT_TRUE(Met(hack));

    const Ref<PasswordCrackMiniGame> safe = Made<PasswordCrackMiniGame>(TaskID::PasswordCrackMiniGame);
    ASSERT_TRUE(safe);
    const List<std::string> parts = Split(safe->password, '_');
    ASSERT_EQ(parts.Count(), 5);
    const List<List<std::string>> choices = {safe->num1, safe->num2, safe->num3, safe->num4, safe->num5};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(choices[i].Contains(parts[i])) << safe->password;
    Events::PasswordCrackMiniGame.Dispatch("wrong");
    EXPECT_FALSE(Met(safe));
    Events::PasswordCrackMiniGame.Dispatch(safe->password);
    EXPECT_TRUE(Met(safe));
}

TEST_F(MiniGameObjectives, TheSubmarineFailsOnlyAfterStayingTiltedForItsTime) {
    const Ref<GameTaskItem> task = Made(TaskID::SubmarineDrainageMiniGame, "4");
    // Levelling out restarts the count. The tilts of 3 and 3 seconds do not add up to pass the
    // limit of 4, but 1.5 more make the second one 4.5.
    Events::SubmarineAngleOverLimit.Dispatch(true);
    RunSeconds(3);
    Events::SubmarineAngleOverLimit.Dispatch(false);
    RunSeconds(2);
    Events::SubmarineAngleOverLimit.Dispatch(true);
    RunSeconds(3);
    EXPECT_FALSE(task->IsFail());
    RunSeconds(1.5f);
    EXPECT_TRUE(task->IsFail());

    const Ref<GameTaskItem> saved = Made(TaskID::SubmarineDrainageMiniGame, "4");
    Events::SubmarineAngleOverLimit.Dispatch(true);
    RunSeconds(2);
    // Reporting false leaves the objective open; true meets it and also ends the tilt count, as
    // the 2 + 3 seconds that follow the tilt would otherwise exceed 4.
    Events::SubmarineAngleNormal.Dispatch(false);
    EXPECT_FALSE(Met(saved));
    Events::SubmarineAngleNormal.Dispatch(true);
    RunSeconds(3);
    EXPECT_TRUE(Met(saved));
    EXPECT_FALSE(saved->IsFail());
}

}  // namespace
}  // namespace game
