/*
 * Carries one window through its life: fetching the prefab, creating the view, then showing,
 * animating, hiding and destroying it. An opening needs PreOpen before Open, which does nothing
 * without a view; a closing goes through PreClose, PlayCloseAnimation and AfterCloseAnim in that
 * order. The view is held weakly and may vanish during a wait, so the steps test it again before
 * using it.
 */
#include "game/ui/framework/UIModel.h"

#include "game/core/events/Events.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {

std::string UIModel::TemplatePath() const { return "UI/" + ToString(winName); }

Routine UIModel::Preload() {
    const Ref<AssetRequest> request = Assets::FindAsync<UIViewBase>(TemplatePath());
    co_await request;
    viewTemplate = request->Result<UIViewBase>();
}

bool UIModel::HasTemplate() {
    if (!viewTemplate) viewTemplate = Assets::Find<UIViewBase>(TemplatePath());
    return static_cast<bool>(viewTemplate);
}

void UIModel::LoadView() {
    if (!view) {
        if (!HasTemplate()) throw Error("there is no prefab " + TemplatePath());
        const Ref<UICommpont> root = UIController::commpont();
        const bool isPopup = UIController::Instance().ConfigOf(winName).IsPopup();
        view = Instantiate(viewTemplate, isPopup ? root->topParent : root->winParent);
        view->Init(winName);
    }
    // Also runs for a view kept from an earlier opening, so OnOpenStart in PreOpen meets an
    // inactive view either way.
    view->entity->SetLocalPosition(Vec3(0));
    Show(false);
}

void UIModel::Show(bool show) {
    if (view) view->entity->SetActive(show);
}

void UIModel::Destroy() {
    if (!view) return;
    Show(false);
    view->entity->Destroy();
    view = nullptr;
    m_IsVisiable = false;
}

// A view may be destroyed at any of the waits below, as when a battle ends.

Routine UIModel::PreOpen(Args args) {
    if (!isVisiable()) {
        LoadView();
        view->OnOpenStart();
        Show(true);
        m_IsVisiable = true;
        UIController::Instance().SortUI(this);
        // Done in the same frame as the activation: the view is active for Refresh but stays
        // transparent until OnDisplay.
        view->OnHide();
        co_await NextFrame();
    }
    // Whatever happens, the window must appear, or it would block the screen unseen.
    if (view) Guard("refreshing " + ToString(winName), [&] { view->Refresh(args); });
    co_await NextFrame();
    if (view) view->OnDisplay();
}

Routine UIModel::Open() {
    if (!view) co_return;
    view->OnShowStart();
    Events::Envnt_UI_Open.Dispatch(winName, "Start");
    // A listener of the event may have destroyed the view.
    if (view) co_await view->EnterAnimator();
    if (!view) co_return;
    view->OnOpenComplete();
    Events::Envnt_UI_Open.Dispatch(winName, "Complete");
}

void UIModel::PreClose() {
    // Cleared before the exit animation, so a reopening in the meantime takes the full path in
    // PreOpen.
    m_IsVisiable = false;
    if (view) view->OnCloseStart();
}

Routine UIModel::PlayCloseAnimation() {
    if (view) co_await view->ExitAnimator();
}

void UIModel::AfterCloseAnim() {
    Show(false);
    if (view) view->OnCloseComplete();
}

}  // namespace game
