/*
 * Keeps a list of waiting pop-ups for each host window. A push and the end of a window's closing
 * both lead to CheckPopUI, which takes the first entry of the current window's list once
 * currentPopwin is None. UIController sets that mark as a pop-up opens, and CheckPopUI clears it
 * when the same pop-up has closed.
 */
#include "game/ui/framework/PopWinCtrl.h"

#include "game/core/events/Events.h"
#include "game/ui/framework/UIController.h"

namespace game {

void PopWinCtrl::Construct() { Events::Event_CompleteCloseAnim.Register({this, &PopWinCtrl::CheckPopUI}); }

bool PopWinCtrl::IsQueued(WinName showUI, WinName pushUI) {
    return popDic.GetOrAdd(showUI).Any([pushUI](const Entry& entry) { return entry.winName == pushUI; });
}

void PopWinCtrl::PushPopWin(WinName showUI, WinName pushUI, Args args) {
    if (!IsQueued(showUI, pushUI)) PushPopWinRepeat(showUI, pushUI, std::move(args));
}

void PopWinCtrl::PushFirstPopWin(WinName showUI, WinName pushUI, Args args) {
    if (IsQueued(showUI, pushUI)) return;
    // IsQueued has already made the host's list through GetOrAdd.
    popDic[showUI].Insert(0, {pushUI, std::move(args)});
    CheckPopUI();
}

void PopWinCtrl::PushPopWinRepeat(WinName showUI, WinName pushUI, Args args) {
    popDic.GetOrAdd(showUI).Add({pushUI, std::move(args)});
    CheckPopUI();
}

void PopWinCtrl::PopWinImmediately(WinName winName, Args args) {
    UIController::Instance().PopupWin(winName, std::move(args));
}

void PopWinCtrl::CheckPopUI(WinName closed) {
    if (closed == currentPopwin) currentPopwin = WinName::None;
    if (currentPopwin != WinName::None) return;
    if (const Ref<UIModel> host = UIController::Instance().currentUI) DeQueuePopUI(host->winName);
}

void PopWinCtrl::DeQueuePopUI(WinName showUI) {
    if (IsWinClear(showUI)) return;
    // The entry leaves the list before the comparison, so one that names the current window is
    // dropped without being shown.
    Entry next = popDic[showUI].TakeAt(0);
    if (UIController::Instance().CurrentWinName() != next.winName)
        PopWinImmediately(next.winName, std::move(next.args));
}

bool PopWinCtrl::IsWinClear(WinName showUI) const {
    const List<Entry>* queue = popDic.Find(showUI);
    return !queue || queue->IsEmpty();
}

}  // namespace game
