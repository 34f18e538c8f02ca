/*
 * Turns a skirmish's requests into calls on the window controller: the HUD is opened, told the
 * result, and followed by the hub's window when the battle is left.
 */
#include "game/battle/skirmish/ui/SkirmishWindows.h"

#include "game/battle/skirmish/ui/SkirmishHudUI.h"
#include "game/battle/skirmish/ui/SkirmishWindowNames.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_SCREENS(ISkirmishScreens, SkirmishWindows);

namespace {

UIController& Windows() { return UIController::Instance(); }

}  // namespace

void SkirmishWindows::OpenHud() { Windows().OpenWin(skirmishui::SkirmishHudUI); }

void SkirmishWindows::ShowResult(bool won) {
    // Without a view of the HUD the result is dropped.
    if (const Ref<SkirmishHudUI> hud = Windows().ViewOf<SkirmishHudUI>(skirmishui::SkirmishHudUI)) hud->ShowResult(won);
}

void SkirmishWindows::Leave(const BattleExit& exit) { Windows().OpenWin(WinName::SubpageUI, OpenFlag::CheckRepeat); }

}  // namespace game
