/*
 * Exercises the small windows around PVP maps: choosing maps and camps, reporting a player,
 * announcing a new map and showing rewards, and finally the controller call that picks a map. The
 * tests open a window with an argument struct, tap entries by path, then compare what is drawn
 * with what was stored or called back. Map and mode choices live in LocalFileMgr, so they outlast
 * a window, and the tests set them before opening one.
 */
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/ui/PVPLobby.h"
#include "game/pvp/ui/PVPMapWindows.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/ui/framework/UIBtnBase.h"
#include "support/Game.h"

namespace game {
namespace {

using namespace PVPLobbyRules;

class PVPMapWindows : public support::GameTest {
protected:
    // Keeps the maps whose row has mode 1. The item numbers used below count along this list.
    static List<Ref<PVPLevel>> SingleMaps() {
        return PVPController::Instance().pvpLevels.Where(
            [](const Ref<PVPLevel>& map) { return map->selfData->mode == 1; });
    }
    // The choice is stored as text with an underscore after each id: one map reads "100002_", two
    // read "100002_100004_".
    static std::string Selection() { return LocalFileMgr::GetString(kMapSelect); }
    // The index counts from 0 while the item paths count from 1, so EntryToggle(1) is the toggle
    // of item[2].
    static Ref<Toggle> EntryToggle(int index) {
        const Ref<SelectMapPopWin> view = Windows().ViewOf<SelectMapPopWin>(WinName::SelectMapPopWin);
        return view->content->GetAllInChildren<SelectMapItem>()[index]->SelectBattleBtn.Lock();
    }
};

TEST_F(PVPMapWindows, TheMapChoiceKeepsAMapChosenAndLocksThoseOutOfReach) {
    LocalFileMgr::SetString(kMapSelect, "");
    const List<Ref<PVPLevel>> maps = SingleMaps();
    // The positions below depend on this count, so the test stops here if the table's maps change.
    ASSERT_EQ(maps.Count(), 6);
    Open(SelectMapPopWinArgs{maps});
    Shot("map-choice");
    // Every listed map was chosen, then those whose cups the player lacks were taken out again.
    EXPECT_EQ(Selection(), "100002_100004_");
    // The entries stand in the maps' order: the market, the harbour at 150 cups, the market at dusk.
    EXPECT_TRUE(drive::IsVisible("item[2]/CantEnter"));
    EXPECT_EQ(drive::TextOf("item[2]/cup"), "150");
    EXPECT_FALSE(EntryToggle(1)->IsInteractable());
    EXPECT_FALSE(drive::IsVisible("item[1]/CantEnter"));

    // Taking out the third entry leaves a single map, which sets up the next tap: that one tries
    // to take out the last map and must change neither the stored text nor the toggle.
    Tap("item[3]/SelectBattleBtn");
    EXPECT_EQ(Selection(), "100002_");
    Tap("item[1]/SelectBattleBtn");
    EXPECT_EQ(Selection(), "100002_") << "the last map chosen stays chosen";
    EXPECT_TRUE(EntryToggle(0)->IsOn());
    // Choosing the third map again appends its id, which brings back the text the test began with.
    Tap("item[3]/SelectBattleBtn");
    EXPECT_EQ(Selection(), "100002_100004_");

    // A locked map that is the only one chosen stays chosen, though it cannot be touched.
    LocalFileMgr::SetString(kMapSelect, "100006_");
    Open(SelectMapPopWinArgs{maps});
    EXPECT_EQ(Selection(), "100006_");
    EXPECT_FALSE(EntryToggle(4)->IsOn()) << "shown as out of the draw all the same";
    PressBack();
    EXPECT_FALSE(Windows().IsOpen(WinName::SelectMapPopWin));
}

TEST_F(PVPMapWindows, CampsAreOfferedOnlyOnceOpenAndTheLobbyHearsTheChoice) {
    // Stores the camp mode while camps are still locked. Opening the window has to put the stored
    // value back to 0, not just hide the choice, or a stale 1 would remain in force.
    LocalFileMgr::SetInt(ConstKey::PVPModeSelect, 1);
    Open(SelectMapPopWinArgs{SingleMaps()});
    EXPECT_FALSE(drive::IsVisible("MutipleMode"));
    EXPECT_EQ(LocalFileMgr::GetInt(ConstKey::PVPModeSelect, -1), 0) << "no camps before they open";
    PressBack();

    Player::player->Write(&PlayerData::unlockPVPMutipleMode, true);
    int heard = 0;
    const Ref<Object> listener = New<Object>();
    // The callback counts into a local variable, one call or more for each tap on a mode. The
    // check at the end is "at least 2" because it leaves room for further calls, such as one on
    // opening.
    Events::Event_SetPVPMode.Register({listener, [&] { ++heard; }});
    Open(SelectMapPopWinArgs{SingleMaps()});
    Shot("map-choice-camps");
    Tap("multiple");
    EXPECT_EQ(LocalFileMgr::GetInt(ConstKey::PVPModeSelect, -1), 1);
    Tap("single");
    EXPECT_EQ(LocalFileMgr::GetInt(ConstKey::PVPModeSelect, -1), 0);
    EXPECT_GE(heard, 2);
}

TEST_F(PVPMapWindows, AReportNeedsAReasonAndRunsItsActionOnce) {
    int reported = 0;
    // The action captures the counter by reference and is run by the confirm button, not by
    // ticking a reason.
    Open(ReportPopWinArgs{"Archer Bob", [&] { ++reported; }});
    Shot("report");
    EXPECT_EQ(drive::TextOf("PlayerName"), "Archer Bob");
    const Ref<ReportPopWin> view = Windows().ViewOf<ReportPopWin>(WinName::ReportPopWin);
    EXPECT_FALSE(view->ComfirmBtn->IsInteractable());
    // Two taps on the same reason tick and untick it, so the button must follow the present state
    // of the toggles and not merely remember that one was touched.
    Tap("Reasons/Cheating");
    EXPECT_TRUE(view->ComfirmBtn->IsInteractable());
    Tap("Reasons/Cheating");
    EXPECT_FALSE(view->ComfirmBtn->IsInteractable()) << "untick it, and there is no reason";
    Tap("Reasons/Other");
    Tap("ComfirmBtn");
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(Windows().IsOpen(WinName::ReportPopWin));
    // Confirming swaps one window for the other. The back key below is meant for the success
    // window, so the test stops if that is not open.
    ASSERT_TRUE(Windows().IsOpen(WinName::ReportSuccessPopWin));
    Shot("report-sent");
    PressBack();
    EXPECT_FALSE(Windows().IsOpen(WinName::ReportSuccessPopWin));

    // Opened again, it starts blank.
    Open(ReportPopWinArgs{"Someone", [&] { ++reported; }});
    // The view fetched at the first opening is read again here, so the check relies on the window
    // reusing that object and clearing its toggles.
    EXPECT_FALSE(view->ComfirmBtn->IsInteractable());
    EXPECT_FALSE(view->toggles[3]->IsOn());
}

TEST_F(PVPMapWindows, ANewMapAndAListOfRewardsShowWhatTheyAreGiven) {
    Open(NewMapPopWinArgs{Table<PVPLevelData>().WithID(100003)});
    Shot("new-map");
    EXPECT_EQ(drive::TextOf("MapName"), Tr("PVPMap_Harbour"));
    PressBack();

    int closed = 0;
    // The value's format depends on the reward type. "300" for gold is the count itself, "2_3" for
    // a chest shows the 3 after the underscore, and "7" for a seal shows x1, so there the number
    // is not a count.
    const List<RewardEntry> rewards = {
        {CheakPassRewardType::pvpGold, "300"}, {CheakPassRewardType::chest, "2_3"}, {CheakPassRewardType::seal, "7"}};
    Open(PVPRewardShowPopWinArgs{rewards, "pvp_new_map_title", [&] { ++closed; }});
    Shot("rewards");
    EXPECT_EQ(drive::FindVisible("award").Count(), 3);
    EXPECT_EQ(drive::TextOf("award[1]/Count"), "x300");
    EXPECT_EQ(drive::TextOf("award[2]/Count"), "x3");
    EXPECT_EQ(drive::TextOf("award[3]/Count"), "x1");
    Tap("confirm");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Windows().IsOpen(WinName::PVPRewardShowPopWin));
    // No closing action is given this time, so the window must cope without one, and the counter
    // has to stay at 1 from the opening before.
    Open(PVPRewardShowPopWinArgs{List<RewardEntry>{rewards[0]}, "pvp_new_map_title"});
    EXPECT_EQ(drive::FindVisible("award").Count(), 1) << "the cells of the last opening went back";
    PressBack();
    EXPECT_EQ(closed, 1);
}

TEST_F(PVPMapWindows, OnlyAMapsIdSendsThePlayerIntoAMap) {
    PVPController& maps = PVPController::Instance();
    // Either of the two maps is accepted for either id: the check is that a playable map was set,
    // not that it is the one asked for.
    for (const int id : {100002, 100004}) {
        ASSERT_TRUE(maps.SetLevel(id));
        EXPECT_TRUE(maps.pvplevel->ID == 100002 || maps.pvplevel->ID == 100004) << id;
    }
    // The loop above left a map set. A refused id must also clear it, so that no earlier map stays
    // behind after a failure.
    for (const int id : {0, 700001, 123}) {
        EXPECT_FALSE(maps.SetLevel(id)) << id;
        EXPECT_FALSE(maps.pvplevel) << id;
    }
}

}  // namespace
}  // namespace game
