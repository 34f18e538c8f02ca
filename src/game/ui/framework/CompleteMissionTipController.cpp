#include "game/ui/framework/CompleteMissionTipController.h"

#include "game/ui/framework/UIController.h"

namespace game {

void CompleteMissionTipController::AddTipWinName(WinName winName, Args args) {
    InsertTipWinName(list.Count(), winName, std::move(args));
}

void CompleteMissionTipController::InsertTipWinName(int index, WinName winName, Args args,
                                                    std::function<bool()> judgeFunc) {
    list.Insert(index, {winName, std::move(args), std::move(judgeFunc)});
}

void CompleteMissionTipController::RemoveTipWinName(WinName winName) {
    list.RemoveIf([winName](const WinNameTipParams& tip) { return tip.winName == winName; });
}

void CompleteMissionTipController::ShowTip() {
    while (!list.IsEmpty()) {
        WinNameTipParams tip = list.TakeAt(0);
        if (tip.judgeFunc && !tip.judgeFunc()) continue;
        UIController::Instance().PopupWin(tip.winName, std::move(tip.args));
        return;
    }
}

void CompleteMissionTipController::ShowNext() {
    if (!locked) ShowTip();
}

}  // namespace game
