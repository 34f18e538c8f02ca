/*
 * Holds a mission's characters in lists by node and spawn row, and passes the battle's events on
 * to them. Making one enters it in the current node's list and then loads its view. Moving to
 * another node settles the old node's people first, then switches the lists that the queries read
 * and registers for the start of the fight, which sets the behaviour trees going. A restart or an
 * exit unloads everybody and empties the lists. Whatever changes the lists or the current node
 * must also move the list version, on which callers' kept results depend.
 */
#include "game/battle/aspects/BattleAICtrl.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Holiday.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/tasks/PointActions.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"

namespace game {

namespace {

const OrderedMap<AIModelID, AudioName> kBattleCries = {
    {AIModelID::Zombie_Armor, AudioName::sfx_Zombie_Armor_startBattle},
    {AIModelID::MercLeader, AudioName::vo_MercLeader_startBattle},
    {AIModelID::Agent, AudioName::vo_Agent_startBattle},
    {AIModelID::Boss_Revival_1, AudioName::vo_Boss_Revival_startBattle},
    {AIModelID::Maunder, AudioName::vo_Maunder_startBattle},
    {AIModelID::ExoskeletonGuard, AudioName::vo_ExoskeletonGuard_startBattle},
    {AIModelID::Mechanic, AudioName::vo_Mechanic_startBattle},
};

// A cry set in the character's own animation data wins over the one for its model.
AudioName GetStartBattleAudio(const AIInfo& info) {
    const AudioName own = info.bronAnim.audioParam;
    return own != AudioName::None ? own : kBattleCries.GetOr(info.modelID, AudioName::None);
}

void PlayStartBattleAudio(const BattleAICtrl::Actors& actors) {
    // Starting with `None` passes over the silent ones. Each cry sounds once, however many
    // characters share it.
    List<AudioName> played = {AudioName::None};
    for (const Ref<AIBase>& ai : actors) {
        const AudioName cry = GetStartBattleAudio(*ai->AiInfo);
        if (played.Contains(cry)) continue;
        played.Add(cry);
        AudioController::Instance().Play(cry, AudioType::AI);
    }
}

Ref<AIBase> Make(const Ref<AIItem>& item) {
    return New<AIInfo>()->ChangeData(item)->CreatAI(BattleController::Instance().aiTransform);
}

void Unload(AIBase& ai) {
    ai.StopBleed();
    ai.UnloadView();
}

}  // namespace

// Making and removing

void BattleAICtrl::AddAI(int nodeID, int uid, const Ref<AIBase>& ai) {
    curAIList.GetOrAdd(nodeID).GetOrAdd(uid).Add(ai);
    NoteListChanged();
}

Ref<AIBase> BattleAICtrl::CreateAIFuc(const Ref<AIItem>& item) {
    const Ref<AIBase> ai = Make(item);
    // Listed before the view loads, so that whatever the loading sets off already finds the
    // character in the queries.
    AddAI(curNodeID, item->UID, ai);
    ai->LoadView();
    return ai;
}

Ref<AIBase> BattleAICtrl::SummonAI(int uid) {
    if (const Ref<AIItem> item = summonDic.GetOr(uid)) return CreateAIFuc(item);
    Log::Warning("要召唤的AI不存在:{}", uid);
    return nullptr;
}

Ref<AIBase> BattleAICtrl::CreateRuntimeAI(const Ref<AIItem>& item, Vec3 position, Vec3 forward,
                                          const Callback<Ref<AIBase>>& onViewLoaded, bool skipWeaponLoad) {
    // Counts down from -100000, so the next one gets -100001. A restart does not reset the
    // counter, so this object does not hand out the same UID twice. The caller's row is changed,
    // and must be so before `ChangeData` reads it.
    item->UID = runtimeUIDCounter--;
    item->createPoint = position;
    item->createDir = forward;
    const Ref<AIInfo> info = New<AIInfo>()->ChangeData(item);
    if (skipWeaponLoad) info->weaponPrefabName = "0";
    const Ref<AIBase> ai = info->CreatAI(BattleController::Instance().aiTransform);
    // Attached before `LoadView`, or a view that is ready at once would be missed. The handler
    // holds the character weakly because the character owns the event: a strong reference would
    // keep it alive for good.
    ai->OnLoadTransComplete += {ai, [onViewLoaded, loaded = Weak(ai)] { onViewLoaded(loaded); }};
    AddAI(curNodeID, item->UID, ai);
    ai->LoadView();
    return ai;
}

void BattleAICtrl::RemoveRuntimeAIInstance(const Ref<AIBase>& ai) {
    if (!ai) return;
    const int uid = ai->AiInfo->UID;
    // All nodes are searched, since the character may have been made in an earlier one. A spawn
    // row goes only when this removal has emptied it; the node's own entry stays, so the map being
    // walked does not change.
    for (auto& [nodeID, rows] : curAIList) {
        Actors* row = rows.Find(uid);
        if (row && row->Remove(ai) && row->IsEmpty()) rows.Remove(uid);
    }
    NoteListChanged();
    Events::Event_Ai_Remove_Icon.Dispatch(ai);
    Unload(*ai);
}

void BattleAICtrl::RemoveAI(const Ref<AIBase>& ai) { ai->UnloadView(); }

void BattleAICtrl::ClearAI() {
    summonDic.Clear();
    poolDic.Clear();
    // The bodies go while the lists still name them; after the clearing nobody could be reached.
    for (const Ref<AIBase>& ai : GetAllAiList()) Unload(*ai);
    curAIList.Clear();
    NoteListChanged();
    Events::Event_Start_BT.Unregister({this, &BattleAICtrl::StartFight});
}

// Queries

BattleAICtrl::Actors BattleAICtrl::GetAiList() const {
    Actors actors;
    if (const auto* rows = curAIList.Find(curNodeID)) {
        for (const auto& [uid, row] : *rows) actors.AddAll(row);
    }
    return actors;
}

// Takes the first match in each spawn row: if two of a row's three characters fit, only the
// earlier one is returned. Use `GetNowNodeAIList` to get both.
BattleAICtrl::Actors BattleAICtrl::GetAiList(const Condition& condition) const {
    Actors actors;
    if (const auto* rows = curAIList.Find(curNodeID)) {
        for (const auto& [uid, row] : *rows) {
            if (const Ref<AIBase> first = row.Find(std::cref(condition))) actors.Add(first);
        }
    }
    return actors;
}

BattleAICtrl::Actors BattleAICtrl::GetAllAiList() const {
    Actors actors;
    for (const auto& [nodeID, rows] : curAIList) {
        for (const auto& [uid, row] : rows) actors.AddAll(row);
    }
    return actors;
}

// Everybody at once

void BattleAICtrl::StartFight() {
    const Actors actors = GetAiList();
    PlayStartBattleAudio(actors);
    for (const Ref<AIBase>& ai : actors) {
        if (!ai->CanAct()) continue;
        const Ref<BehaviorController> mind = ai->AiCtrl->BehavCtrl;
        // A tree that is already running is left alone, so a repeated start does not throw it back
        // to its beginning.
        if (mind->BtInfo && mind->BtInfo->CurrentState != BehaviorState::RUNNING) mind->StartBehavior();
    }
}

void BattleAICtrl::FreezeAllAI() {
    for (const Ref<AIBase>& ai : GetAllAiList()) {
        // The flag is true only for a character that still has hit points and is not a friend.
        ai->Freeze(ai->AiInfo->aiType != AIType::Friend && ai->hp != 0);
        if (ai->HasCtrls()) ai->AiCtrl->AnimCtrl->DisableAnimCtrl();
    }
}

void BattleAICtrl::UnFreezeAllAI() {
    for (const Ref<AIBase>& ai : GetAllAiList()) {
        ai->UnFreeze();
        if (ai->HasCtrls()) ai->AiCtrl->AnimCtrl->EnableAnimCtrl();
    }
}

void BattleAICtrl::FreezeAllAIOnLastArrow() {
    for (const Ref<AIBase>& ai : GetAllAiList()) ai->FreezeOnLastArrow();
}

void BattleAICtrl::UnFreezeAllAIOnLastArrow() {
    for (const Ref<AIBase>& ai : GetAllAiList()) ai->UnFreezeOnAfterLastArrow();
}

// `UnFreezeAllAI` turns the animation on again but does not call `StartBehavior`; that is done in
// `StartFight`, for the current node only.
void BattleAICtrl::StopBT() {
    for (const Ref<AIBase>& ai : GetAllAiList()) {
        if (!ai->HasCtrls()) continue;
        ai->AiCtrl->AnimCtrl->DisableAnimCtrl();
        ai->AiCtrl->BehavCtrl->StopBehavior();
    }
}

void BattleAICtrl::FreezeAllAIPuppet() {
    for (const Ref<AIBase>& ai : GetAllAiList()) {
        if (ai->aiView) ai->aiView->FreeAiPuppet();
    }
}

void BattleAICtrl::ShowIcon(bool showKey) {
    constexpr float kFlash = 0.28f;
    constexpr float kFlashSeconds = 1.5f;
    constexpr float kMarkerDelay = 1;
    BattlePVEController& battle = *Battle<BattlePVEController>();
    const bool seesStarTargets = Stage::HasTalent(TalentName::InvestigateMaster);
    for (const Ref<AIBase>& ai : GetAiList()) {
        // Key characters are marked for everyone, the targets of the star objectives only for a
        // player with the talent.
        const bool isTarget =
            ai->AiInfo->isKey || (seesStarTargets && battle.TaskCtrl->IsBranchTarget(ai->AiInfo->UID));
        if (!isTarget || !ai->aiView || ai->isDead) continue;
        ai->aiView->SplashWhite(kFlash, kFlashSeconds, 0);
        battle.disposeTools.AddItem(Delay::Seconds(kMarkerDelay, {this, [ai, showKey] {
                                                                      // Asked again because the character may have died in
                                                                      // the second between the flash and the marker.
                                                                      if (!ai->isDead)
                                                                          BattleCtrl<BattleUIController>()->ShowIcon(
                                                                              ai->AiInfo, showKey);
                                                                  }}));
    }
}

/// No attack that was under way when the player fell goes off after he is up again.
void BattleAICtrl::OnLandPlayerRevive() {
    for (const Ref<AIBase>& ai : GetAllAiList()) {
        // A character with controls may still have no fighting control.
        if (ai->HasCtrls() && ai->AiCtrl->FightingCtrl) ai->AiCtrl->FightingCtrl->StopTimer();
    }
}

// The battle

void BattleAICtrl::OnRestart(const Level&) {
    // What the trees share lasts for one attempt, so it is emptied here, and nothing of the last
    // attempt's cast remains.
    friendAI = nullptr;
    FirstAttackAI = nullptr;
    curNodeID = WarnAudioplaytime = 0;
    BattleStartFlag = false;
    StartBattleCallBack.Clear();
    positionInfoRecorder.Clear();
    ClearAI();
}

void BattleAICtrl::OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) {
    AIPerception::Instance().ClearSound();
    isNexting = true;
    // This has to run before `curNodeID` changes, because `GetAiList` reads the node being left.
    // Those marked `Delete` are destroyed; the rest stay listed under their old node with their
    // info reset.
    for (const Ref<AIBase>& ai : GetAiList()) {
        if (ai->AiInfo->nextHandle == NodeHandle::Delete) {
            ai->Destroy();
        } else {
            ai->AiInfo->Reset();
        }
    }
    curNodeID = nodeInfo->nodeID;
    // The lists are the same, but the queries now answer for another node, so results that were
    // kept must lapse.
    NoteListChanged();
    RecordRefuges(nodeInfo);
    Events::Event_Start_BT.Register({this, &BattleAICtrl::StartFight});
    Events::Event_LandPlayerRevive.Register({this, &BattleAICtrl::OnLandPlayerRevive});
}

void BattleAICtrl::RecordRefuges(const Node& node) {
    // Both lists are refilled from the new node alone, or people would run to places of the last
    // one. The attack positions are not touched here.
    positionInfoRecorder.evacuatePositionInfos.Clear();
    positionInfoRecorder.hidePositionInfos.Clear();
    for (const Ref<AIItem>& row : node->aiInfo->aiItems) {
        for (const Vec3& refuge : row->fleePoint) {
            positionInfoRecorder.evacuatePositionInfos.Add(New<GameTaskAiPointInfo>(refuge));
        }
        // Any soldier of the node may take cover at the places that the layout gives its rows.
        for (const Vec3& cover : row->hidePoint)
            positionInfoRecorder.hidePositionInfos.Add(New<GameTaskAiPointInfo>(cover));
    }
}

void BattleAICtrl::OnExit(OutGameStation) {
    ClearAI();
    // `ClearAI` drops only the fight's start, which a restart needs as well; the revival handler
    // stays through restarts and goes here.
    Events::Event_LandPlayerRevive.Unregister({this, &BattleAICtrl::OnLandPlayerRevive});
}

}  // namespace game
