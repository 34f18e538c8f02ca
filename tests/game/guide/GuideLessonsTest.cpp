/*
 * Plays a newcomer's way from the hub into the first battle and checks the lessons laid over it.
 * The fixture goes as far as the battle's HUD; the test then leaves through the pause window,
 * looks for leftovers and enters again. Both entries share EnterTheBattle, which takes the path of
 * the start button because the tutorial moves that button on the first try.
 */
#include "apps/drive/Sight.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideUIController.h"
#include "support/Game.h"

namespace game {
namespace {

/// A newcomer, led from the hub into the first mission.
class FirstBattleLessons : public support::GameTest {
protected:
    void SetUp() override {
        tutorials = true;
        Launch();
        Tap("dialogClick");
        Tap("BtnMissions");
        // The tutorial lifts the briefing's start button above its mask.
        EnterTheBattle("uiGuideRoot/StartButton");
    }

    void EnterTheBattle(const std::string& start) {
        driver->WaitForWindow("StageTaskPageUI");
        driver->Wait(1);
        Tap(start);
        driver->WaitForWindow("HudUI");
        driver->Wait(1);
    }

    static Ref<Entity> Overlay() { return GuideSystem::Instance().uiController->entity; }
};

TEST_F(FirstBattleLessons, LeaveNothingBehindWhenTheBattleIsLeftAndBeginAgainOnTheNextTry) {
    // Counts both kinds of lesson together, so 1 after the drag means that the drawing lesson has
    // replaced the aiming one instead of joining it.
    const auto lessonsShown = [] {
        return Overlay()->Children().CountIf([](const Ref<Entity>& child) {
            return child->Name() == "GuideSight(Clone)" || child->Name() == "GuideFire(Clone)";
        });
    };
    const auto aimThenDraw = [&] {
        // A failed ASSERT leaves this lambda alone; the test that called it goes on.
        ASSERT_TRUE(drive::IsVisible("GuideSight/scroll")) << "the aiming lesson, with the view's drag area";
        driver->Drag("GuideSight/scroll", {80, 0});
        driver->Wait(3);
        EXPECT_TRUE(drive::IsVisible("GuideFire/fire")) << "the drawing lesson, with the bow button";
        EXPECT_EQ(lessonsShown(), 1);
    };
    aimThenDraw();

    Tap("HudUI/pause");
    driver->WaitForWindow("GamePauseUI");
    Tap("GamePauseUI/QuitButton");
    driver->WaitForWindow("SubpageUI");
    Settle();
    EXPECT_EQ(lessonsShown(), 0);

    Tap("BtnMissions");
    driver->WaitForWindow("LevelSelectUI");
    Tap("LevelSelectUI/StartButton");
    EnterTheBattle("StageTaskPageUI/StartButton");
    aimThenDraw();
}

}  // namespace
}  // namespace game
