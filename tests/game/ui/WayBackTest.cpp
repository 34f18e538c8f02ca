#include <map>

#include "apps/drive/Sight.h"
#include "engine/ui/controls/PointerEvent.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/ConstKey.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerData.h"
#include "game/ui/framework/UIModel.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunSeconds;

/// A control by where it stands in the tree, and which of the controls on that path it is.
struct Control {
    std::string path;
    int occurrence = 0;

    std::string Name() const { return occurrence == 0 ? path : fmt::format("{}[{}]", path, occurrence + 1); }
};

/// Where a window is reached from: a window opened directly, then the controls tapped in turn.
struct Route {
    WinName start;
    std::vector<Control> taps;
};

/// Every control on the screen that a finger can press, in tree order.
std::vector<std::pair<Control, Vec2>> ControlsInReach() {
    std::vector<std::pair<Control, Vec2>> found;
    std::map<std::string, int> seen;
    for (const Ref<Widget>& each : drive::VisibleWidgets()) {
        if (!each->Get<IPressHandler>()) continue;
        const std::optional<Vec2> point = drive::ReachablePoint(each);
        if (!point) continue;
        const std::string path = each->Path();
        found.push_back({{path, seen[path]++}, *point});
    }
    return found;
}

/// Taps every control that the hub, the windows that it opens and the two lobbies show, and presses back on whatever
/// window that opens. The player must always be left with a window that answers.
class WayBack : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        for (int id = 100101; id <= 100110; ++id) ChapterController::Instance().FindMission(id)->SkipMission();
        ChapterController::Instance().FindMission(200102)->StoreStation(MissionStation::Complete);
        Player::player->Write(&PlayerData::gveEndTotalCount, 3);
        LocalFileMgr::SetInt(ConstKey::PlayerPrefs_FirstEnterGVE, 1);
        // No battle starts: a way into one asks for stamina instead.
        for (const Ref<EnergyValue>& pool :
             {Player::player->energyValue, Player::player->pvpEnergyValue, Player::player->gveEnergyValue})
            pool->ChangeEnergy(static_cast<float>(-pool->energyValue));
    }

    /// From a fresh hub.
    void Reach(const Route& route) {
        Windows().CloseAllShownWin(false);
        Settle();
        Open(WinName::SubpageUI);
        Dismiss(WinName::SubpageUI);
        if (route.start != WinName::SubpageUI) Open(route.start);
        Dismiss(route.start);
        for (const Control& tap : route.taps) {
            ASSERT_TRUE(TapControl(tap)) << "no " << tap.Name() << " on " << ToString(Windows().CurrentWinName());
        }
        if (!route.taps.empty()) Dismiss(WinName::None);
    }

    /// Closes the pop-ups that come by themselves over a window that has just opened (offers, news, tips), or over
    /// whichever full window is current, for `None`.
    void Dismiss(WinName window) {
        RunSeconds(1);
        Settle();
        for (int popups = 0; popups < 10 && (window == WinName::None || Windows().CurrentWinName() != window);
             ++popups) {
            const WinName current = Windows().CurrentWinName();
            if (current == WinName::None || !Windows().ConfigOf(current).IsPopup()) break;
            Windows().CloseWinImmediately(current);
            RunSeconds(1);
            Settle();
        }
    }

    bool TapControl(const Control& wanted) {
        for (const auto& [control, point] : ControlsInReach()) {
            if (control.path != wanted.path || control.occurrence != wanted.occurrence) continue;
            driver->HoldAt(point, 0);
            RunSeconds(1);
            Settle();
            // The stand-in's panel for an ad, a purchase or a sign-in is the device's, not a window of the game.
            while (drive::IsVisible("SimulatedCancel")) {
                driver->Tap("SimulatedCancel");
                RunSeconds(1);
                Settle();
            }
            return true;
        }
        return false;
    }

    static std::string Where(const Route& route) {
        std::string where = ToString(route.start);
        for (const Control& tap : route.taps) where += " > " + tap.Name();
        return where;
    }

    /// Taps each control of the window at the end of the route in turn, from the route's start each time; of what
    /// those open, the full windows are returned with their routes.
    std::vector<Route> TryEachControl(const Route& route) {
        std::vector<Route> opened;
        Reach(route);
        if (HasFatalFailure()) return opened;
        const WinName window = Windows().CurrentWinName();
        std::vector<Control> controls;
        for (const auto& [control, point] : ControlsInReach()) {
            // The match's search leads into a battle, whose ways out the scripts play.
            if (!control.path.ends_with("PVPmainUI(Clone)/Body/BattleBtn")) controls.push_back(control);
        }
        for (const Control& control : controls) {
            Reach(route);
            if (HasFatalFailure()) return opened;
            const int depth = Windows().WinCount();
            if (!TapControl(control)) continue;
            const WinName reached = Windows().CurrentWinName();
            Route next = route;
            next.taps.push_back(control);
            if (reached == WinName::None) {
                ADD_FAILURE() << Where(next) << " leaves no window current";
                continue;
            }
            // Only a window that the tap put on top counts; a way back is tried by the back key below.
            if (reached == window || Windows().WinCount() <= depth) continue;
            if (!Windows().ConfigOf(reached).IsPopup()) opened.push_back(next);
            PressBack();
            RunSeconds(0.5f);
            EXPECT_TRUE(Windows().CurrentWinName() != WinName::None)
                << "back from " << ToString(reached) << ", reached by " << Where(next) << ", leaves no window current";
        }
        return opened;
    }
};

TEST_F(WayBack, FromEveryWindowThatTheHubAndTheLobbiesLeadTo) {
    std::vector<Route> menus = TryEachControl({WinName::SubpageUI, {}});
    for (const Route& menu : menus) TryEachControl(menu);
    TryEachControl({WinName::PVPmainUI, {}});
    TryEachControl({WinName::GVEmainUI, {}});
}

}  // namespace
}  // namespace game
