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
    // TODO(hub): expect the window whatever, once it has a prefab.
    EXPECT_EQ(Windows().IsOpen(WinName::SubpageUI), Windows().Get(WinName::SubpageUI)->HasTemplate());
    Shot("menu");
}

}  // namespace
