#pragma once

#include "game/events/RewardView.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

class UIBtnBase;

struct RewardTipWindowUIArgs {
    static constexpr WinName window = WinName::RewardTipWindowUI;
    List<RewardLine> lines;
    bool offerAdDouble;
    Completion<> onClosed = {};

    Args Pack() const { return {lines, offerAdDouble, onClosed}; }
};

/// Shows what the player has just received. Most callers go through `RewardTipController`.
class RewardTipWindowUI : public UIViewBase {
public:
    /// `onClosed` runs when the window has gone.
    static void Show(List<RewardLine> tips, bool offerAdDouble = false, Completion<> onClosed = {});
    static bool IsShown();

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseStart() override;
    void OnCloseComplete() override;

private:
    void ShowTips();
    void PayDouble();

    Weak<Label> Title;
    Weak<Entity> blockTemplate, blocks;
    Weak<UIBtnBase> adDoubleBtn;
    Ref<TemplatePool> pool;
    List<RewardLine> rewardInfo;
    Completion<> callBack;
};

}  // namespace game
