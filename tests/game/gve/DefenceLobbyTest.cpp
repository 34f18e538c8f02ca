// The defence lobby and the windows between it and a battle, driven through their buttons.

#include "apps/drive/Sight.h"
#include "engine/io/Http.h"
#include "engine/ui/Label.h"
#include "game/app/GameHooks.h"
#include "game/core/ConstKey.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/gve/GVEController.h"
#include "game/gve/ui/DefenceWindowNames.h"
#include "game/gve/ui/DifLevelItem.h"
#include "game/gve/ui/GVEEntryPopups.h"
#include "game/gve/ui/GVEWindows.h"
#include "game/gve/ui/GVEmainUI.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIModel.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

// The hint stays away just when three things hold together: enough rows seen, a weapon that may
// enter, and the tip read. The second, third and fourth cases each break one of them, so a
// condition dropped from the rule would fail a case of its own.
TEST(DefenceLobbyRules, TheDifficultyHintAsksForALookUntilEveryRowIsSeenTheWeaponFitsAndTheHintIsRead) {
    struct Case {
        int seen, rows;
        bool canEnter, tipRead, shown;
    };
    // The last case has 6 seen out of 5 rows and still expects no hint, so the rule may not
    // compare the two counts for equality.
    for (const Case& c : std::vector<Case>{{5, 5, true, true, false},
                                           {4, 5, true, true, true},
                                           {5, 5, false, true, true},
                                           {5, 5, true, false, true},
                                           {6, 5, true, true, false}})
        EXPECT_EQ(GVELobbyRules::ShowDifTip(c.seen, c.rows, c.canEnter, c.tipRead), c.shown)
            << c.seen << "/" << c.rows << " " << c.canEnter << c.tipRead;
}

// Shared ground for the lobby's tests. The helpers set up the profile and the chosen difficulty
// directly, while the tests act through taps and windows and then read what is shown.
class DefenceLobby : public support::GameTest {
protected:
    // A stored 1 means that the opening scene has been played. The scene's own test writes 0 again
    // before it opens the lobby.
    void SetUp() override {
        Launch();
        // Past the opening scene, unless a test asks for it.
        LocalFileMgr::SetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 1);
    }

    // Finds a part of a window by path. The first segment is looked for at any depth below the
    // view, and the rest is followed from there: "a/b/c" finds "a" anywhere and then "b/c" under
    // it. Without a slash, substr takes the whole path and the first find is the answer.
    static Ref<Entity> Part(WinName window, const std::string& path) {
        const Ref<Entity> view = Windows().Get(window)->viewBase()->entity;
        const size_t slash = path.find('/');
        const Ref<Entity> first = view->FindDescendant(path.substr(0, slash));
        return slash == std::string::npos ? first : first->Find(path.substr(slash + 1));
    }
    // The path must name a part that exists, since the result is used without a check for null. A
    // hidden part is still found and reads as false.
    static bool Shows(WinName window, const std::string& path) { return Part(window, path)->IsActive(); }
    static Ref<MagickaDifData> Difficulty(GVELevelMode mode) {
        return Table<MagickaDifData>().Where([mode](const MagickaDifData& row) { return row.dif == mode; });
    }
    // Read afresh at each call, so it follows the weapon that is equipped at that moment.
    static float WeaponDamage() { return WeaponSystem::Instance().currentWeapon->GetDamage(); }
    /// The hardest difficulty that the weapon does not reach, opened for the player.
    static void ChooseTooHard() {
        Player::player->MaxWinGVEMode = GVELevelMode::baijin;
        GVEController::currentSelectGVEMode = GVELevelMode::zuanshi;
        // Guards the premise against changes in the tables: were the starting weapon strong
        // enough, the tests of a weak weapon would prove nothing. A failed ASSERT leaves this
        // helper and not the calling test, which runs on with the failure recorded.
        ASSERT_LT(WeaponDamage(), Difficulty(GVELevelMode::zuanshi)->damage);
    }
    static void ChooseFit() {
        GVEController::currentSelectGVEMode = GVELevelMode::qingtong;
        // Damage equal to the row's figure already counts as fit, the exact opposite of the strict
        // comparison in ChooseTooHard.
        ASSERT_GE(WeaponDamage(), Difficulty(GVELevelMode::qingtong)->damage);
    }
    // ChangeEnergy takes a difference and not a new value, so the wanted amount is turned into
    // one: from 5 points to 3 it passes -2.
    static void SetStamina(int points) {
        const Ref<EnergyValue> stamina = Player::player->gveEnergyValue;
        stamina->ChangeEnergy(static_cast<float>(points - stamina->energyValue));
    }
    static bool IsOpen(WinName name) { return Windows().Get(name)->isVisiable(); }
};

// Three gates stand between the entry button and the battle. The test clears them one after
// another and checks which window answers the same tap.
TEST_F(DefenceLobby, TheWeaponIsCheckedBeforeTheStaminaAndBothBeforeTheSearch) {
    Open(WinName::GVEmainUI);
    Shot("gve-lobby");
    // Both the stamina and the weapon are made to fail before the first tap. With one fault at a
    // time the order of the checks would not show.
    SetStamina(0);
    ChooseTooHard();
    Tap("GVEmainUI/enterBtn");
    EXPECT_TRUE(IsOpen(WinName::GVEChallengePopUI)) << "a weak weapon is told first";
    EXPECT_FALSE(IsOpen(WinName::EnergyUI));
    EXPECT_FALSE(IsOpen(WinName::GVEEnterGamePopWin));
    EXPECT_FALSE(Shows(WinName::GVEChallengePopUI, "equipBtn")) << "no stronger weapon is owned";
    Shot("gve-challenge");
    PressBack();
    // The pop-up must be gone before the next tap on the lobby, or the later checks would say
    // nothing about the stamina.
    ASSERT_FALSE(IsOpen(WinName::GVEChallengePopUI));

    // The stamina is still 0 here, so once the weapon fits, it is the one obstacle left.
    ChooseFit();
    Tap("GVEmainUI/enterBtn");
    EXPECT_TRUE(IsOpen(WinName::EnergyUI)) << "then the stamina";
    EXPECT_FALSE(IsOpen(WinName::GVEEnterGamePopWin));
    Windows().CloseWin(WinName::EnergyUI);
    Settle();

    // Three points pass the last gate. The figure is read while the search window is still open;
    // the spending itself is checked in the search tests.
    SetStamina(3);
    Tap("GVEmainUI/enterBtn");
    EXPECT_TRUE(IsOpen(WinName::GVEEnterGamePopWin));
    EXPECT_EQ(Player::player->gveEnergyValue->energyValue, 3) << "the search spends nothing until it ends";
}

// Each finished battle up to the third opens one more entry: the suits at 1, the magicka at 2, the
// rank awards at 3. The closed suits and magicka show a lock, while the awards button is hidden
// altogether.
TEST_F(DefenceLobby, EntriesOpenAsDefenceBattlesAreFinished) {
    struct Case {
        int finished;
        bool suits, magicka, awards;
    };
    for (const Case& c : std::vector<Case>{
             {0, false, false, false}, {1, true, false, false}, {2, true, true, false}, {3, true, true, true}}) {
        Player::player->Write(&PlayerData::gveEndTotalCount, c.finished);
        // Moves on to another window after the count is written, so that the lobby is opened anew
        // in each round and reads the new count.
        Windows().OpenWin(WinName::SubpageUI, OpenFlag::CheckRepeat);
        Settle();
        Open(WinName::GVEmainUI);
        const Ref<GVEmainUI> lobby = Windows().ViewOf<GVEmainUI>(WinName::GVEmainUI);
        EXPECT_EQ(lobby->equipmentBtn->IsInteractable(), c.suits) << c.finished;
        EXPECT_EQ(Shows(WinName::GVEmainUI, "equipmentLock"), !c.suits) << c.finished;
        EXPECT_EQ(lobby->magickaBtn->IsInteractable(), c.magicka) << c.finished;
        EXPECT_EQ(Shows(WinName::GVEmainUI, "magickaLock"), !c.magicka) << c.finished;
        EXPECT_EQ(Shows(WinName::GVEmainUI, "rankAwardBtn"), c.awards) << c.finished;
    }
    // The loop has ended with three finished battles, so the magicka entry is open for this tap.
    Tap("GVEmainUI/magickaBtn");
    EXPECT_TRUE(IsOpen(WinName::GVEMagickaUI)) << "an open entry answers a tap on its picture";
}

TEST_F(DefenceLobby, TheOpeningScenePlaysOncePerInstallationAndTheTopBarWaitsForItsEnd) {
    // Takes back the 1 that SetUp stored, which makes this the first visit.
    LocalFileMgr::SetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 0);
    Open(WinName::GVEmainUI);
    EXPECT_TRUE(Shows(WinName::GVEmainUI, "aniPanel"));
    EXPECT_FALSE(Shows(WinName::GVEmainUI, "continueBtn")) << "the scene is not skipped at once";
    EXPECT_FALSE(drive::IsVisible("TopMenu")) << "the top bar waits for the end of the scene";
    Shot("gve-lobby-first");
    // The button is hidden at the opening and has to be there after 5.2 seconds. The assertion
    // stops the test before it taps something that is not shown.
    RunSeconds(5.2f);
    ASSERT_TRUE(Shows(WinName::GVEmainUI, "continueBtn"));
    Shot("gve-lobby-first-continue");
    Tap("GVEmainUI/continueBtn");
    EXPECT_FALSE(Shows(WinName::GVEmainUI, "aniPanel"));
    EXPECT_TRUE(drive::IsVisible("TopMenu"));

    // Leaves the lobby and comes back, now with the scene played.
    Windows().OpenWin(WinName::SubpageUI, OpenFlag::CheckRepeat);
    Settle();
    Open(WinName::GVEmainUI);
    EXPECT_FALSE(Shows(WinName::GVEmainUI, "aniPanel")) << "a second visit goes straight to the lobby";
    // The fallback is 0, so a key that was never written fails here instead of passing as 1.
    EXPECT_EQ(LocalFileMgr::GetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 0), 1);
}

TEST_F(DefenceLobby, OnlyTheFirstLookAtTheListAfterAWinPlaysTheNewDifficultysUnlock) {
    // Counts the list's items whose unlock animation is switched on. The list's view is fetched at
    // each call, so the lambda can be used again after the window has been closed and reopened.
    const auto unlocking = [] {
        int count = 0;
        for (const Ref<DifLevelItem>& item : Windows().ViewOf<GVEDifSelectPopWin>(WinName::GVEDifSelectPopWin)->Items())
            count += item->entity->Find("UnlockAni")->IsActiveSelf();
        return count;
    };
    // Bronze becomes the hardest difficulty won, which opens the next one. That is the single item
    // expected to play its unlock.
    Player::player->SetMaxWinGVEMode(GVELevelMode::qingtong);
    Open(WinName::GVEmainUI);
    EXPECT_TRUE(Shows(WinName::GVEmainUI, "difTip")) << "a new difficulty asks for a look";
    Tap("GVEmainUI/difBtn");
    ASSERT_TRUE(IsOpen(WinName::GVEDifSelectPopWin));
    EXPECT_EQ(Windows().ViewOf<GVEDifSelectPopWin>(WinName::GVEDifSelectPopWin)->Items().Count(),
              Table<MagickaDifData>().WhereList().Count());
    EXPECT_EQ(unlocking(), 1) << "silver, which the win opened";
    Shot("gve-difficulties");
    PressBack();
    ASSERT_TRUE(IsOpen(WinName::GVEmainUI));

    // Same button, same profile: what differs from the first look is that the hint has been read.
    Tap("GVEmainUI/difBtn");
    EXPECT_EQ(unlocking(), 0) << "the hint has been read";
    PressBack();
    // Opened by its bare name and not by the lobby's button, so the window gets no arguments to
    // ask for the animation.
    Open(WinName::GVEDifSelectPopWin);
    EXPECT_EQ(unlocking(), 0) << "without arguments nothing plays";
}

TEST_F(DefenceLobby, ATapOnAFitDifficultyChoosesItAndTheLobbyFollows) {
    // Diamond is chosen before the lobby opens, so the label has to change from "Diamond" to
    // "Bronze" for the test to pass.
    ChooseTooHard();
    Open(WinName::GVEmainUI);
    const Ref<GVEmainUI> lobby = Windows().ViewOf<GVEmainUI>(WinName::GVEmainUI);
    EXPECT_EQ(lobby->difText->GetText(), "Diamond");
    Open(GVEDifSelectPopWinArgs{});
    // The first item is taken to be bronze. The check of the chosen mode after the click would
    // catch a list in another order.
    const Ref<DifLevelItem> bronze = Windows().ViewOf<GVEDifSelectPopWin>(WinName::GVEDifSelectPopWin)->Items()[0];
    bronze->entity->Get<UIBtnBase>()->onClick();
    EXPECT_EQ(GVEController::CurrentSelectGVEMode(), GVELevelMode::qingtong);
    EXPECT_FALSE(IsOpen(WinName::GVEChallengePopUI)) << "the bow is fit for bronze";
    PressBack();
    ASSERT_TRUE(IsOpen(WinName::GVEmainUI));
    // This is the view fetched before the choice, so the label must have been refreshed on the way
    // back.
    EXPECT_EQ(lobby->difText->GetText(), "Bronze") << "the lobby shows the choice on its return";
}

TEST_F(DefenceLobby, AChallengeOnlyOffersWhatItsOwnOpeningPassed) {
    // Static, so that the lambda can count without a capture. It is set to 0 separately because a
    // static keeps its value when the test is repeated in one process.
    static int selected = 0;
    selected = 0;
    const Ref<MagickaDifData> row = Difficulty(GVELevelMode::zuanshi);
    const Ref<WeaponInfo> bow = WeaponSystem::Instance().currentWeapon;
    // The first of three openings passes a weapon and a callback. The next two leave out one or
    // the other, and whatever the window kept from before would show.
    Open(GVEChallengePopUIArgs{.weapon = bow, .callback = [] { ++selected; }, .needData = row});
    EXPECT_TRUE(Shows(WinName::GVEChallengePopUI, "equipBtn"));
    EXPECT_EQ(drive::TextOf("GVEChallengePopUI/needDamageText"), std::to_string(row->damage));
    Shot("gve-challenge-equip");
    Windows().CloseWin(WinName::GVEChallengePopUI);
    Settle();

    Open(GVEChallengePopUIArgs{.partUp = true, .needData = row});
    EXPECT_FALSE(Shows(WinName::GVEChallengePopUI, "equipBtn")) << "the earlier weapon is forgotten";
    EXPECT_TRUE(Shows(WinName::GVEChallengePopUI, "upgradeBtn"));
    Windows().CloseWin(WinName::GVEChallengePopUI);
    Settle();

    // A weapon again but no callback: the tap must close the window without reaching the lambda of
    // the first opening, so the count stays at 0.
    Open(GVEChallengePopUIArgs{.weapon = bow, .needData = row});
    EXPECT_FALSE(Shows(WinName::GVEChallengePopUI, "upgradeBtn")) << "so is the part upgrade";
    Tap("GVEChallengePopUI/equipBtn");
    EXPECT_EQ(selected, 0) << "the earlier callback is not called";
    EXPECT_FALSE(IsOpen(WinName::GVEChallengePopUI));
}

class DefenceSearch : public DefenceLobby {
protected:
    // The offline switch is static and outlives a test. Turning it off here keeps it from reaching
    // the next test, even when an assertion has ended this one early.
    void TearDown() override { HttpRequest::SetOffline(false); }

    // Also used after the window has closed, to ask the same view whether it still watches for
    // absences.
    static Ref<GVEEnterGamePopWin> Search() {
        return Windows().ViewOf<GVEEnterGamePopWin>(WinName::GVEEnterGamePopWin);
    }
    /// Taps the entry; the search starts with its window's opening.
    void StartSearch() {
        // Two points tell the outcomes apart: 1 is left after an entry, 2 after a search that
        // ended without one.
        ChooseFit();
        SetStamina(2);
        Open(WinName::GVEmainUI);
        Tap("GVEmainUI/enterBtn");
    }
    // Plays an absence without waiting for it: focus is lost, the wall clock jumps ahead, focus
    // returns. The two frames give the game time to react before the caller looks.
    static void GoAway(double seconds) {
        FrameLoop::SetFocus(false);
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        FrameLoop::SetFocus(true);
        support::RunFrames(2);
    }
    // Expects the error pop-up to be open and closes it. The callers then check that the search
    // window has gone as well.
    void DismissNetError() {
        ASSERT_TRUE(IsOpen(WinName::UniversalPopWin));
        Windows().CloseWin(WinName::UniversalPopWin);
        Settle();
    }
};

TEST_F(DefenceSearch, ASearchLastsFromTwoAndAHalfToTwelveAndAHalfSecondsAndSpendsOnePointOnEntry) {
    // Taken before the lobby opens, so the measured time includes getting to the search. The upper
    // bound allows 0.2 seconds on top.
    const double start = Time::Now();
    StartSearch();
    Shot("gve-search");
    // Waits up to 14 seconds, longer than the 12.5 allowed, so a search that is slightly late is
    // caught by the bound below with its real length.
    ASSERT_TRUE(RunUntil([] { return !IsOpen(WinName::GVEEnterGamePopWin); }, 14));
    const double lasted = Time::Now() - start;
    EXPECT_GE(lasted, 2.5);
    EXPECT_LE(lasted, 12.5 + 0.2);
    EXPECT_EQ(Player::player->gveEnergyValue->energyValue, 1);
    EXPECT_FALSE(Search()->IsWatchingBackground()) << "an entry leaves no watcher";
    ASSERT_TRUE(RunUntil([] { return IsOpen(defenceui::GVEPrepareUI); }, 30)) << "the battle is entered";
}

TEST_F(DefenceSearch, AShortAbsenceKeepsTheSearchAndALongOneEndsIt) {
    StartSearch();
    ASSERT_TRUE(IsOpen(WinName::GVEEnterGamePopWin));
    // Ten seconds away leave the search open. A second absence of eleven ends it with the network
    // error and the stamina untouched at 2.
    GoAway(10);
    EXPECT_TRUE(IsOpen(WinName::GVEEnterGamePopWin));
    EXPECT_FALSE(IsOpen(WinName::UniversalPopWin));
    GoAway(11);
    DismissNetError();
    EXPECT_FALSE(IsOpen(WinName::GVEEnterGamePopWin));
    EXPECT_EQ(Player::player->gveEnergyValue->energyValue, 2);
}

TEST_F(DefenceSearch, ASearchThatLosesTheNetworkSpendsNothingAndLeavesNoWatcherBehind) {
    StartSearch();
    ASSERT_TRUE(IsOpen(WinName::GVEEnterGamePopWin));
    // The network goes once the search is under way, unlike the last test, where it is missing
    // from the start.
    HttpRequest::SetOffline(true);
    // Thirteen seconds cover the longest search of 12.5.
    ASSERT_TRUE(RunUntil([] { return IsOpen(WinName::UniversalPopWin); }, 13));
    EXPECT_EQ(Player::player->gveEnergyValue->energyValue, 2) << "no stamina is spent";
    DismissNetError();
    EXPECT_FALSE(IsOpen(WinName::GVEEnterGamePopWin));
    EXPECT_FALSE(Search()->IsWatchingBackground());

    // The network is back and the absence is far longer than the one that ends a search. A watcher
    // left behind would therefore raise the error here.
    HttpRequest::SetOffline(false);
    Open(WinName::GVEmainUI);
    GoAway(30);
    EXPECT_FALSE(IsOpen(WinName::UniversalPopWin)) << "a later absence in the lobby is not the search's";
}

TEST_F(DefenceSearch, WithoutANetworkTheSearchEndsAtOnce) {
    HttpRequest::SetOffline(true);
    StartSearch();
    // Half a second is well below the shortest search of 2.5, so the error must come from the
    // start of the search and not from its end.
    RunSeconds(0.5f);
    DismissNetError();
    EXPECT_FALSE(IsOpen(WinName::GVEEnterGamePopWin));
    EXPECT_FALSE(Search()->IsWatchingBackground());
}

}  // namespace
}  // namespace game
