/*
 * Plays the timed puzzles of a mission through their real window, pressing the buttons a player
 * would. Each solver reads the panel's state frame by frame and lets TapWhen press at the right
 * moment; progress is read from the index of the current task node, and the end of the mission
 * from result. ReachDrillNode solves the puzzles in the drill's order, so a test of a later puzzle
 * also relies on the earlier solvers. The remaining tests let the limit run out, spend it on a
 * wrong pick, or pause and leave.
 */
#include "engine/ui/Canvas.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/MiniGames.h"
#include "game/battle/objectives/Objectives.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/minigames/CircleMiniGame.h"
#include "game/ui/battle/minigames/HackPasswordMiniGame.h"
#include "game/ui/battle/minigames/MissionMiniGamePop.h"
#include "game/ui/battle/minigames/UnlockSafeBoxPop.h"
#include "game/ui/framework/UIModel.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

/// The drill of node puzzles, each solved through its buttons or lost to its time limit.
class MiniGameMission : public BattleTest {
protected:
    // Its nodes are the circle, the safe and the grid, at indexes 0, 1 and 2; ReachDrillNode
    // depends on that order.
    static constexpr int kDrill = 100177;
    // Node 0 has no puzzle here, and the circle comes with node 1.
    static constexpr int kAfterAWait = 100176;
    static constexpr float kLimit = 40;
    // Frames that pass between the check that a press is due and the press taking effect. The
    // safe's aim and the time before a wrong pick are both corrected by it.
    static constexpr int kTapFrames = 1;

    /// A solved puzzle's banner shows for a while over the fight.
    void AwaitBannerGone() {
        // Waiting for it to open comes first: a wait for it to be closed would succeed at once if
        // the banner had not appeared yet.
        EXPECT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::LockSuccessPop); }, 3));
        EXPECT_TRUE(RunUntil([] { return !Windows().IsOpen(WinName::LockSuccessPop); }, 5));
        Settle();
    }

    template <class Panel>
    Ref<Panel> AwaitPanel() {
        EXPECT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::MissionMiniGamePop); }, 10));
        // One window serves all the puzzles, and the type asked for picks the panel inside it.
        // Callers assert on the result before using it.
        const Ref<Panel> panel = Windows().Get(WinName::MissionMiniGamePop)->viewBase()->entity->GetInChildren<Panel>();
        EXPECT_TRUE(panel && panel->entity->IsActive());
        return panel;
    }

    /// False once the node has been won.
    bool TapWhen(const std::string& button, const std::function<bool()>& ready) {
        // Read before aiming, so that a node won while the aim settles is noticed too.
        const int node = NodeIndex();
        // Aiming waits for the button to be still, so it comes first.
        const Vec2 at = driver->Aim("MissionMiniGamePop/" + button);
        // A change of node ends the wait as well. It is then reported as false and nothing is
        // pressed, since the button belongs to a puzzle already over.
        EXPECT_TRUE(RunUntil([&] { return NodeIndex() != node || ready(); }, 30));
        if (NodeIndex() != node) return false;
        driver->HoldAt(at, 0);
        return true;
    }

    /// The node's time runs out with the panel still up: the mission is lost and the window goes with its panel.
    void ExpectLostToTheLimit(const Ref<MiniGamePanel>& panel) {
        ASSERT_TRUE(panel);
        // Two seconds of slack over the full limit, counted from when the panel was found.
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, kLimit + 2));
        EXPECT_FALSE(*result);
        Settle();
        EXPECT_FALSE(Windows().IsOpen(WinName::MissionMiniGamePop));
        // The panel's own flag, not merely the effect of its window being hidden.
        EXPECT_FALSE(panel->entity->IsActiveSelf());
    }

    int NodeIndex() const { return Battle().TaskCtrl->battleTaskInfos.IndexOf(Battle().TaskCtrl->CurBattleTaskInfo); }

    void SolveCircle() {
        const Ref<CircleMiniGame> circle = AwaitPanel<CircleMiniGame>();
        ASSERT_TRUE(circle);
        // Hits at the start of the arc, where its golden core may not be: at most five fill the bar.
        for (int hit = 0; hit <= 5; ++hit) {
            // The loop allows a sixth pass so that the call after a fifth hit can see the node won
            // and return. The press is made from 4 degrees before the arc's start to just under 8
            // after it: for an arc at 90, from 86 up to 98.
            if (!TapWhen("Circle/Controls/pointBtn", [&] {
                    const float angle = circle->PointerAngle();
                    return circle->IsTurning() && circle->pointBtn->IsInteractable() &&
                           angle >= circle->regoinAngle - 4 && angle < circle->regoinAngle + 8;
                }))
                return;
        }
        ADD_FAILURE() << "five hits did not solve the circle";
    }

    void SolveSafe() {
        const Ref<UnlockSafeBoxPop> safe = AwaitPanel<UnlockSafeBoxPop>();
        ASSERT_TRUE(safe);
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_TRUE(TapWhen("Safe/Controls/comfirmBtn", [&] {
                if (!safe->comfirmBtn->IsInteractable()) return false;
                // Looked up again on each frame, because the current reel changes as they are
                // confirmed.
                const Ref<SafeBoxScrollItem> items = safe->safeBoxScrollItems[safe->currentScrollIndex].Lock();
                const float pitch = items->Pitch();
                // Where the reel will be when the press takes effect, wrapped at its full height.
                const float run =
                    std::fmod(items->Travelled() + items->Speed() * kFrameSeconds * kTapFrames, items->hight);
                // Places count backwards from 2 as the reel runs, and the added 6 keeps the
                // remainder from going negative. With a pitch of 100, a run of 410 has passed 4
                // places: 2 - 4 = -2, which wraps to 4.
                const int place = ((2 - static_cast<int>(std::floor(run / pitch))) % 6 + 6) % 6;
                // Presses just in the first 25 units of a place, so that the reel is not about to
                // leave it; the run of 410 is 10 into its place.
                return run - pitch * std::floor(run / pitch) < 25 && place == items->passwordIndex;
            }));
        }
    }

    /// Enters the drill and solves its puzzles up to the node of that index, which then begins.
    void ReachDrillNode(int node) {
        Enter(kDrill);
        StartFight();
        // Only the first two puzzles are solved here, so the furthest node to ask for is 2.
        for (int solved = 0; solved < node; ++solved) {
            if (solved == 0) SolveCircle();
            if (solved == 1) SolveSafe();
            ASSERT_TRUE(RunUntil([&] { return NodeIndex() == solved + 1; }, 5));
            // The next puzzle is not touched until the banner of the last one has gone.
            AwaitBannerGone();
        }
    }

    void SolveHack() {
        const Ref<HackPasswordMiniGame> hack = AwaitPanel<HackPasswordMiniGame>();
        ASSERT_TRUE(hack);
        for (int pick = 0; pick < 4; ++pick) {
            EXPECT_TRUE(TapWhen("Hack/Controls/selectBtn", [&] {
                const Ref<HackPasswordItem> cell = hack->CurrentItem();
                // A digit already picked still counts as correct, so isSelect keeps the cursor
                // from pressing it twice.
                return cell && cell->isCorrectPassword && !cell->isSelect && hack->selectBtn->IsInteractable();
            }));
        }
    }
};

TEST_F(MiniGameMission, EachPuzzleWinsItsNode) {
    ASSERT_NO_FATAL_FAILURE(ReachDrillNode(2));
    SolveHack();
    // The grid is the drill's last node, so solving it ends the mission.
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 10));
    EXPECT_TRUE(*result);
}

TEST_F(MiniGameMission, APuzzleAfterANodeWithoutOneOpensWithItsOwnNode) {
    Enter(kAfterAWait);
    StartFight();
    // Stays closed for a whole second, which shows that the window belongs to the node and not to
    // the start of the fight.
    EXPECT_FALSE(RunUntil([] { return Windows().IsOpen(WinName::MissionMiniGamePop); }, 1));
    ASSERT_TRUE(RunUntil([&] { return NodeIndex() == 1; }, 10));
    const Ref<CircleMiniGame> circle = AwaitPanel<CircleMiniGame>();
    ASSERT_TRUE(circle);
    EXPECT_TRUE(RunUntil([&] { return circle->IsTurning(); }, 3));
}

TEST_F(MiniGameMission, APuzzleLeftAloneLosesTheMissionToItsTimeLimit) {
    Enter(kDrill);
    StartFight();
    const Ref<CircleMiniGame> circle = AwaitPanel<CircleMiniGame>();
    ASSERT_TRUE(circle);
    const auto shown = [&] { return std::stoi(circle->remainTimeText->GetText()); };
    // The limit has already run while the panel was awaited, so anything from 38 up passes.
    EXPECT_GE(shown(), kLimit - 2);
    RunSeconds(kLimit / 2);
    EXPECT_NEAR(shown(), kLimit / 2, 2);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, kLimit));
    EXPECT_FALSE(*result);
    Settle();
    EXPECT_FALSE(Windows().IsOpen(WinName::MissionMiniGamePop));
    EXPECT_FALSE(circle->entity->IsActiveSelf());
}

TEST_F(MiniGameMission, TheSafeLeftAloneLosesTheMissionToItsTimeLimit) {
    ASSERT_NO_FATAL_FAILURE(ReachDrillNode(1));
    ExpectLostToTheLimit(AwaitPanel<UnlockSafeBoxPop>());
}

TEST_F(MiniGameMission, TheGridLeftAloneLosesTheMissionToItsTimeLimit) {
    ASSERT_NO_FATAL_FAILURE(ReachDrillNode(2));
    ExpectLostToTheLimit(AwaitPanel<HackPasswordMiniGame>());
}

TEST_F(MiniGameMission, AWrongPickCostsTwoSecondsOfTheLimit) {
    ASSERT_NO_FATAL_FAILURE(ReachDrillNode(2));
    const Ref<HackPasswordMiniGame> hack = AwaitPanel<HackPasswordMiniGame>();
    const Ref<GameTask::NTimeVictory> limit = MiniGamePanel::NodeTimeLimit();
    ASSERT_TRUE(limit);
    // In a mission never won, the cursor waits on the first digit with a pulsing hint until it is picked.
    ASSERT_TRUE(RunUntil([&] { return hack->isInGuide; }, 30));
    EXPECT_TRUE(hack->fadeTween->Handle().IsPlaying());
    ASSERT_TRUE(TapWhen("Hack/Controls/selectBtn", [&] { return hack->isInGuide; }));
    EXPECT_FALSE(hack->isInGuide);
    EXPECT_FALSE(hack->fadeTween->Handle().IsPlaying());
    EXPECT_EQ(hack->order, 1);
    float before = 0;
    // The time is noted on each check, so the value kept is that of the frame of the press, less
    // the frame the press takes. What is missing from it afterwards is the cost of the pick.
    ASSERT_TRUE(TapWhen("Hack/Controls/selectBtn", [&] {
        const Ref<HackPasswordItem> cell = hack->CurrentItem();
        before = limit->GetRemainTime() - kFrameSeconds * kTapFrames;
        return hack->IsSweeping() && cell && !cell->isCorrectPassword;
    }));
    // A wrong pick costs time but does not move the order on.
    EXPECT_EQ(hack->order, 1);
    const float left = limit->GetRemainTime();
    EXPECT_NEAR(left, before - 2, 0.1f);
    // The "-2s" flashes up and is gone again when the cursor moves on.
    const Ref<CanvasGroup> cost = hack->reduceTimeTween->entity->Get<CanvasGroup>();
    EXPECT_TRUE(RunUntil([&] { return cost->alpha > 0.5f; }, 0.5f));
    EXPECT_TRUE(RunUntil([&] { return cost->alpha == 0 && !hack->reduceTimeTween->Handle().IsPlaying(); }, 1));
}

TEST_F(MiniGameMission, ThePauseHidesThePuzzleAndGivesItBackOrClosesItOnLeaving) {
    Enter(kDrill);
    StartFight();
    const Ref<CircleMiniGame> circle = AwaitPanel<CircleMiniGame>();
    const Ref<Entity> window = Windows().Get(WinName::MissionMiniGamePop)->viewBase()->entity;
    const auto pause = [this] {
        // Calls the HUD's pause directly instead of tapping for it. A failed assert in this lambda
        // leaves the lambda alone, and the test goes on.
        Windows().Get(WinName::HudUI)->GetEntityBase<UIHud>()->OnPause();
        ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::GamePauseUI); }, 2));
        Settle();
    };
    pause();
    EXPECT_FALSE(window->IsActiveSelf());
    // The puzzle still counts as open while the pause hides it, which is what lets resuming bring
    // it back.
    EXPECT_TRUE(MissionMiniGamePop::isOpen);
    Tap("ResumeButton");
    Settle();
    EXPECT_TRUE(window->IsActiveSelf());
    EXPECT_TRUE(circle->entity->IsActive());
    EXPECT_TRUE(RunUntil([&] { return circle->IsTurning(); }, 2));

    pause();
    Tap("QuitButton");
    // The task controller is gone once the mission has been left, and the windows are checked
    // after loading has finished.
    ASSERT_TRUE(RunUntil([] { return !Battle().TaskCtrl && !Windows().isLoading; }, 10));
    EXPECT_FALSE(Windows().IsOpen(WinName::MissionMiniGamePop));
    // The flag is static, so one left set would carry over into the next mission.
    EXPECT_FALSE(MissionMiniGamePop::isOpen);
}

}  // namespace
}  // namespace game
