/*
 * Runs the general tutorial steps: opening or closing the mask, showing a dialog, waiting, and
 * hiding parts of windows. The mask steps end inside `StartNode`, the dialog on a tap and the wait
 * on a timer. The hiding step listens to window events from `InitNode` until `GameGuideSuccess`,
 * and acts on them once `StartNode` has set `isRuning`. Steps reach the screen through the shared
 * overlay and check that it exists. Ending a step may start the next one within the same call, so
 * a step cleans up before it reports success.
 */
#include "game/guide/GuideBasicNodes.h"

#include "engine/ui/controls/EventTrigger.h"
#include "game/core/events/Events.h"
#include "game/core/time/TimeUtil.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PlayerGiftSystem.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/AudioName.h"
#include "game/guide/GuideInfoCreator.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideUIController.h"
#include "game/sdk/GA.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

void GuideNodeOpenMask::StartNode() {
    if (const Ref<GuideUIController> overlay = Overlay()) overlay->OpenMask(Tranparent);
    // The step ends even without an overlay, so the tutorial does not get stuck on it.
    NodeSuccees();
}

void GuideNodeCloseMask::StartNode() {
    if (const Ref<GuideUIController> overlay = Overlay()) overlay->CloseMask();
    NodeSuccees();
}

// The dialog

void GuideNodeDialog::ReadEntry(const Json& entry) {
    if (const Json* json = entry.Find("config")) MapConfig(config, *json);
}

void GuideNodeDialog::ListenOn(const Ref<Entity>& target) { target->GetOrAdd<EventTrigger>()->onClick += Click(); }

void GuideNodeDialog::StopListening(const Ref<Entity>& target) {
    // Takes off just this step's callback and leaves the component on the button, since `ListenOn`
    // may have found it there already.
    if (const Ref<EventTrigger> listener = target->Get<EventTrigger>()) listener->onClick -= Click();
}

void GuideNodeDialog::StartNode() {
    const Ref<GuideUIController> overlay = Overlay();
    if (!overlay) return NodeSuccees();
    // The text gets a listener of its own for each run, which `NodeSuccees` destroys, unlike the
    // two gift buttons, which keep theirs.
    const Ref<EventTrigger> onText = overlay->dialogClick->AddComponent<EventTrigger>();
    onText->onClick += Click();
    trigger = onText;
    ListenOn(overlay->btnGift->entity);
    ListenOn(overlay->CancelBtnGift->entity);
    overlay->action += Click();
    // Set before the dialog opens, because `OpenDialog` may already report a click through
    // `action`, and `ClickDialog` ignores clicks while this is false.
    isRuning = true;
    OpenDialog();
    // An offer in a window of its own has already ended the step.
    if (!isRuning) return;
    // Set after the check above: had the step already ended, its `NodeSuccees` would be past, and
    // nothing in this step would lift the key limit again.
    if (config.fbkey != AndroidKeyCode::NONE) GuideSystem::OnlyKey = static_cast<int>(config.fbkey);
    GA::TryGuideGA(config.GASetpName);
}

void GuideNodeDialog::OpenDialog() { Overlay()->OpenDialog(config); }

void GuideNodeDialog::ClickDialog(const Ref<PointerEvent>&) {
    // Text, both gift buttons and `action` all lead here; the first click ends the step and later
    // ones are dropped.
    if (!isRuning) return;
    if (config.audioNmae != AudioName::KongBai) AudioController::Instance().StopAudioByType(AudioType::Guide);
    NodeSuccees();
    if (config.pushGiftId != 0) StartOfferCountdown();
}

void GuideNodeDialog::StartOfferCountdown() const {
    const Ref<PurchaseItem> offer = PurchaseSystem::Instance().GetPurchaseItems(config.pushGiftId);
    if (!offer) return Log::Info("the shop has no offer {} to push", config.pushGiftId);
    // Offers of type `notShow` get no countdown and no event.
    if (offer->type == PurchaseItemType::notShow) return;
    Ref<PlayerGiftNumData> record = PlayerGiftSystem::Instance().GetData(config.pushGiftId);
    if (!record) record = New<PlayerGiftNumData>();
    // Stores the moment at which the offer ends, not the time left: a `countDown` of 3600 set at
    // 10:00 gives 11:00 local time. An existing record is reused and its end moved.
    record->countDownTime = TimeUtil::GetLocalTimeNow().AddSeconds(offer->countDown);
    record->giftID = config.pushGiftId;
    PlayerGiftSystem::Instance().SaveData(record->giftID, record);
    // Sent after saving, so a listener that looks up the record finds the new end time.
    Events::Event_PushGiftSuccess.Dispatch();
}

void GuideNodeDialog::NodeSuccees() {
    const Ref<GuideUIController> overlay = Overlay();
    if (const Ref<EventTrigger> onText = trigger.Lock()) {
        onText->onClick.Clear();
        onText->Destroy();
    }
    trigger = nullptr;
    isRuning = false;
    if (overlay) {
        StopListening(overlay->btnGift->entity);
        StopListening(overlay->CancelBtnGift->entity);
        // Detached before `CloseDialog`, so that closing cannot come back as another click.
        overlay->action -= Click();
        overlay->CloseDialog();
    }
    if (config.fbkey != AndroidKeyCode::NONE) {
        Log::Info("Guide Node Click UI Is end");
        GuideSystem::OnlyKey = static_cast<int>(AndroidKeyCode::NONE);
    }
    // Comes last because it may start the next step at once; resetting `OnlyKey` after it would
    // wipe a key that the next step has just set.
    OnNodeSuccess();
}

// Waiting

void GuideNodeWaiting::ReadEntry(const Json& entry) {
    if (const Json* json = entry.Find("config")) MapConfig(config, *json);
}

void GuideNodeWaiting::StartNode() {
    if (config.tranparent) {
        if (const Ref<GuideUIController> overlay = Overlay()) overlay->TurnMaskTranparent();
    }
    // Stops a wait left from an earlier run, which would otherwise end this one too soon.
    wait.Stop();
    wait = Delay::RealSeconds(static_cast<float>(config.waitingTime), {this, &GuideNodeWaiting::NodeSuccees});
}

// Hidden elements

void GuideNodeHideUIElement::ReadEntry(const Json& entry) {
    PlayAnmi = GuideRead::Bool(entry.Find("PlayAnmi"));
    if (const Json* json = entry.Find("config")) MapConfig(config, *json);
}

void GuideNodeHideUIElement::InitNode() {
    Events::Envnt_UI_Open.Register({this, &GuideNodeHideUIElement::OpenUIEvent});
    // `PlayAnmi` chooses when hidden parts come back: after the window's closing animation, or as
    // soon as it starts to close. `GameGuideSuccess` makes the same choice to unregister, so the
    // flag must not change in between.
    if (PlayAnmi) {
        Events::Event_CompleteCloseAnim.Register({this, &GuideNodeHideUIElement::CloseUIEvent});
    } else {
        Events::Envnt_UI_CloseStart.Register({this, &GuideNodeHideUIElement::CloseUIEvent});
    }
}

void GuideNodeHideUIElement::GameGuideSuccess() {
    Events::Envnt_UI_Open.Unregister({this, &GuideNodeHideUIElement::OpenUIEvent});
    if (PlayAnmi) {
        Events::Event_CompleteCloseAnim.Unregister({this, &GuideNodeHideUIElement::CloseUIEvent});
    } else {
        Events::Envnt_UI_CloseStart.Unregister({this, &GuideNodeHideUIElement::CloseUIEvent});
    }
}

Ref<Entity> GuideNodeHideUIElement::Find(const HideUIElementNodeConfig& element) const {
    const Ref<GuideUIController> overlay = Overlay();
    const Ref<Widget> found = overlay ? overlay->FindControl(element.hierarchyPath) : nullptr;
    return found ? found : nullptr;
}

void GuideNodeHideUIElement::OpenUIEvent(WinName winname, std::string state) {
    // Opening is reported with a state; the parts are hidden at "Start" and other states are
    // ignored.
    if (!isRuning || state != "Start") return;
    for (const HideUIElementNodeConfig& element : config) {
        if (element.ui != winname) continue;
        if (const Ref<Entity> found = Find(element)) found->SetActive(false);
    }
}

void GuideNodeHideUIElement::CloseUIEvent(WinName winname) {
    if (!isRuning) return;
    for (const HideUIElementNodeConfig& element : config) {
        if (element.ui != winname) continue;
        Log::Info("{} {}{}", id, GuideUIController::kWindows, element.hierarchyPath);
        // The part is made active whatever its state was before this step hid it.
        if (const Ref<Entity> found = Find(element)) found->SetActive(true);
    }
}

}  // namespace game
