/*
 * Runs the lessons laid over the battle screen, which borrow a HUD control and end on what the
 * player does. `StartNode` clears an earlier run, and `CheckCondition` calls `Present` once the
 * window is open and the prefab is loaded. `Present` builds the panel and lifts the control into
 * it; on success or when the window closes, the control goes back before the panel is destroyed.
 * Aiming ends a moment after a drag, while the shooting and skill lessons follow the buffs
 * reported by `Event_AddBuff`.
 */
#include "game/guide/GuideBattleNodes.h"

#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/enums/BuffEnums.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuideInfoCreator.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideUIAnimation.h"
#include "game/guide/GuideUIController.h"
#include "game/player/buffs/Buff.h"
#include "game/sdk/GA.h"

namespace game {

// The panel

void GuideStepOverlayNode::ReadEntry(const Json& entry) {
    GuideNodeUIClick::ReadEntry(entry);
    prefabName = GuideRead::Text(entry.Find("prefabName"));
}

void GuideStepOverlayNode::InitNode() {
    GuideNodeUIClick::InitNode();
    prefab = Assets::Load<Entity>(std::string(prefabPath) + prefabName);
    Events::Envnt_UI_CloseStart.Register({this, &GuideStepOverlayNode::OnWindowCloses});
}

void GuideStepOverlayNode::GameGuideSuccess() {
    GuideNodeUIClick::GameGuideSuccess();
    Events::Envnt_UI_CloseStart.Unregister({this, &GuideStepOverlayNode::OnWindowCloses});
}

void GuideStepOverlayNode::StartNode() {
    // A tutorial that starts over finds the last run's panel gone.
    Withdraw();
    GA::TryGuideGA(config.GASetpName);
    isRuning = true;
    isPresented = false;
    // The window may have opened before this step started. If its control can already be found,
    // the window counts as open and the lesson need not wait for it.
    if (!uiIsOpen && Overlay() && Overlay()->FindUnder(GuideUIController::kWindows, config.hierarchyPath))
        uiIsOpen = true;
    CheckCondition();
}

void GuideStepOverlayNode::CheckCondition() {
    if (!isRuning || !uiIsOpen || isPresented || !prefab) return;
    // Set before `Present`, so a repeated check cannot lay a second panel over the first.
    isPresented = true;
    Present();
}

void GuideStepOverlayNode::OnWindowCloses(WinName window) {
    if (window != config.ui) return;
    Withdraw();
    // A lesson left with its battle holds the back key no longer; it takes the key again when it starts over.
    GuideSystem& system = GuideSystem::Instance();
    for (const Ref<GameGuide>& guide : system.gameGuides) {
        // Matches just the running tutorial whose current step is this one, so a step that is not
        // being played frees no tutorial's id.
        if (guide->IsOnTutorial() && guide->guideNodes[guide->nodeIndex] == this)
            system.RuningGuideID.Remove(guide->id);
    }
    system.CheckPhysicalReturn();
}

void GuideStepOverlayNode::Withdraw() {
    isPresented = false;
    const Ref<Entity> panel = instance.Lock();
    if (!panel) return;
    // The borrowed control is a child of the panel at this point and would be destroyed with it,
    // so it has to leave first.
    GiveControlBack();
    // Also makes a wait of the aiming lesson that is still under way harmless: its `NodeSuccees`
    // returns when this is empty.
    uiNodeTrans = nullptr;
    panel->Destroy();
}

// Aiming

void GuideNodeNewbieSight::InitNode() {
    GuideStepOverlayNode::InitNode();
    Events::OnFirstBeginDrug.Register({this, &GuideNodeNewbieSight::StartWait});
}

void GuideNodeNewbieSight::GameGuideSuccess() {
    GuideStepOverlayNode::GameGuideSuccess();
    Events::OnFirstBeginDrug.Unregister({this, &GuideNodeNewbieSight::StartWait});
}

void GuideNodeNewbieSight::Present() {
    if (const Ref<BattleAICtrl> enemies = BattleCtrl<BattleAICtrl>()) enemies->ShowIcon(true);
    if (const Ref<BattlePropsCtrl> props = BattleCtrl<BattlePropsCtrl>()) props->ShowIcon();
    const Ref<GuideUIController> overlay = Overlay();
    const Ref<Widget> fire = overlay->FindUnder(GuideUIController::kWindows, "HudUI(Clone)/fire");
    fireUI = fire;
    // The fire button stays hidden while the player learns to aim. `FiveSceond` shows it again, or
    // `GiveControlBack` if the battle screen closes first.
    if (fire) fire->SetActive(false);
    const Ref<Entity> panel = Instantiate(prefab, overlay->entity);
    instance = panel;
    const Ref<Widget> target = overlay->FindUnder(GuideUIController::kWindows, config.hierarchyPath);
    uiNodeTrans = target;
    if (!target) return;
    uiNodeParent = WidgetLift(target, panel);
    target->MoveToFirst();
}

void GuideNodeNewbieSight::GiveControlBack() {
    if (const Ref<Widget> fire = fireUI.Lock()) fire->SetActive(true);
    ReturnControl();
}

void GuideNodeNewbieSight::StartWait() {
    // Runs on the first drag even if the lesson has not begun; `NodeSuccees` sorts that case out
    // after the wait.
    if (const Ref<GamePlay> host = GamePlay::Instance()) host->StartRoutine(FiveSceond());
}

Routine GuideNodeNewbieSight::FiveSceond() {
    constexpr float kLookAroundSeconds = 2;
    // The wait is two seconds, as the constant says, whatever the name of the routine suggests.
    co_await Seconds(kLookAroundSeconds);
    if (const Ref<Widget> fire = fireUI.Lock()) fire->SetActive(true);
    NodeSuccees();
}

void GuideNodeNewbieSight::NodeSuccees() {
    // A drag before the lesson began ends nothing.
    if (!uiNodeTrans || !isRuning) return;
    isRuning = false;
    // The control goes back before the panel is destroyed, and `OnNodeSuccess` comes last since it
    // may start the next step.
    ReturnControl();
    if (const Ref<Entity> panel = instance.Lock()) panel->Destroy();
    OnNodeSuccess();
}

// Drawing and shooting

void GuideNodeNewbieFire::ReadEntry(const Json& entry) {
    GuideStepOverlayNode::ReadEntry(entry);
    step01Label = GuideRead::Text(entry.Find("step01Label"));
    step02Label = GuideRead::Text(entry.Find("step02Label"));
    step03Label = GuideRead::Text(entry.Find("step03Label"));
}

void GuideNodeNewbieFire::InitNode() {
    GuideStepOverlayNode::InitNode();
    // The lambda calls `OnEvnentGet` as a virtual method, so `GuideNodeUseSkill` gets its own
    // handling without registering anything itself.
    Events::Event_AddBuff.Register({this, [this](const Ref<Buff>& buff) { OnEvnentGet(buff); }});
}

void GuideNodeNewbieFire::Present() {
    const Ref<GuideUIController> overlay = Overlay();
    const Ref<Entity> panel = Instantiate(prefab, overlay->entity);
    instance = panel;
    guideUI = panel->GetInChildren<GuideUINewbieFire>(Hidden::Include);
    const Ref<Widget> target = overlay->FindUnder(GuideUIController::kWindows, config.hierarchyPath);
    uiNodeTrans = target;
    // Without the control or the panel's script there is no label to show, and nothing is lifted.
    if (!target || !guideUI) return;
    target->SetActive(true);
    uiNodeParent = WidgetLift(target, guideUI->uiNodeRoot.Lock());
    guideUI->OpenStep(0, Tr(step01Label), target);
}

void GuideNodeNewbieFire::OnEvnentGet(Ref<Buff> buff) {
    const Ref<GuideUINewbieFire> lesson = guideUI.Lock();
    if (!isRuning || !lesson) return;
    // A full pass goes from label 0 to 1 on `Draw`, to 2 on either full draw, and ends on `Shot`.
    // `DrawBreak` leads back to label 0 with the control. `Shot` ends the lesson from whichever
    // label is showing.
    switch (buff->buffID) {
        case BuffID::Draw:
            lesson->OpenNextStep(1, Tr(step02Label));
            GA::TryGuideGA("tutorial_step_1_7");
            break;
        case BuffID::DrawFull:
        case BuffID::DrawFullHidden:
            lesson->OpenNextStep(2, Tr(step03Label));
            GA::TryGuideGA("tutorial_step_1_8");
            break;
        case BuffID::Shot:
            lesson->CloseCurrentStep();
            NodeSuccees();
            break;
        case BuffID::DrawBreak: lesson->OpenStep(0, Tr(step01Label), uiNodeTrans.Lock()); break;
        default: break;
    }
}

void GuideNodeNewbieFire::NodeSuccees() {
    isRuning = false;
    ReturnControl();
    const Ref<GuideUINewbieFire> lesson = guideUI.Lock();
    // The control is already back on the HUD, so the panel can stay for `animaTime` to play its
    // closing animation. The next step does not wait for that.
    if (const Ref<Entity> panel = instance.Lock()) panel->DestroyAfter(lesson ? lesson->animaTime : 0);
    OnNodeSuccess();
}

// A skill

void GuideNodeUseSkill::OnEvnentGet(Ref<Buff> buff) {
    const Ref<GuideUINewbieFire> lesson = guideUI.Lock();
    // The inherited `Present` shows the first label, and the first `Draw` ends the lesson, so the
    // second and third labels are not used here.
    if (!isRuning || !lesson || buff->buffID != BuffID::Draw) return;
    lesson->CloseCurrentStep();
    NodeSuccees();
}

}  // namespace game
