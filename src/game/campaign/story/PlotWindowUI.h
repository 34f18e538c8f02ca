#pragma once

#include "game/campaign/select/SelectCommon.h"
#include "game/core/BattleStatic.h"
#include "game/core/time/Timer.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

struct PlotData;

struct PlotWindowUIArgs {
    static constexpr WinName window = WinName::PlotWindowUI;
    Ref<PlotData> plot;
    Completion<> onClosing = {};

    Args Pack() const { return {plot, onClosing}; }
};

/// Plays a story scene line by line. It takes the `PlotData`, and optionally what to do as it closes.
class PlotWindowUI : public UIViewBase {
public:
    static inline RunStatic<bool> isOpen{false};
    Weak<UIBtnBase> skipBtn;
    Weak<Image> leftAvatorImage;
    Weak<Label> nameText, descriptionText;
    /// Runs out after a voiced line; empty during a silent one, which waits for the player.
    Ref<Timer> skipTimer;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseStart() override;
    void OnCloseComplete() override;

private:
    void ShowPlot(int index);
    void OnClickSkipBtn() { ShowPlot(showIndex + 1); }
    void StopLine();

    Ref<PlotData> curPlotData;
    Completion<> callBack;
    int showIndex = 0;
    Tween typing;
};

}  // namespace game
