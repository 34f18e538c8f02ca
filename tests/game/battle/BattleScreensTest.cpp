/*
 * Checks the border between the battle's rules and its windows from both sides. A recorder passes
 * each request on to the real windows while noting it, so a lost battle can be played through and
 * the order of its requests compared. The other test installs no screens and checks that the
 * defaults answer at once, so nothing waits for a window that will never open.
 */
#include "game/battle/GameStation.h"
#include "game/battle/kinds/gamble/RangeScreens.h"
#include "game/ui/battle/BattleWindows.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

/// Notes what the battle asks of the screens, and lets the windows answer as they would.
class Recorder : public BattleWindows {
public:
    List<std::string> asked;

    void SwitchStation(GameStation station) override {
        // Noted before it is passed on, so a request made while the window answers comes later in
        // the list.
        asked.Add("station " + ToString(station));
        BattleWindows::SwitchStation(station);
    }
    void ShowBriefing() override {
        asked.Add("briefing");
        BattleWindows::ShowBriefing();
    }
    void OpenHud(const Ref<layout::NodeInfo>& node) override {
        // Keeps apart a HUD opened with a node and one opened without.
        asked.Add(node ? "hud for the node" : "hud");
        BattleWindows::OpenHud(node);
    }
    void ShowResult(bool won, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks,
                    Completion<> onShown) override {
        asked.Add(won ? "victory" : "failure");
        BattleWindows::ShowResult(won, battleTaskInfo, successedTasks, onShown);
    }
    void LeaveBattle(OutGameStation station, const Ref<Mission>& mission, bool beatenBoss) override {
        asked.Add("leave for " + ToString(station));
        BattleWindows::LeaveBattle(station, mission, beatenBoss);
    }
};

class Screens : public BattleTest {};

TEST_F(Screens, TheBattleAsksForEachOfItsWindows) {
    const auto recorder = New<Recorder>();
    // The same object serves the battle and the campaign, so the requests of both fall into one
    // list in their true order. It must be in place before Enter, which already makes the first of
    // them.
    InstallBattleScreens(recorder);
    InstallCampaignScreens(recorder);
    Enter(100101);
    StartFight();
    Lose();
    EXPECT_TRUE(Windows().IsOpen(WinName::FailedSettlementUI));
    Leave();
    EXPECT_TRUE(Windows().IsOpen(WinName::SubpageUI));
    EXPECT_EQ(recorder->asked, (List<std::string>{"station Battle", "briefing", "hud for the node", "failure",
                                                  "station UI", "leave for Break"}));
}

TEST(ScreensAbsent, TheRulesGoOnWithoutThem) {
    IBattleScreens& none = BattleScreens();
    EXPECT_FALSE(none.IsLoading());
    EXPECT_FALSE(none.IsHudOpen());
    // A closing scene that waits for a tap would otherwise never leave.
    bool tapped = false;
    // The callback has to run inside this call, since no frame passes before the check.
    none.WaitForTap(Completion<>([&] { tapped = true; }));
    EXPECT_TRUE(tapped);
    // Nor does the range's payout hold up the weapons and the way out.
    bool paid = false;
    RangeScreens().ShowRangePayout(10, 0, 5, Completion<>([&] { paid = true; }));
    EXPECT_TRUE(paid);
    // A null entity is allowed here and gives the origin.
    EXPECT_EQ(none.CanvasPoint(nullptr, Vec3(1)), Vec2(0));
}

}  // namespace
}  // namespace game
