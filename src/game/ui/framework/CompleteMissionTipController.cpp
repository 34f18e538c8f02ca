/*
 * Queues windows and opens them one at a time. ShowTip takes the first entry allowed at that
 * moment, and the rest wait for the next call.
 */
#include "game/ui/framework/CompleteMissionTipController.h"

#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"

namespace game {

void CompleteMissionTipController::AddTipWinName(WinName winName, Args args) {
    InsertTipWinName(list.Count(), winName, std::move(args));
}

void CompleteMissionTipController::AddTipAfterResult(WinName winName, Args args, std::function<bool()> judgeFunc) {
    // Drops entries of this window however they were queued, so a repeated offer moves to the end
    // with its newest arguments.
    RemoveTipWinName(winName);
    list.Add({winName, std::move(args), std::move(judgeFunc), true});
}

void CompleteMissionTipController::InsertTipWinName(int index, WinName winName, Args args,
                                                    std::function<bool()> judgeFunc) {
    list.Insert(index, {winName, std::move(args), std::move(judgeFunc)});
}

void CompleteMissionTipController::RemoveTipWinName(WinName winName) {
    list.RemoveIf([winName](const WinNameTipParams& tip) { return tip.winName == winName; });
}

void CompleteMissionTipController::ShowTip() {
    const auto shown = [](WinName window) {
        const Ref<UIModel> model = UIController::Instance().Get(window);
        return model && model->isVisiable();
    };
    const bool onResult = shown(WinName::VictorySettlementUI) || shown(WinName::FailedSettlementUI);
    // The index moves only past entries held back; taking one out brings the next to the same
    // index. With an offer first and a result open, the second entry is shown and the offer stays
    // first.
    for (int index = 0; index < list.Count();) {
        if (onResult && list[index].afterResult) {
            ++index;
            continue;
        }
        WinNameTipParams tip = list.TakeAt(index);
        if (tip.judgeFunc && !tip.judgeFunc()) continue;
        UIController::Instance().PopupWin(tip.winName, std::move(tip.args));
        return;
    }
}

void CompleteMissionTipController::ShowNext() {
    // A locked queue keeps its entries.
    if (!locked) ShowTip();
}

}  // namespace game
