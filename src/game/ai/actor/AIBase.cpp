/*
 * Carries an actor through its life: it finds or loads the model, puts up the view with its
 * controllers, switches stations and scripted states, and takes everything down again. A load may
 * finish long after it began, so a counter shared by LoadView and ReleaseControllers decides
 * whether its result is still wanted. View and controllers can each be missing, which is why most
 * methods test for them first. A registry of factories by kind name stands beside this.
 */
#include "game/ai/actor/AIBase.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Holiday.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/BattleStatic.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/AIModelID.h"
#include "game/resources/ResMgr.h"
#include "game/skills/status/BuffManager.h"

namespace game {
namespace {

/// The models that have been loaded in this run, so that the next actor of one has its view at once. A run that
/// starts later in the same process may lay other content over the game's, so it loads its own.
RunStatic<std::unordered_map<AIModelID, Weak<AITransform>>> aiTransformCache;

// The map is built on first use, so Register can be called from static initialisers of other
// source files, whatever order those run in.
std::unordered_map<std::string, AIKinds::Factory>& Factories() {
    static std::unordered_map<std::string, AIKinds::Factory> factories;
    return factories;
}

}  // namespace

// Names are compared in lower case. The first factory under a name stays, and a second
// registration changes nothing and returns false.
bool AIKinds::Register(std::string_view name, Factory factory) {
    return Factories().emplace(ToLower(name), factory).second;
}

AIKinds::Factory AIKinds::Find(AISubType kind) {
    const auto found = Factories().find(ToLower(ToString(kind)));
    return found == Factories().end() ? nullptr : found->second;
}

IAIState::IAIState(const Ref<AIBase>& actor) : ai(actor) {}

ScriptedPhase::ScriptedPhase(const Ref<AIBase>& actor, std::string_view name) : IAIState(actor) { StateName = name; }

void ScriptedPhase::StateBegin() {
    Log::Info("{} begins", StateName);
    script = StartRoutine(Script());
}

void ScriptedPhase::StateEnd() {
    Log::Info("{} ends", StateName);
    script.Stop();
}

// False once another state has taken over or the actor can no longer act, so a script can ask this
// after a wait before it goes on.
bool ScriptedPhase::IsCurrent() const { return ai && ai->CanAct() && ai->GetAIState().Get() == this; }

AIBase::AIBase(Ref<AIInfo> aiInfo, const Ref<Entity>& parent) : AiInfo(std::move(aiInfo)), thisParenTransform(parent) {}

void AIBase::Construct() {
    InitHP();
    JoinHitStages();
    BuffManager = New<BuffSystem::BuffManager>(this);
}

std::string AIBase::Name() const { return ToString(AiInfo->modelID); }

Ref<Entity> AIBase::view() const { return aiView ? aiView->entity : nullptr; }

Ref<IRoleView> AIBase::roleView() { return aiView; }

// Null when there is no view, the index is out of range or the marked entity is already gone.
// ShowMark then does nothing.
Ref<Entity> AIBase::Mark(int index) const {
    if (!aiView || !aiView->needHideObj.HasIndex(index)) return nullptr;
    return aiView->needHideObj[index].Lock();
}

void AIBase::ShowMark(int index, bool shown) const {
    if (const Ref<Entity> mark = Mark(index)) mark->SetActive(shown);
}

bool AIBase::HasCtrls() const { return AiCtrl && AiCtrl->HasCtrls(); }

bool AIBase::IsDefending() const { return AiCtrl && AiCtrl->FightingCtrl && AiCtrl->FightingCtrl->IsDefined; }

// Refreshes the stored copy of the fighting controller's target. It has to be called whenever
// AiCtrl is replaced or dropped, or target_ would keep the old controller's target.
void AIBase::NoteTargetChanged() {
    target_ = AiCtrl && AiCtrl->FightingCtrl ? AiCtrl->FightingCtrl->Target() : nullptr;
}

void AIBase::LoadView() {
    if (const Ref<AITransform> model = aiTransformCache[AiInfo->modelID]) return OnViewObjectLoaded(model);
    // Numbers this load. If it is number 1 and ReleaseControllers raises the counter to 2 before
    // the model arrives, the callback compares 1 with 2 and drops the model. A later LoadView
    // outdates an earlier one in the same way.
    const int load = ++loadsBegun;
    ResMgr::Instance().PreloadPrefab<AITransform>("AI/" + Name(), {this, [this, load](const Ref<AITransform>& model) {
                                                                       if (load == loadsBegun)
                                                                           OnViewObjectLoaded(model);
                                                                   }});
}

void AIBase::RememberView(const Ref<AITransform>& model) const {
    Weak<AITransform>& kept = aiTransformCache[AiInfo->modelID];
    // The reference is weak, so the cache does not keep a model alive, and an entry is written
    // again only after its model has gone.
    if (!kept) kept = model;
}

// Returns the pool that the view came from, or null when the view was instantiated directly. The
// first actor of a model gets null even though it sets up the pool, which serves the actors after
// it.
Ref<AIModelPool> AIBase::PutUpPooledView(const Ref<AITransform>& model,
                                         OrderedMap<AIModelID, Ref<AIModelPool>>* pools) {
    RememberView(model);
    const Ref<AIModelPool> pool = pools ? pools->GetOr(AiInfo->modelID) : nullptr;
    if (pool) {
        aiView = pool->GetObject(thisParenTransform.Lock());
    } else {
        aiView = Instantiate(model, thisParenTransform);
        if (pools) pools->Set(AiInfo->modelID, New<AIModelPool>(model, thisParenTransform.Lock()));
    }
    AiCtrl = New<AiController>(this);
    NoteTargetChanged();
    AiCtrl->Init();
    aiView->Init(this);
    return pool;
}

void AIBase::OnLoadGameObject(const Ref<AITransform>& model) {
    // Set before the check for a model, so the maximum is right even for an actor whose model
    // failed to load.
    MaxHp = hp;
    if (!model) return;
    RememberView(model);

    aiView = Instantiate(model, thisParenTransform);
    AiCtrl = New<AiController>(this);
    NoteTargetChanged();
    AiCtrl->Init();
    // The behaviour controller exists only after Init, and a PVP bot is held still from the start
    // until something resumes it.
    if (IsPVPBot()) AiCtrl->BehavCtrl->PauseBehavior();
    aiView->Init(this);

    LoadViewComplete();
    OnLoadViewComplete();
    OnLoadTransComplete(aiView);
    if (AiInfo->aiType == AIType::Friend && !AiInfo->isBeSummoner) Battlefield::ShowIcon(this);
}

void AIBase::UnloadView() {
    // The scripted state ends first, while controllers and view are still there for it to use.
    Dispose();
    // The tasks that end with the controllers may still reach for the view.
    ReleaseControllers();
    if (aiView) aiView->Destroy();
    aiView = nullptr;
}

// Hides the view but keeps aiView set, unlike UnloadView. The scripted state ends last here, so
// its StateEnd finds AiCtrl already null.
void AIBase::Destroy() {
    ReleaseControllers();
    if (aiView) view()->SetActive(false);
    Events::Event_Ai_Remove_Icon.Dispatch(this);
    destroyed = true;
    Dispose();
}

void AIBase::ReleaseControllers() {
    // A view that is still on its way would be left standing in the level.
    ++loadsBegun;
    speedObjs.Clear();
    if (AiCtrl) AiCtrl->ClearCtrls();
    AiCtrl = nullptr;
    NoteTargetChanged();
}

void AIBase::Dispose() {
    // m_state is kept, so StateEnd can run again for the same state, for example when SetState
    // replaces it later.
    if (m_state) m_state->StateEnd();
    speedObjs.Clear();
}

void AIBase::DisappearDelay(float seconds) {
    Delay::Seconds(seconds, {this, [this] {
                                 // UnloadView may have taken the view away during the delay, and
                                 // then nothing is left to hide.
                                 if (aiView) Destroy();
                             }});
}

void AIBase::DestroyDelay(float seconds) { Delay::Seconds(seconds, {this, &AIBase::RemoveBody}); }

void AIBase::RemoveBody() {
    if (!aiView) return;
    for (const Weak<Entity>& leftBehind : deathObjs) {
        // Objects left behind are held weakly, and those already destroyed are skipped.
        if (leftBehind) leftBehind->Destroy();
    }
    Destroy();
}

void AIBase::UnLoadSelf() {
    if (!aiView) return;
    // The new parent must be set before the pose, because the local position below is measured
    // from it.
    aiView->SetParent(Battlefield::ActorRoot());
    const auto pose = Util::ToMatrix4x4(AiInfo->unloadPoint, '*', '_');
    view()->SetLocalPosition(Util::ToPostion(pose));
    view()->SetEuler(Util::ToRotation(pose));
    AiInfo->isInVehicle = AiInfo->isDriverGod = AiInfo->isPassengerGod = false;

    if (HasCtrls()) {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, AiInfo->patrolAnim.Anim(), true, 0);
        // Otherwise it would be seen sitting on the road for a frame.
        if (AiCtrl->AnimCtrl->animator) AiCtrl->AnimCtrl->animator->Advance(0);
    }
    // isPassenger stays set until the next frame, when the actor gets its behaviour for walking.
    Delay::Frames(1, {this, &AIBase::SetOffOnFoot});
}

void AIBase::SetOffOnFoot() {
    isPassenger = false;
    // The actor may have lost the ability to act, or its controllers, during the frame in between.
    if (CanAct()) AiCtrl->BehavCtrl->SwitchBT(AiInfo->btAfterUnload);
}

void AIBase::ChangeStation(AIState station) {
    const AIState previous = std::exchange(state, station);
    // Listeners run before aICurrentState is updated, so they see the new state together with the
    // old alert level.
    Events::Event_Ai_Change_Station.Dispatch(this, station, previous);
    switch (station) {
        case AIState::Relax:
        case AIState::Idle:
        case AIState::Patrol:
        case AIState::RouteMove:
        case AIState::Sleep: aICurrentState = AICurrentState::Idle; break;
        case AIState::Warning: aICurrentState = AICurrentState::Warning; break;
        case AIState::Vigilance: aICurrentState = AICurrentState::Vigilance; break;
        // The remaining stations leave the alert level as it was.
        default: break;
    }
}

void AIBase::SetState(Ref<IAIState> scripted) {
    if (m_state) m_state->StateEnd();
    m_state = std::move(scripted);
    // The old state has ended and m_state already points to the new one, so IsCurrent can hold
    // from the first step of its script. Null just ends the old state.
    if (m_state) m_state->StateBegin();
}

// Most of a horde carries nothing, so the manager, a line of memory of its own, is read only for those that do.
void AIBase::UpdateBuff() {
    if (carriesBuffs) BuffManager->UpdateBuffs(Time::Delta());
}

void AIBase::WakeView() const {
    if (aiView) aiView->Wake();
}

// Modifiers of one property add up: 0.5 and then 0.25 give 0.75.
void AIBase::ModifyProperty(const std::string& propertyName, float value, bool) {
    propertyModifiers.GetOrAdd(propertyName) += value;
}

// Must be given the same value that was added. Taking 0.5 and 0.25 from 0.75 reaches 0, and the
// entry is removed. An unknown property is ignored.
void AIBase::RestoreProperty(const std::string& propertyName, float value, bool) {
    float* modifier = propertyModifiers.Find(propertyName);
    if (!modifier) return;
    *modifier -= value;
    if (*modifier == 0) propertyModifiers.Remove(propertyName);
}

}  // namespace game
