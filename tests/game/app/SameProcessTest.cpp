#include "engine/render/Display.h"
#include "game/app/GamePlay.h"
#include "game/app/PlayerSetting.h"
#include "game/core/events/EventCenter.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/NetTimeService.h"
#include "game/data/store/DataMgr.h"
#include "game/ui/menu/MenuShared.h"
#include "support/Battle.h"

namespace {

using namespace game;

int heardByTheFirstRun = 0;
void HearProbe(int) { ++heardByTheFirstRun; }

class SameProcess : public support::BattleTest {};

// The tests, the random player and the kill test start one run after another in a process; each must begin as a new
// process would, whatever moment the one before it ended at.
TEST_F(SameProcess, ARunThatEndsInTheMiddleOfABattleLeavesTheNextOneAsNew) {
    const Event<int> probe{"SameProcessProbe"};
    probe.Register(HearProbe);
    Enter(100101);
    StartFight();
    // The run ends while the HUD's closing holds the windows.
    Windows().CloseWin(WinName::HudUI);
    driver->Step();
    ASSERT_TRUE(Windows().isFreezed());
    driver.reset();
    host.reset();

    Launch();
    probe.Dispatch(1);
    EXPECT_EQ(heardByTheFirstRun, 0) << "a listener of the last run";
    Enter(100101);
    StartFight();
    Kill(LivingEnemies()[0]);
}

TEST_F(SameProcess, ARunAfterAnotherKeepsNothingOfTheOneBefore) {
    const Weak<DataMgr> store(&DataMgr::Instance());
    const Weak<LanguageController> texts(&LanguageController::Instance());
    Enter(100101);
    StartFight();
    driver.reset();
    host.reset();

    Launch();
    EXPECT_FALSE(store) << "the last run's save and tables";
    EXPECT_FALSE(texts) << "the last run's texts";
    Enter(100101);
    StartFight();
    Kill(LivingEnemies()[0]);
}

TEST_F(SameProcess, ARunAfterAnotherAsksItsOwnServer) {
    ASSERT_TRUE(support::RunUntil([] { return NetTimeService::Instance().IsServerTime; }, 5));
    driver.reset();
    host.reset();

    Launch();
    EXPECT_NO_THROW(host->Server()) << "the last run's server has gone with it";
    // The hub's offers that want the network (the daily sign-in) come only once the server's time is known.
    EXPECT_TRUE(support::RunUntil([] { return Menu::IsOnline(); }, 5));
}

TEST_F(SameProcess, AnEndedRunLeavesNeitherThePlayersSettingsNorItsStartBehind) {
    PlayerSetting::SetOpenAudio(false);
    PlayerSetting::SetSensitivity(0.9);
    ASSERT_TRUE(GamePlay::isInited);
    driver.reset();
    host.reset();

    // A run on another save, or none, reads them afresh.
    EXPECT_TRUE(PlayerSetting::openAudio());
    EXPECT_EQ(PlayerSetting::sensitivity(), 0.5);
    EXPECT_FALSE(GamePlay::isInited) << "the next run has not started";
}

class SameProcessOnScreen : public support::GameTest {
protected:
    void SetUp() override {
        options.presentation = host::Presentation::Offscreen;
        Launch();
    }
};

TEST_F(SameProcessOnScreen, ARunAfterOneThatDrewDrawsTooAtItsOwnSize) {
    driver.reset();
    host.reset();

    options.width = 960;
    options.height = 720;
    ASSERT_NO_THROW(Launch());
    const engine::Bitmap picture = engine::Display::Capture();
    EXPECT_EQ(picture.width, 960);
    EXPECT_EQ(picture.height, 720);
}

}  // namespace
