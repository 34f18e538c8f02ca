/*
 * Leads the player to one control and ends the step on the tap. Window events keep uiIsOpen
 * current from InitNode on and StartNode sets isRuning; whichever comes last lets CheckCondition
 * go on to OpenControllerUI, which finds the control, listens on it and opens the overlay. A tap
 * on the control or the mask, or the closing of a weak guide's window, ends in NodeSuccees, which
 * takes listeners and overlay down before it reports. The highlight variant also holds the button
 * inactive, listens on the mask and adds a pop window.
 */
#include "game/guide/GuideNodeUIClick.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/EventTrigger.h"
#include "game/core/events/Events.h"
#include "game/guide/GuideHighlightMask.h"
#include "game/guide/GuideInfoCreator.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideUIController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/WinName.h"

namespace game {
namespace {

constexpr float kPressedShade = 200.0f / 255;

// Emptying the chains first leaves no handler to call, whenever Destroy takes effect.
void RemoveListeners(const Ref<EventTrigger>& trigger) {
    trigger->onClick.Clear();
    trigger->onDown.Clear();
    trigger->onUp.Clear();
    trigger->Destroy();
}

}  // namespace

void GuideNodeUIClick::ReadEntry(const Json& entry) {
    if (const Json* json = entry.Find("config")) MapConfig(config, *json);
}

void GuideNodeUIClick::InitNode() {
    if (const Ref<GuideUIController> overlay = Overlay()) uiControlTrans = overlay->entity.As<Widget>();
    Events::Envnt_UI_Open.Register({this, &GuideNodeUIClick::OpenUIEvent});
    Events::Envnt_UI_CloseStart.Register({this, &GuideNodeUIClick::CloseUIEvent});
}

void GuideNodeUIClick::GameGuideSuccess() {
    Events::Envnt_UI_Open.Unregister({this, &GuideNodeUIClick::OpenUIEvent});
    Events::Envnt_UI_CloseStart.Unregister({this, &GuideNodeUIClick::CloseUIEvent});
}

// An open event in another state, such as the "Start" that GuideTriggerOpenUI waits for, changes
// nothing here.
void GuideNodeUIClick::OpenUIEvent(WinName winname, std::string state) {
    if (winname != config.ui || state != "Complete") return;
    uiIsOpen = true;
    CheckCondition();
}

void GuideNodeUIClick::CloseUIEvent(WinName winname) {
    if (winname == config.ui) uiIsOpen = false;
}

void GuideNodeUIClick::StartNode() {
    Log::Info("Guide Node Click UI Is Start");
    isRuning = true;
    // The window may have opened before anybody listened.
    if (!uiIsOpen && config.ui != WinName{} && UIController::Instance().IsOpen(config.ui)) uiIsOpen = true;
    // Shows at once if the window is already open; otherwise the window's next "Complete" event
    // comes back here.
    CheckCondition();
    if (config.fbkey == AndroidKeyCode::NONE) return;
    Log::Info("Guide Node Click UI Is Start {}", ToString(config.fbkey));
    GuideSystem::OnlyKey = static_cast<int>(config.fbkey);
}

void GuideNodeUIClick::CheckCondition() {
    // A listener already in place makes a repeated open event do nothing, so one control is not
    // guided twice.
    if (!IsWaitingToShow()) return;
    GuideSystem::guideTrue = true;
    if (config.WeakGuide) Events::Envnt_UI_CloseStart.Register({this, &GuideNodeUIClick::WeakGuideEvent});
    OpenControllerUI();
}

void GuideNodeUIClick::OpenControllerUI() {
    const Ref<GuideUIController> overlay = Overlay();
    const Ref<Widget> target = overlay ? overlay->FindControl(config.hierarchyPath, config.isTopMain) : nullptr;
    Log::Info("Guide Node Click UI found {}", target ? target->Path() : "nothing at " + config.hierarchyPath);
    // A missing control leaves `trigger` empty, so the window's next open event tries again.
    if (!target) return;
    uiNodeTrans = target;
    if (config.uiclickType == GuideUIClickType::PopulateMask) {
        overlay->OpenUIGuide(this, {this, &GuideNodeUIClick::MaskClickCallBack});
    } else {
        // The highlight attaches its listener before it comes here; a second one would report a
        // single tap twice.
        if (!trigger) AttachListener(target);
        overlay->OpenUIGuide(this);
    }
    // Has to follow the attaching, because the feedback hangs on the listener that `trigger`
    // points to.
    AddPressFeedback(target);
    // If windows are open and the last of them is not the step's own, the step ends here as a
    // success, without a tap.
    if (UIController::Instance().WinCount() > 0 && UIController::Instance().GetLastWinName() != config.ui)
        NodeSuccees();
}

Ref<Widget> GuideNodeUIClick::TakeControl(std::string_view layer, bool interactable) {
    if (!IsWaitingToShow()) return nullptr;
    const Ref<GuideUIController> overlay = Overlay();
    const Ref<Widget> target = overlay ? overlay->FindUnder(layer, config.hierarchyPath) : nullptr;
    // Nothing has been changed up to here, so a caller can simply ask again later.
    if (!target) return nullptr;
    GuideButton(target, interactable);
    AttachListener(target);
    return target;
}

void GuideNodeUIClick::AttachListener(const Ref<Widget>& target) {
    const Ref<EventTrigger> listener = target->AddComponent<EventTrigger>();
    listener->onClick += {this, [this](const Ref<PointerEvent>& data) { ClickUIButton(data); }};
    trigger = listener;
}

void GuideNodeUIClick::AddPressFeedback(const Ref<Widget>& target) {
    const Ref<EventTrigger> listener = trigger.Lock();
    const Ref<Image> image = target->Get<Image>();
    // Without a listener of the step, a UIBtnBase and an image there is no feedback. A press sets
    // each color channel to 200 / 255, about 0.78, and the release puts back the color read here,
    // before any press.
    if (!listener || !target->Get<UIBtnBase>() || !image) return;
    const Color kept = image->color;
    listener->onDown += {image, [image](const Ref<PointerEvent>&) {
                             image->color = Color(kPressedShade, kPressedShade, kPressedShade, 1);
                         }};
    listener->onUp += {image, [image, kept](const Ref<PointerEvent>&) { image->color = kept; }};
}

void GuideNodeUIClick::ClickUIButton(const Ref<PointerEvent>&) {
    Log::Info("Guide UI Guide Node ClickUIButton");
    NodeSuccees();
}

void GuideNodeUIClick::MaskClickCallBack() {
    Log::Info("Guide UI Guide Node Mask Click");
    NodeSuccees();
}

void GuideNodeUIClick::WeakGuideEvent(WinName winName) {
    Log::Info("跳转页面，弱引导关闭");
    if (winName == WinName::None || winName == config.ui) NodeSuccees();
}

void GuideNodeUIClick::NodeSuccees() {
    // Stored before the report, so whoever hears of the success already finds the tutorial
    // finished.
    if (config.EndGuide) StoreFinished();
    isRuning = false;
    trigger = nullptr;
    if (const Ref<Widget> target = uiNodeTrans.Lock()) {
        // Every event trigger on the control goes, not just the step's own, so nothing else may
        // count on one there after the step.
        for (const Ref<EventTrigger>& each : target->GetAll<EventTrigger>()) RemoveListeners(each);
    }
    if (const Ref<GuideUIController> overlay = Overlay()) overlay->CloseUIGuide();
    if (config.WeakGuide) Events::Envnt_UI_CloseStart.Unregister({this, &GuideNodeUIClick::WeakGuideEvent});
    // Cleared before the report, since a listener may start another click step that sets it again.
    GuideSystem::guideTrue = false;
    OnNodeSuccess();
    if (config.fbkey == AndroidKeyCode::NONE) return;
    Log::Info("Guide Node Click UI Is end");
    GuideSystem::OnlyKey = static_cast<int>(AndroidKeyCode::NONE);
}

// Guided buttons

void GuideNodeUIClick::GuideButton(const Ref<Widget>& target, bool interactable) {
    const Ref<UIBtnBase> button = target->Get<UIBtnBase>();
    // Kept even when null, so that RestoreButton does not fall back on an earlier button.
    guidedButton = button;
    if (!button) return;
    // Read before white replaces it. A second call without RestoreButton between them would keep
    // the white as the button's own tint.
    btnDisableColor = button->disabledTint;
    button->disabledTint = Color(1, 1, 1, 1);
    button->SetInteractable(interactable);
}

void GuideNodeUIClick::RestoreButton() {
    const Ref<UIBtnBase> button = guidedButton.Lock();
    if (!button) return;
    button->disabledTint = btnDisableColor;
    // Clicks are turned on whatever the button allowed before the guidance.
    button->SetInteractable(true);
}

// Highlight

void GuideNodeHighLight::ReadEntry(const Json& entry) {
    GuideNodeUIClick::ReadEntry(entry);
    // A missing "pos" gives the enum's zero value, which replaces the field's own default.
    pos = GuideRead::Enum<PopTrans>(entry.Find("pos"));
    poptext = GuideRead::Text(entry.Find("poptext"));
    needPop = GuideRead::Bool(entry.Find("needPop"));
}

void GuideNodeHighLight::CheckCondition() {
    Log::Info("GuideNodeHighLight CheckCondition");
    if (!uiIsOpen || !isRuning || trigger || masktrigger) return;
    const Ref<GuideUIController> overlay = Overlay();
    const Ref<Widget> target =
        overlay ? overlay->FindUnder(GuideUIController::kWindows, config.hierarchyPath) : nullptr;
    if (!target) return;
    const Ref<Entity> maskEntity = overlay->entity->Find("MaskRoot/HoleMask");
    uimask = maskEntity.As<Widget>();
    GuideButton(target, false);
    const Ref<EventTrigger> onMask = maskEntity->GetOrAdd<EventTrigger>();
    // The mask's trigger may be there already; emptying it keeps one tap from being handled more
    // than once.
    onMask->onClick.Clear();
    onMask->onClick += {this, [this](const Ref<PointerEvent>& data) { ClickUIButton(data); }};
    masktrigger = onMask;
    AttachListener(target);
    OpenControllerUI();
    overlay->OpenPopWin(this);
}

void GuideNodeHighLight::ClickUIButton(const Ref<PointerEvent>& data) {
    Log::Info("GuideNodeNewbieStartBtn ClickUIbtn");
    // Undone before the base reports success, so listeners find the button usable again. The
    // mask's trigger must go here as well, because NodeSuccees clears only those on the control.
    RestoreButton();
    if (const Ref<EventTrigger> onMask = masktrigger.Lock()) RemoveListeners(onMask);
    masktrigger = nullptr;
    GuideNodeUIClick::ClickUIButton(data);
    if (const Ref<GuideUIController> overlay = Overlay()) overlay->ClosePopWin(this);
}

}  // namespace game
