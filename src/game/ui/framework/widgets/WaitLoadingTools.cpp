/*
 * Shows two overlays, each made when first needed, then kept and toggled. The waiting one freezes
 * the UI while shown, passing itself to both the freeze and the unfreeze, and a timer can hide it.
 * The other runs its action on a tap or the back key, then hides.
 */
#include "game/ui/framework/widgets/WaitLoadingTools.h"

#include "engine/input/Input.h"
#include "engine/scene/Assets.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

/// Made on first use, above every window. Empty while there is no UI.
Ref<Entity> Overlay(Weak<Entity>& instance, std::string_view path) {
    const Ref<UICommpont> root = UIController::commpont();
    // The reference is weak, so an overlay that was destroyed is made again.
    if (!instance && root) instance = Instantiate(Assets::Load<Entity>(path), root->UIRoot);
    return instance;
}

RoutineHandle timedHide;

}  // namespace

void WaitLoadingTools::SetActive(bool active) {
    static Weak<Entity> instance;
    const Ref<Entity> overlay = Overlay(instance, "UI/WaitLoadingTools");
    if (!overlay) return;
    overlay->SetActive(active);
    if (active) return UIController::Instance().FreezeUI(Ref<Object>(overlay));
    // A hide still pending from before must not cut short a later showing.
    timedHide.Stop();
    UIController::Instance().UnFreezeUI(Ref<Object>(overlay));
}

void WaitLoadingTools::ActiveWithTime(float seconds) {
    SetActive(true);
    UnActiveWithTime(seconds);
}

void WaitLoadingTools::UnActiveWithTime(float seconds) {
    timedHide.Stop();
    timedHide = Delay::RealSeconds(seconds, [] { SetActive(false); });
}

REGISTER_CLASS(ClickContinueTools);

void ClickContinueTools::Open(const Completion<>& action) {
    static Weak<Entity> instance;
    const Ref<Entity> overlay = Overlay(instance, "UI/ClickContinueTools");
    overlay->Get<ClickContinueTools>()->continueAction = action;
    overlay->SetActive(true);
}

void ClickContinueTools::OnCreate() {
    entity->Get<UIBtnBase>()->AddListener({this, &ClickContinueTools::OnClickContinue});
}

void ClickContinueTools::Update() {
    // While the UI is frozen, as by the waiting overlay, the back key does nothing here.
    if (Input::KeyWentDown(Key::Escape) && !UIController::Instance().IsFreezeUI()) OnClickContinue();
}

void ClickContinueTools::OnClickContinue() {
    continueAction();
    entity->SetActive(false);
}

}  // namespace game
