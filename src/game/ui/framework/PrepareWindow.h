#pragma once

#include "game/ui/framework/UIController.h"

namespace game::PrepareWindow {

/// Opens the preparation window of a match or a defence, which shows its settings once it has started. `owner` keeps
/// the wait for its start: it is dropped with the owner.
template <class View, class Owner>
void Open(Owner* owner, WinName name) {
    UIController::Instance().OpenWin(name)->onStartCallBack = {
        owner, [name] {
            if (const Ref<View> view = UIController::Instance().ViewOf<View>(name)) view->SetToSetting();
        }};
}

/// Turns the open preparation window to the countdown before the battle.
template <class View>
void StartCountdown(WinName name, const Ref<Timer>& timer) {
    if (const Ref<View> view = UIController::Instance().ViewOf<View>(name)) view->SetToTimer(timer);
}

inline void Close(WinName name) { UIController::Instance().CloseWin(name); }

}  // namespace game::PrepareWindow
