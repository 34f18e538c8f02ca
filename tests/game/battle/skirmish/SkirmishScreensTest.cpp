// A skirmish on the screen: entered from its button, fought under its own HUD, decided and left for the hub.

#include "apps/drive/Sight.h"
#include "game/battle/BattleController.h"
#include "game/battle/skirmish/Skirmish.h"
#include "game/battle/skirmish/SkirmishContent.h"
#include "game/battle/skirmish/ui/SkirmishWindowNames.h"
#include "game/core/language/LanguageController.h"
#include "game/ui/battle/FireTrigger.h"
#include "game/ui/framework/UIModel.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunUntil;

class SkirmishOnScreen : public support::GameTest {
protected:
    void SetUp() override {
        LaySkirmishContent();
        Launch();
    }

    static bool HudOpen() { return Windows().IsOpen(skirmishui::SkirmishHudUI); }
    /// The loading cover is up, or still fading.
    static bool Covered() { return Windows().isLoading || drive::IsVisible("UiLoading"); }

    /// Places the kind's button in the hub's row of entries, as a line of the hub's content would, and presses it.
    void PressTheHubsButton() {
        const Ref<Entity> entries = Windows().Get(WinName::SubpageUI)->viewBase()->entity->FindDescendant("Features");
        Instantiate(Assets::Load<Entity>("Skirmish/EnterButton"), entries)->SetName("SkirmishEntry");
        driver->Tap("SkirmishEntry");
    }

    /// Runs until the HUD shows with the cover down.
    void WaitForTheFight() {
        ASSERT_TRUE(RunUntil(HudOpen, 3)) << "the HUD opens once the start-up steps have run";
        ASSERT_TRUE(RunUntil([] { return !Covered(); }, 10)) << "the cover goes";
        EXPECT_TRUE(HudOpen());
        Settle();
    }
};

TEST_F(SkirmishOnScreen, IsEnteredFromItsButtonWonUnderItsOwnHudAndLeftForTheHub) {
    const Ref<Skirmish> skirmish = Battle<Skirmish>();
    PressTheHubsButton();
    EXPECT_TRUE(Covered()) << "the cover hides the way in";
    ASSERT_TRUE(RunUntil([&] { return &RunningBattle() == skirmish.Get(); }, 2));
    EXPECT_FALSE(HudOpen()) << "nothing of the fight shows before its steps have run";
    WaitForTheFight();
    EXPECT_EQ(drive::TextOf("SkirmishHudUI/fieldText"), "the meadow");
    EXPECT_TRUE(drive::IsVisible("SkirmishHudUI/fire"));
    EXPECT_TRUE(Windows().Get(skirmishui::SkirmishHudUI)->viewBase()->entity->Find("fire")->Get<FireTrigger>())
        << "its layout places the trigger of every battle's HUD";
    EXPECT_FALSE(drive::IsVisible("SkirmishHudUI/resultText"));
    Shot("skirmish-hud");

    skirmish->Win();
    EXPECT_EQ(drive::TextOf("SkirmishHudUI/resultText"), Tr("result_won"));
    Tap("SkirmishHudUI/leaveBtn");
    driver->WaitForWindow("SubpageUI");
    EXPECT_FALSE(skirmish->InBattle());
    EXPECT_FALSE(Windows().Get(skirmishui::SkirmishHudUI)->isVisiable()) << "the HUD goes with the battle";
    EXPECT_FALSE(Covered());
}

TEST_F(SkirmishOnScreen, ALostSkirmishSaysSoAndTheBackKeyLeavesIt) {
    const Ref<Skirmish> skirmish = Battle<Skirmish>();
    skirmish->UIEnterBattle();
    WaitForTheFight();
    skirmish->Lose();
    EXPECT_EQ(drive::TextOf("SkirmishHudUI/resultText"), Tr("result_lost"));

    PressBack();
    driver->WaitForWindow("SubpageUI");
    EXPECT_FALSE(skirmish->InBattle());
    EXPECT_FALSE(HudOpen());
    EXPECT_FALSE(Covered());

    skirmish->UIEnterBattle();
    WaitForTheFight();
    EXPECT_FALSE(drive::IsVisible("SkirmishHudUI/resultText")) << "a new battle shows no result of the last";
}

}  // namespace
}  // namespace game
