/*
 * Presses the back key on the hub and checks that the question about leaving appears, and that
 * either answer which stays closes it with the hub still in front.
 */
#include "game/ui/framework/UIModel.h"
#include "support/Game.h"

namespace game {
namespace {

class ExitQuestion : public support::GameTest {
protected:
    static bool Asked() {
        // Null as long as the window has not been made, and possibly present but hidden
        // afterwards, so both are asked.
        const Ref<UIModel> window = Windows().Get(WinName::ExitGamePopWindow);
        return window && window->isVisiable();
    }
};

TEST_F(ExitQuestion, TheHubsBackKeyAsksAndBothCancelAndTheBackKeyStay) {
    ASSERT_EQ(Windows().CurrentWinName(), WinName::SubpageUI);
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "the back key" : "Cancel");
        PressBack();
        ASSERT_TRUE(Asked());
        if (byKey)
            PressBack();
        else
            Tap("ExitGamePopWindow/CancelButton");
        EXPECT_FALSE(Asked());
        EXPECT_EQ(Windows().CurrentWinName(), WinName::SubpageUI);
    }
}

}  // namespace
}  // namespace game
