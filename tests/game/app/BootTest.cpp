/*
 * Checks the state a start leaves behind: loading finished, the hub window open and the frame rate
 * paced again. A second fixture starts the game on a damaged server file, which must be moved
 * aside with its content unchanged.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Time.h"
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
    EXPECT_FALSE(engine::Time::IsUnpaced()) << "the hub is held to the frame rate again";
    Shot("menu");
}

class DamagedServerState : public support::GameTest {
protected:
    void SetUp() override {
        // The JSON breaks off in mid-string and must lie on disk before Launch, which is when the
        // start meets it.
        Files::Write(Paths::Data("standin/server.json"), "{\"tokens\": {\"ab");
        options.offline = true;
        Launch();
    }
};

TEST_F(DamagedServerState, IsSetAsideAndTheGameStarts) {
    EXPECT_TRUE(Windows().IsOpen(WinName::SubpageUI));
    EXPECT_EQ(Files::Read(Paths::Data("standin/server.json.damaged")), "{\"tokens\": {\"ab");
}

}  // namespace
