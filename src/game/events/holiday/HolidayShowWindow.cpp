/*
 * Gives the holiday windows their shared behaviour: closing takes the top bar down and then lets
 * the subclass drop its own subscriptions.
 */
#include "game/events/holiday/HolidayShowWindow.h"

#include "engine/ui/Image.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

void HolidayShowWindow::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
    Unsubscribe();
}

void HolidayShowWindow::OnPhysicalBack() { UIController::Instance().Back(); }

void HolidayShowWindow::ListenToTabs(const Weak<Entity>& row, std::function<void(int)> choose) {
    const List<Ref<Entity>> tabs = row->Children();
    for (int index = 0; index < tabs.Count(); ++index) {
        tabs[index]->Get<Image>()->alphaHitThreshold = 0.5f;
        // `choose` and `index` are captured by copy because both locals are gone by the time a tab
        // is clicked; the first child calls choose(0).
        tabs[index]->Get<UIBtnBase>()->AddListener({this, [choose, index] { choose(index); }});
    }
}

void HolidayShowWindow::OpenTopBar() {
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
}

}  // namespace game
