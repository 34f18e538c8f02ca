#pragma once

#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"

namespace game {

class DownloadBase;
class DownloadUI;

/// What the hub, the title menu and the top bar have in common.
namespace Menu {

/// The missions that open features.
inline constexpr int kSignInMission = 100105;
inline constexpr int kNoAdsMission = 100106;
inline constexpr int kLandingMission = 100108;
inline constexpr int kOfferMission = 100109;
inline constexpr int kTalentMission = 200101;
inline constexpr int kPVPMission = 200102;

/// The preference that counts the card packs won in the last battle.
inline constexpr char kShowCardCount[] = "ShowCardCount";

bool HasWon(int missionId);
/// Whether the server can be asked, and its time is known.
bool IsOnline();

/// These two make the button open that window.
void Opens(const Weak<UIBtnBase>& button, WinName window, OpenFlag flag = OpenFlag::Ignore);
void PopsUp(const Weak<UIBtnBase>& button, WinName window, const Args& args = {});
template <WindowArgs T>
void PopsUp(const Weak<UIBtnBase>& button, const T& args) {
    PopsUp(button, args.window, args.Pack());
}

/// Shows the download that the showcase waits for, and returns it; hides the bar when there is none.
Ref<DownloadBase> ShowShowcaseDownload(DownloadUI& bar);
void NamePlayerIfNew();
/// Readies the equipment and opens a mode's lobby once its gate (the PVP or GVE download window) lets the player in.
void EnterLobby(WinName gate, WinName lobby);
/// Two purchases take the eagle eye's cool-down away between attempts.
void RechargeEagleIfBought();

bool IsThanksgiving();
/// The name of the clock that ends the running holiday.
std::string HolidayClockName();

}  // namespace Menu
}  // namespace game
