/*
 * Walks through the profile's windows as a player would, with taps, typed text and the back key,
 * and compares what is shown with the saved profile row. It covers renaming, the suit store,
 * portraits and the level-up window, along with the character that the showcase displays behind
 * them. Settle lets a window change finish before the next tap. A choice counts only once it is
 * confirmed, so several tests read the saved row both before and after the confirming tap.
 */
#include "apps/drive/Sight.h"
#include "engine/io/Preferences.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Player.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/PlayerInfoUI.h"
#include "game/progression/ui/PlayerLevelUpWindowUI.h"
#include "game/progression/ui/ProfilePopUps.h"
#include "game/progression/ui/SuitStore.h"
#include "support/Game.h"

namespace game {
namespace {

class ProfileScreens : public support::GameTest {
protected:
    // The reference leads to the live row, so a test that needs an old value has to copy it first.
    static const PlayerData& Row() { return *Player::player->data; }

    void Rename(const std::string& typed) {
        Tap("ChangeNamePopUI/Field");
        driver->Type(typed);
        // Return ends the entry in the field, and the window settles before the confirm button is
        // tapped.
        driver->PressKey(Key::Return);
        Settle();
        Tap("ChangeNamePopUI/confimbtn");
    }
};

TEST(NameLength, CountsOtherCharactersTwiceAndCutsAtFifteen) {
    struct Case {
        std::string typed;
        int length;
        std::string kept;
    };
    // The three bytes form a single character in UTF-8. It counts as two, so a length taken from
    // the bytes would be wrong.
    const std::string wide = "\xe5\xbc\x93";  // one character outside ASCII
    const std::string sevenWide = wide + wide + wide + wide + wide + wide + wide;
    // The limit is 15. Eight wide characters count 16, and the last one is dropped whole, leaving
    // 14, while seven and a letter just fit. A question mark counts as two although it is ASCII.
    // Asterisks count one each in the length, giving 8, but are removed from the name.
    for (const Case& c : List<Case>{{"Fifteen letters", 15, "Fifteen letters"},
                                    {"Sixteen letters!", 16, "Sixteen letters"},
                                    {sevenWide, 14, sevenWide},
                                    {sevenWide + wide, 16, sevenWide},
                                    {sevenWide + "a", 15, sevenWide + "a"},
                                    {"a?b", 4, "a?b"},
                                    {"Ro*bin**", 8, "Robin"}}) {
        EXPECT_EQ(ChangeNamePopUI::StrLength(c.typed), c.length) << c.typed;
        EXPECT_EQ(ChangeNamePopUI::SetName(c.typed), c.kept) << c.typed;
    }
}

TEST_F(ProfileScreens, RenameThroughTheProfile) {
    Open(WinName::PlayerInfoUI);
    Shot("profile");
    Tap("PlayerInfoUI/NameBtn");
    ASSERT_TRUE(Windows().IsOpen(WinName::ChangeNamePopUI));
    Shot("rename");

    // Nothing typed but spaces is refused and keeps the window.
    const std::string before = Row().nickName;
    // The name is empty once its spaces are trimmed.
    Rename("   ");
    EXPECT_TRUE(Windows().IsOpen(WinName::ChangeNamePopUI));
    EXPECT_EQ(Row().nickName, before);

    Tap("ChangeNamePopUI/Field");
    // Spaces around the name are dropped, and the one between its words stays.
    driver->Type("  Swift Arrow  ");
    driver->PressKey(Key::Return);
    Settle();
    Tap("ChangeNamePopUI/confimbtn");
    EXPECT_FALSE(Windows().IsOpen(WinName::ChangeNamePopUI));
    EXPECT_EQ(Row().nickName, "Swift Arrow");
    EXPECT_TRUE(drive::ShowsText("PlayerInfoUI/PlayerName", "Swift Arrow"));

    // With the arena's lobby in the game, the profile shows its figures and the choice between the arena and the
    // siege. The siege's character stands before its own backdrop, and the campaign's returns with the hub.
    EXPECT_TRUE(drive::IsVisible("PlayerInfoUI/GVE_btn"));
    EXPECT_TRUE(drive::IsVisible("PlayerInfoUI/PVPArea"));
    // The siege page is chosen on the view itself, without a tap on its button.
    Windows().ViewOf<PlayerInfoUI>(WinName::PlayerInfoUI)->SetGVE();
    EXPECT_TRUE(UI3DManager::Instance().CheckModelIsGVEplayer());
    Shot("profile-siege");
    PressBack();
    EXPECT_TRUE(UI3DManager::Instance().CheckModelIsPVEplayer());
}

TEST_F(ProfileScreens, TheSuitStoreLeavesTheHubItsOwnCharacterAndBar) {
    Open(WinName::SubpageUI);
    Settle();
    Tap("PlayerInfoBtn");
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::PlayerInfoUI));
    Tap("PlayerInfoUI/EuqipmentBtn");
    Settle();
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyEquipmentsTypeUI));
    EXPECT_TRUE(UI3DManager::Instance().CheckModelIsPVPplayer()) << "the store shows the arena's character";
    // The way back goes through the arena's lobby and the mission selection.
    for (const WinName next : {WinName::PVPmainUI, WinName::LevelSelectUI, WinName::SubpageUI}) {
        PressBack();
        Settle();
        // A missing window ends the test here, since further back presses would start from the
        // wrong screen.
        ASSERT_TRUE(Windows().IsOpen(next)) << ToString(next);
        // The first visit to the arena tells of its season, and the back key puts the news away first.
        if (Windows().IsOpen(WinName::NewSeasonPopWin)) {
            PressBack();
            Settle();
        }
    }
    EXPECT_TRUE(UI3DManager::Instance().CheckModelIsPVEplayer());
    // The hub must show the campaign's experience bar and not keep the arena's after the visit.
    EXPECT_TRUE(drive::IsVisible("expSli"));
    EXPECT_FALSE(drive::IsVisible("pvpExpSli"));
    Shot("hub-after-suits");
}

TEST_F(ProfileScreens, TheSuitStoresSiegePageOpensWithoutSiegeSkills) {
    // The store's siege page, with the suit worn there.
    Open(BuyEquipmentsTypeUIArgs{.worn = true, .mode = RoleType::GVE});
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyEquipmentsTypeUI));
    // Opening a page without its skills could leave the window up and still report errors, so the
    // collected errors are checked too.
    EXPECT_TRUE(engine::Errors::Take().empty());
    Shot("suits-siege");
}

TEST_F(ProfileScreens, PickAPortraitOnlyOnConfirmation) {
    // This is a copy, because the row itself changes on confirmation.
    const std::string worn = Row().HeadImage;
    Open(WinName::PlayerInfoUI);
    Tap("PlayerInfoUI/headImageBtn");
    ASSERT_TRUE(Windows().IsOpen(WinName::ChangeHeadImagePopUI));
    Tap("Heads/HeadItem[2]");
    Shot("portraits");
    // The tap only marks the second portrait as selected. The first stays equipped, and the saved
    // row is untouched until the confirm button is tapped.
    EXPECT_EQ(Row().HeadImage, worn);
    EXPECT_TRUE(drive::IsVisible("HeadItem[1]/equiped"));
    EXPECT_TRUE(drive::IsVisible("HeadItem[2]/selected"));

    Tap("ChangeHeadImagePopUI/confimbtn");
    EXPECT_NE(Row().HeadImage, worn);
    EXPECT_FALSE(Windows().IsOpen(WinName::ChangeHeadImagePopUI));
}

TEST_F(ProfileScreens, ALevelUpShowsItsRewardsAndClosesOnConfirm) {
    Open(PlayerLevelUpWindowUIArgs{2});
    // This level-up offers no advertisement button.
    EXPECT_FALSE(drive::IsVisible("PlayerLevelUpWindowUI/adBtn"));
    // The back key waits for the rewards.
    PressBack();
    EXPECT_TRUE(Windows().IsOpen(WinName::PlayerLevelUpWindowUI));
    // The rewards need up to a second to appear, and the test confirms only after that.
    support::RunSeconds(1);
    EXPECT_TRUE(drive::IsVisible("PlayerLevelUpWindowUI/RewardContent"));
    Shot("level-up");
    Tap("PlayerLevelUpWindowUI/ConfirmButton");
    EXPECT_FALSE(Windows().IsOpen(WinName::PlayerLevelUpWindowUI));
}

// Closing the level-up after the won tutorial mission marks the tutorial's step, whatever else was fought.
TEST_F(ProfileScreens, ALevelUpAfterTheWonTutorialMissionMarksTheTutorialsStep) {
    constexpr char kStep[] = "tutorial_step_2_4";
    const Ref<BattlePVEController> campaign = game::Battle<BattlePVEController>();
    // The campaign is given the tutorial's mission for all three cases, so what differs is the
    // result and which battle is current.
    campaign->m_mission = ChapterController::Instance().AllMissions().Find(
        [](const Ref<Mission>& mission) { return mission->missionID == 100102; });
    ASSERT_TRUE(campaign->m_mission);
    struct Case {
        Ref<BattleControllerBase> current;
        bool won;
        bool marks;
    };
    // In the first case the campaign still holds a won tutorial mission, but an arena battle is
    // the current one, so nothing may be marked. In the second the mission is current but lost.
    // Only the third, current and won, marks the step.
    for (const Case& each : {Case{game::Battle<BattlePVPController>(), true, false}, Case{campaign, false, false},
                             Case{campaign, true, true}}) {
        // The mark is stored outside the battle, so it is removed before each case; otherwise one
        // left from earlier would be read as this case's result.
        Preferences::Remove(kStep);
        campaign->isWin = each.won;
        // The current battle has to be set before the window is opened and confirmed, because the
        // mark depends on it.
        BattleController::Instance().SetCurrentController(each.current);
        Open(PlayerLevelUpWindowUIArgs{2});
        support::RunSeconds(1);
        Tap("PlayerLevelUpWindowUI/ConfirmButton");
        EXPECT_EQ(Preferences::GetInt(kStep), each.marks ? 1 : 0) << "won " << each.won;
    }
    // The controller is shared, so the battle set here is taken off again for whatever runs next.
    BattleController::Instance().SetCurrentController(nullptr);
}

}  // namespace
}  // namespace game
