/*
 * Plays a boss finish up to the moment its window asks for a swipe, then answers rightly, wrongly
 * or not at all. The fixture enters a mission, starts the fight and gathers the succeed and fail
 * events as words in a list. The stored QTETutorial count decides whether the hints show, and with
 * them whether time stands still or merely crawls until the answer.
 */
#include "apps/drive/Sight.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Time.h"
#include "game/battle/CutScenes.h"
#include "game/core/events/Events.h"
#include "game/level/qte/QTE.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/battle/qte/QTEUI.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"

namespace {

using namespace engine;
using namespace game;

class QuickTime : public support::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Enter(100101);
        StartFight();
        Events::QTESucceed.Register({ear, [this] { outcomes.Add("won"); }});
        Events::QTEFail.Register({ear, [this] { outcomes.Add("lost"); }});
    }

    /// Plays the finish until its window shows.
    Ref<AnimatorObject> PlayUntilAsked() {
        const Ref<AnimatorObject> finish = CutScenes::Create("Boss_rock_QTE");
        finish->Play();
        EXPECT_TRUE(support::RunUntil([] { return UIController::Instance().IsOpen(WinName::QTEUI); }, 5));
        return finish;
    }

    // Press, move and release each get their own frames, so that the window sees a drag and not a
    // single jump.
    static void Swipe(Vec2 by) {
        const Vec2 from{640, 360};
        Input::PressPointer(0, from);
        support::RunFrames();
        Input::MovePointer(0, from + by);
        support::RunFrames();
        Input::ReleasePointer(0, from + by);
        support::RunFrames();
    }

    /// Runs until the finish has told how it went.
    std::string Outcome() {
        // An empty answer means that neither event came within 10 seconds.
        support::RunUntil([this] { return !outcomes.IsEmpty(); }, 10);
        return outcomes.IsEmpty() ? "" : outcomes.Last();
    }

    Ref<Object> ear = New<Object>();
    List<std::string> outcomes;
};

TEST_F(QuickTime, WhileTheHintsShowTimeStandsStillUntilTheRightSwipe) {
    // The test depends on starting with the hints still on.
    ASSERT_TRUE(QTEUI::IsOnTutorial());
    const Ref<AnimatorObject> finish = PlayUntilAsked();
    support::RunSeconds(3);
    EXPECT_EQ(Time::Scale(), 0) << "no time limit while the hints show";
    EXPECT_TRUE(UIController::Instance().IsOpen(WinName::QTEUI));
    EXPECT_TRUE(drive::IsVisible("QTEUI/handImage"));
    EXPECT_TRUE(drive::ShowsText("QTEUI/lable", "Swipe right!"));
    Shot("qte-window");

    // This short drag goes the wrong way. Had it counted as a swipe, it would have failed the
    // finish.
    Swipe({-12, 0});
    EXPECT_EQ(Time::Scale(), 0) << "a drag of no more than twenty pixels is no swipe";
    // The drag is not quite level: 90 across against 10 upright still counts as a swipe to the
    // right.
    Swipe({90, 10});
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(finish->actionRight);
    EXPECT_EQ(Outcome(), "won");
    // A right answer while the hints show raises the count by one.
    EXPECT_EQ(Preferences::GetInt("QTETutorial"), 1);
    EXPECT_FALSE(UIController::Instance().IsOpen(WinName::QTEUI));
    finish->entity->Destroy();
}

TEST_F(QuickTime, AWrongSwipeOrTheEndOfTheReactionTimeFailsIt) {
    Preferences::SetInt("QTETutorial", 0);
    const Ref<AnimatorObject> first = PlayUntilAsked();
    Swipe({0, 80});
    EXPECT_EQ(Time::Scale(), 1) << "a wrong swipe gives the world its speed back";
    EXPECT_TRUE(first->actionWrong);
    EXPECT_EQ(Outcome(), "lost");
    EXPECT_EQ(Preferences::GetInt("QTETutorial"), 0) << "a wrong answer does not count towards the hints' end";
    first->entity->Destroy();

    // A count of 2 ends the hints, so the reaction time applies from here on.
    Preferences::SetInt("QTETutorial", 2);
    // Outcome returns as soon as the list holds anything, so the loss from the first finish has to
    // be cleared.
    outcomes.Clear();
    const float reaction = QTECtrl::ReactionSeconds();
    ASSERT_GT(reaction, 0);
    const Ref<AnimatorObject> second = PlayUntilAsked();
    support::RunFrames();
    // The world moves on by only 0.01 seconds during the whole reaction time. With a reaction of
    // 0.5 seconds the scale would be 0.02, and 0.5 * 0.02 = 0.01.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01f / reaction);
    EXPECT_FALSE(drive::IsVisible("QTEUI/handImage")) << "the hints are over";
    support::RunSeconds(reaction * 0.8f);
    EXPECT_TRUE(outcomes.IsEmpty()) << "the reaction time runs in real seconds";
    EXPECT_EQ(Outcome(), "lost");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(second->actionWrong && !second->actionRight) << "the window took the silence as a wrong swipe";
    second->entity->Destroy();
}

TEST_F(QuickTime, AnArrowKeyAnswersToo) {
    Preferences::SetInt("QTETutorial", 2);
    const Ref<AnimatorObject> finish = PlayUntilAsked();
    Input::PressKey(Key::Right);
    support::RunFrames();
    Input::ReleaseKey(Key::Right);
    EXPECT_TRUE(finish->actionRight);
    EXPECT_EQ(Outcome(), "won");
    // Once the hints are over, a right answer no longer raises the count.
    EXPECT_EQ(Preferences::GetInt("QTETutorial"), 2);
    finish->entity->Destroy();
}

}  // namespace
