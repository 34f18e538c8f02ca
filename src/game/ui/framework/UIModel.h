#pragma once

#include "game/ui/framework/UIViewBase.h"

namespace game {

/// The window manager's record of one window: its prefab, its view, and the steps that show and hide the view.
class UIModel : public Object {
public:
    const WinName winName;

    explicit UIModel(WinName name) : winName(name) {}

    /// Empty until the first opening and after `Destroy`.
    Ref<UIViewBase> viewBase() const { return view; }
    template <class T>
    Ref<T> GetEntityBase() const {
        return view.As<T>();
    }
    bool isActive() const { return static_cast<bool>(view); }
    /// From the start of an opening to the start of a closing.
    bool isVisiable() const { return m_IsVisiable && view; }

    /// Fetches the prefab ahead of the first opening.
    Routine Preload();
    /// Loads the prefab if need be; false when there is none.
    bool HasTemplate();
    /// Creates the view if there is none, and leaves it deactivated.
    void LoadView();
    void Show(bool show);
    /// Frees the view; the next opening creates it anew.
    void Destroy();

    Routine PreOpen(Args args);
    Routine Open();
    void PreClose();
    Routine PlayCloseAnimation();
    void AfterCloseAnim();

private:
    std::string TemplatePath() const;

    Ref<UIViewBase> viewTemplate;
    Weak<UIViewBase> view;
    bool m_IsVisiable = false;
};

}  // namespace game
