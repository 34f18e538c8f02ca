#include "game/app/GamePlay.h"
#include "game/ui/framework/UICommpont.h"
#include "support/Game.h"

namespace {

using namespace game;

class Boot : public support::GameTest {};

TEST_F(Boot, ReachesTheMenu) {
    EXPECT_TRUE(GamePlay::Instance()->AllInitComplete);
    EXPECT_FALSE(UIController::commpont()->StartLoading);
    EXPECT_TRUE(UIController::commpont()->camera3D);
    EXPECT_TRUE(Windows().IsOpen(WinName::SubpageUI));
    Shot("menu");
}

}  // namespace
