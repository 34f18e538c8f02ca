/*
 * Loads a tutorial from JSON and runs its steps one after another. `FromText` builds the steps and
 * start conditions, `Init` arms the conditions, and `OnTrigger` starts the run once they all hold.
 * From there a step's success callback leads through `CurrentGuideNodeSuccees` to `NextGuideNode`,
 * with `nodeIndex` naming the step in progress. `GuideSuccess` ends the tutorial: it drops the
 * trigger callbacks, stores the id and tells listeners. Changes to `RuningGuideID` are followed by
 * `CheckStrongGuidance`, so that the back key follows the list.
 */
#include "game/guide/GameGuide.h"

#include "game/core/events/Events.h"
#include "game/guide/GuideInfoCreator.h"
#include "game/guide/GuideNode.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideTrigger.h"
#include "game/guide/GuideUIController.h"
#include "game/sdk/GA.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"

namespace game {
namespace {

// A key that is present with a null value passes, which is how a file says that it has no
// `endTrigger`. The result points into `file` and must not outlive it.
const Json& Required(const Json& file, std::string_view key) {
    const Json* value = file.Find(key);
    if (!value) throw Error(fmt::format("a tutorial file lacks \"{}\"", key));
    return *value;
}

void Report(const std::string& event, AnalyticsType service) {
    SDKMgr::Instance().MyAnalytics->OnEvent(event, service);
}

Ref<GuideUIController> Overlay() { return GuideSystem::Instance().uiController.Lock(); }

}  // namespace

Ref<GameGuide> GameGuide::FromText(std::string_view text) {
    const Json file = Json::Parse(text, "tutorial");
    const Ref<GameGuide> guide = New<GameGuide>();
    const GuideInfoCreator& creator = GuideInfoCreator::Instance();
    guide->id = GuideRead::Int(&Required(file, "id"));
    guide->describe = GuideRead::Text(&Required(file, "describe"));
    for (const Json& entry : Required(file, "guideNodes").Items()) {
        const Ref<GuideNode> node = creator.GuideNodeCreate(entry);
        if (!node) continue;
        guide->guideNodes.Add(node);
        // `InitNode` runs before the step has its `id`, so an override cannot rely on it there.
        node->InitNode();
        node->id = guide->id;
    }
    for (const Json& entry : Required(file, "guideTriggers").Items()) {
        const Ref<GuideTrigger> trigger = creator.GuideTriggerCreator(entry);
        if (!trigger) continue;
        guide->guideTriggers.Add(trigger);
        trigger->AddTriggerCallBack({guide, &GameGuide::OnTrigger});
    }
    guide->tutorialEnd = GuideRead::Bool(&Required(file, "tutorialEnd"));
    const Json& end = Required(file, "endTrigger");
    if (!end.IsNull()) {
        guide->endTrigger = creator.GuideTriggerCreator(end);
        if (guide->endTrigger) guide->endTrigger->AddTriggerCallBack({guide, &GameGuide::OnEndTrigger});
    }
    // Checked after the loop because unusable entries were skipped: a file with entries can still
    // end up with no steps, and `StartGuide` reads `guideNodes[0]` without a check.
    if (guide->guideNodes.IsEmpty()) throw Error(fmt::format("tutorial {} has no steps", guide->id));
    return guide;
}

void GameGuide::Init() {
    if (GuideSystem::Instance().OnGuideComplete(id)) return;
    for (const Ref<GuideTrigger>& trigger : guideTriggers.Snapshot()) trigger->Init();
    if (endTrigger) endTrigger->Init();
}

void GameGuide::OnTrigger() {
    // With tutorials switched off, a trigger marks the tutorial as finished instead of running it.
    if (!GuideSystem::guideTrigger) return GuideSuccess();
    // Each trigger calls this when it fires. With two triggers, the first call stops here because
    // the other has not fired yet, and the second call goes on.
    if (guideTriggers.Any([](const Ref<GuideTrigger>& trigger) { return !trigger->hasTriggered; })) return;
    if (isStart) return ReStartGuide();
    isStart = true;
    StartGuide();
    Events::Event_Guide_PlayerGoven.Dispatch();
}

void GameGuide::StartGuide() {
    Log::Info("{} Guide Start Guide", id);
    const Ref<GuideNode> first = guideNodes[nodeIndex];
    // Subscribe before starting: a step such as the mask ones succeeds inside `StartNode`, and its
    // success would otherwise go unheard. `nodeIndex` may therefore have moved on when `StartNode`
    // returns.
    first->AddNodeScuccessCallBack({this, &GameGuide::CurrentGuideNodeSuccees});
    first->StartNode();
    Events::Event_TutorialStart.Dispatch(id);
    // A tutorial that its first step has already stored as finished no longer holds the back key.
    const bool isRepeatable = !tutorialEnd;
    List<int>& running = GuideSystem::Instance().RuningGuideID;
    if (!running.Contains(id) && (isRepeatable || !GuideSystem::Instance().OnGuideComplete(id))) running.Add(id);
    CheckStrongGuidance();
    Report("tutorial_begin", AnalyticsType::FireBase);
}

void GameGuide::CurrentGuideNodeSuccees() {
    Log::Info("GameGuide CurrentGuideNodeSuccess {} {}", id, nodeIndex);
    // Unsubscribing here keeps a repeatable tutorial from holding the callback twice on its next
    // run, which would advance two steps at once.
    guideNodes[nodeIndex]->RemoveNodeScuccessCallBack({this, &GameGuide::CurrentGuideNodeSuccees});
    if (const Ref<GuideUIController> overlay = Overlay()) overlay->TurnMaskTranparent();
    Events::Event_FinishDesignatedGuide.Dispatch(id, nodeIndex);
    NextGuideNode();
}

void GameGuide::NextGuideNode() {
    // With three steps the index goes 0, 1, 2, and at 3 the run is complete.
    if (++nodeIndex >= guideNodes.Count()) return AllGuideNodeSuccess();
    const Ref<GuideNode> node = guideNodes[nodeIndex];
    node->AddNodeScuccessCallBack({this, &GameGuide::CurrentGuideNodeSuccees});
    if (const Ref<GuideUIController> overlay = Overlay())
        node->Tranparent ? overlay->TurnMaskTranparent() : overlay->TurnMaskOpacity();
    node->StartNode();
}

void GameGuide::AllGuideNodeSuccess() {
    Log::Info("GameGuide {} AllGuideNodeSuccess", id);
    if (tutorialEnd) GuideSuccess();
    allGuideComplete = true;
    nodeIndex = 0;
    Report(GA::Tutorials, AnalyticsType::Adjust);
    Report("tutorial_complete", AnalyticsType::FireBase);
}

void GameGuide::ReStartGuide() {
    // Read before the flag is reset. A completed run has unsubscribed from its steps one by one,
    // while a run that was cut short still has a callback on its current step, which must go
    // before `StartGuide` adds it again.
    const bool wasComplete = allGuideComplete;
    nodeIndex = 0;
    allGuideComplete = false;
    if (!wasComplete) {
        for (const Ref<GuideNode>& node : guideNodes) node->RemoveAllNodeScuccessCallBack();
    }
    StartGuide();
}

void GameGuide::GuideSuccess() {
    GuideSystem& system = GuideSystem::Instance();
    system.RuningGuideID.Remove(id);
    // Loops over a copy, so the calls may change the list without disturbing the loop.
    for (const Ref<GuideTrigger>& trigger : guideTriggers.Snapshot()) {
        trigger->RemoveAllTriggerCallBack();
        trigger->GameGuideSuccess();
    }
    for (const Ref<GuideNode>& node : guideNodes.Snapshot()) node->GameGuideSuccess();
    if (endTrigger) endTrigger->RemoveAllTriggerCallBack();
    Log::Info("GameGuide {} Success", id);
    // Stored before the event goes out, so listeners already find the tutorial finished.
    GuideSystem::StoreFinished(id);
    Events::Event_TutorialEnd.Dispatch(id);
    CheckStrongGuidance();
}

void GameGuide::CheckStrongGuidance() { GuideSystem::Instance().CheckPhysicalReturn(); }

}  // namespace game
