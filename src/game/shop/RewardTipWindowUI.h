#pragma once

#include "game/events/RewardView.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

class UIBtnBase;

struct RewardTipWindowUIArgs {
    static constexpr WinName window = WinName::RewardTipWindowUI;
    List<RewardLine> lines;
    bool isHaveAdDoubleBtn;
    Completion<> onClosed = {};
    /// Dressed for the defence mode's screens.
    bool isGVE = false;

    Args Pack() const { return {lines, isHaveAdDoubleBtn, onClosed, isGVE}; }
};

/// Shows what the player has just received. Most callers go through `RewardTipController`.
class RewardTipWindowUI : public UIViewBase {
public:
    /// `onClosed` runs when the window has gone.
    static void Show(List<RewardLine> tips, bool isHaveAdDoubleBtn = false, Completion<> onClosed = {},
                     bool isGVE = false);
    static bool IsShown();

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseStart() override;
    void OnCloseComplete() override;

private:
    void Dress();
    void ShowTips();
    void PayDouble();

    Weak<Label> Title;
    Weak<Entity> blockTemplate, blocks;
    Weak<UIBtnBase> adDoubleBtn;
    /// The parts that the defence mode dresses in its own sprites and colour, and the glow it adds to the button.
    Weak<Image> hudImage, confirmImage, bgImage;
    Ref<Sprite> pveHudSprite, gveHudSprite, pveConfirmSprite, gveConfirmSprite, pveBgSprite, gveBgSprite;
    Color pveFrameColor{1, 1, 1, 1}, gveFrameColor{1, 1, 1, 1};
    Weak<Entity> btnHighlight;
    Ref<TemplatePool> pool;
    List<RewardLine> rewardInfo;
    bool isGVE = false;
    bool isHaveAdDoubleBtn = false;
    Completion<> callBack;
};

}  // namespace game
