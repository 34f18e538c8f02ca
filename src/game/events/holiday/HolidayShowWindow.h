#pragma once

#include "game/ui/framework/UIViewBase.h"

namespace game {

class Clock;

/// A holiday event's main window. It opens under the top bar, which closes with it, and the back key goes back. Its
/// tabs are the children of one row, each chosen by its place in it.
class HolidayShowWindow : public UIViewBase {
public:
    /// -1 until a tab has been chosen.
    int currentSelectTabIndex = -1;

    void OnCloseStart() override;
    void OnPhysicalBack() override;

protected:
    /// Lets each tab of `row` choose itself by its place.
    void ListenToTabs(const Weak<Entity>& row, std::function<void(int)> choose);
    void OpenTopBar();
    /// Stops what the window hears while it is open.
    virtual void Unsubscribe() = 0;

    /// The running holiday's end, which the window counts down to.
    Weak<Clock> clock;
};

}  // namespace game
