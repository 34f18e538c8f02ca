#pragma once

#include "engine/scene/tween/TweenComponent.h"
#include "game/ui/framework/UIPlayCallBack.h"
#include "game/ui/framework/UIViewPartBase.h"
#include "game/ui/framework/WinName.h"

namespace game {

class IUIPanelAnimation;

/// The base of every window's view, on the root of the prefab "UI/<WinName>". A view is created once and then only
/// shown and hidden. The hooks that have no body here forward to the view's parts, so an override that wants that calls
/// them.
class UIViewBase : public WidgetComponent {
public:
    WinName winName = WinName::None;
    /// How long opening and closing hold the input, whatever the animations' own lengths.
    float openAnimationTime = 0.4f;
    float closeAnimationTime = 0.4f;
    /// Closing plays the children's tween components backwards.
    bool needPlayBackwards = true;
    /// Raised once, after `OnChildStart`.
    Chain<> OnWinInitComplete;

    void Describe(Fields& fields) override;
    /// Lets a button of the prefab say `calls: CloseSelf` or `calls: OnPhysicalBack`.
    void DescribeMethods(Methods& methods) override;

    void Init(WinName name);
    Ref<UIPlayCallBack> CloseSelf();
    /// Hidden ones included, found afresh each time.
    List<Ref<UIViewPartBase>> uiViewParts() const;

    // A window's life, in order.

    /// Once, when the view has been created: the place to bind buttons.
    virtual void OnChildStart();
    /// Before the view is activated.
    virtual void OnOpenStart();
    /// Keeps the view transparent until `OnDisplay`, so that nobody sees it before it is refreshed.
    virtual void OnHide();
    /// At every opening, also of a window that is already shown.
    virtual void Refresh(const Args& args);
    void OnDisplay();
    /// Also plays the opening sound.
    virtual void OnShowStart();
    virtual Routine EnterAnimator();
    virtual void OnOpenComplete();
    /// The window above this one has closed.
    virtual void OnRefocus() {}
    /// The back key, while this is the current window.
    virtual void OnPhysicalBack() {}
    virtual void OnCloseStart();
    virtual Routine ExitAnimator();
    /// After the view has been deactivated.
    virtual void OnCloseComplete();

    // Around a switch: the first two reach the full window that is left, the others the window that comes.

    virtual void WillSwitchTo(WinName next) {}
    virtual void AfterSwitchTo(WinName next) {}
    /// Skipped on the first opening, when there is no view yet.
    virtual void WillSwitchToFrom(WinName previous) {}
    virtual void AfterSwitchToFrom(WinName previous) {}

protected:
    /// The action among a window's arguments, which callers pass as a `Completion<>`; empty when there is none there.
    static Completion<> ActionAt(const Args& args, int index);

private:
    List<Ref<TweenComponent>> AutoPlayTweens();
    void PlayPanelAnimations(Tween (IUIPanelAnimation::*play)());

    List<Weak<TweenComponent>> m_partTweens;
    Tween panelAnimation;
};

}  // namespace game
