#pragma once

#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Forward.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

class Mission;

/// One mission's marker on the landing window's map: its number, its lock, pass and light in the colours of its
/// difficulty, a frame while it is chosen, and a line to the next marker. A tap says why it is locked, or hands the
/// mission back to the window.
class BreakOutSelectItem : public WidgetComponent {
public:
    using ClickAction = Callback<Ref<BreakOutSelectItem>, Ref<Mission>>;

    float padding = 10;
    float lineWidth = 2;
    Color norlLockTextColor{0.45f, 0.45f, 0.45f, 1}, hardLockTextColor{0.45f, 0.3f, 0.3f, 1};
    Color norlpassColor{1, 1, 1, 1}, hardpassColor{1, 1, 1, 1};
    Ref<Sprite> norLine, hardLine, norlLockIcon, hardUnlockIcon;
    Weak<Label> levelText;
    Weak<Image> passIconImage, unlockIcon, lineImage, lightLineImage;
    Weak<UIBtnBase> selectBtn;
    Weak<Entity> unlockObj, lockObj, lineObj, passObj, unPassObj, norlLightObj, hardLightObj, norlSelectObj,
        hardSelectObj;
    Weak<Widget> rect, textObjrect, lineRect, lightLineRect;
    List<Weak<TweenComponent>> unlockTweens;
    Weak<TweenComponent> lineTween, itemScaleTween, lineFadeTween;

    Ref<Mission> mission;
    ClickAction onClickAction;
    bool isNorl = true;

    void Describe(Fields& fields) override;
    void RefreshItemState(const Ref<Mission>& mission, const ClickAction& onClickAction, Vec2 itemPos,
                          float rotationOffset);
    void SetItemIcon();
    void OnSelectItem(bool isSelect);
    void DrawLine(Vec2 localPosA, Vec2 localPosB);
    void PlayLineTween(Completion<> callBack = {});
    void PlayUnlockTween();
    void RewindTween();
    void ItemShowTween();
    void ItemResetShowTween();
    /// The text of the tip that a tap on this locked marker shows.
    std::string LockedTip() const;

private:
    void OnCreate() override;
    void OnClickBtn();
    void ShowMsg() const;
};

}  // namespace game
