/*
 * Creates, counts and clears the fighters of a defence battle. Monsters are kept in curAIList and
 * defenders in defenderList, and the counting and distance questions look only at the monsters.
 * Both creators follow one order: fill an AIInfo, create the fighter, give it its data, load its
 * view and then list it. Methods that act on fighters walk a snapshot, so that a fighter leaving
 * the list meanwhile does not upset the loop, while the plain questions read the live list.
 */
#include "game/battle/kinds/gve/BattleGVEAIController.h"

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/kinds/Holiday.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/DefenceScreens.h"
#include "game/battle/kinds/gve/GVEMatchSystem.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"

namespace game {
namespace {

Ref<Entity> Parent() { return BattleController::Instance().aiTransform.Lock(); }

// False also for a fighter that is no GVEAIBase or has not been given its gveAIInfo yet.
bool IsBoss(const Ref<AIBase>& ai) {
    const auto monster = ai.As<GVEAIBase>();
    return monster && monster->gveAIInfo && monster->gveAIInfo->monsterType == GVEMonsterType::Boss;
}

}  // namespace

// Returns null for missing info, for a kind without a registered class and for a class that is not
// a GVEAIBase, so callers must test the result.
Ref<GVEAIBase> BattleGVEAIController::CreateAI(const Ref<GVEEditorAIInfo>& info) {
    if (!info || !AIKinds::Find(info->type)) {
        Log::Warning("A defence level names the monster kind {0}, which has no class",
                     info ? ToString(info->type) : "");
        return nullptr;
    }
    const auto record = New<GVEAIInfo>(info);
    const auto spawn = New<AIInfo>();
    spawn->modelID = info->modelID;
    spawn->subType = info->type;
    spawn->behaviorID = BehaviorName::Model_GVE_RouteMove;
    // Walking and running share one speed, so a change of gait does not alter the monster's pace
    // along its route.
    spawn->runSpeed = spawn->walkSpeed = record->moveSpeed;
    // A monster turns at the speed of its row.
    if (record->magickaMonsterData) spawn->turnSpeed = record->magickaMonsterData->turnSpeed;
    const Ref<GVEAIBase> monster = spawn->CreatAI(Parent()).As<GVEAIBase>();
    if (!monster) return nullptr;
    monster->InitGVEAIInfo(record);
    // Listeners get a monster that has its data, but this method has not yet loaded its view or
    // passed it to AddAI.
    Events::Event_GVE_CreateAI.Dispatch(monster);
    monster->LoadView();
    AddAI(monster);
    return monster;
}

// Kind, model and behaviour are fixed here; what differs between defenders comes from matchInfo,
// which is set before the view loads. Unlike CreateAI, it sends no creation event.
Ref<AIBase> BattleGVEAIController::CreateDefenderAI(const Ref<GVEMatchDefenderInfo>& matchInfo) {
    if (!matchInfo) return nullptr;
    const auto spawn = New<AIInfo>();
    spawn->subType = AISubType::GVEAIDefender;
    spawn->modelID = AIModelID::GVEAttacker;
    spawn->behaviorID = BehaviorName::Model_GVE_Defender_Attack_Bow;
    const Ref<GVEAIDefender> defender = spawn->CreatAI(Parent()).As<GVEAIDefender>();
    if (!defender) return nullptr;
    defender->SetMatchData(matchInfo);
    defender->LoadView();
    AddDefender(defender);
    return defender;
}

// Takes a monster off the field without disposing it, which ClearAI does do. Defenders are not
// removed from their list here.
void BattleGVEAIController::RemoveAI(const Ref<AIBase>& ai) {
    if (!ai) return;
    ai->UnloadView();
    curAIList.Remove(ai);
}

void BattleGVEAIController::ClearAI() {
    // Views are unloaded before their fighters are disposed, and the lists are emptied only when
    // both walks are over.
    const List<Ref<AIBase>> monsters = curAIList.Snapshot();
    for (int index = monsters.Count() - 1; index >= 0; --index) {
        monsters[index]->UnloadView();
        monsters[index]->Dispose();
    }
    const List<Ref<AIBase>> defenders = defenderList.Snapshot();
    for (int index = defenders.Count() - 1; index >= 0; --index) {
        defenders[index]->UnloadView();
        defenders[index]->Dispose();
    }
    curAIList.Clear();
    defenderList.Clear();
    poolDic.Clear();
}

// An empty list counts as all dead, so the answer is also true before the first monster is added.
// A caller waiting for the end of a wave must know that spawning has begun.
bool BattleGVEAIController::IsAllAIDead() const {
    int living = 0;
    Ref<AIBase> first;
    for (const Ref<AIBase>& ai : curAIList) {
        if (!ai || ai->isDead) continue;
        if (!first) first = ai;
        ++living;
    }
    if (living == 0) {
        GameDebug::Log("所有怪全部死亡");
        return true;
    }
    GameDebug::Log("所有怪没有全部死亡 {0}", living);
    GameDebug::Log("所有怪没有全部死亡 {0}", first->Name());
    return false;
}

// At least one boss must be listed: with none the answer is false, with one of two dead it is
// false, and with both dead it is true. Dead bosses count only while they are still in curAIList,
// so ask before RemoveAI takes them out.
bool BattleGVEAIController::IsAllAIBOSSDead() const {
    int bosses = 0;
    for (const Ref<AIBase>& ai : curAIList) {
        if (!ai || !IsBoss(ai)) continue;
        ++bosses;
        if (!ai->isDead) return false;
    }
    return bosses > 0;
}

// Counts living monsters strictly closer to the crystal than checkDis: with 5 given and monsters
// at 3, 5 and 7, the result is 1. Without a crystal view it is 0.
int BattleGVEAIController::CheckAroundAI(float checkDis) const {
    const Ref<Entity> crystal = gveTarget ? gveTarget->view() : nullptr;
    if (!crystal) return 0;
    int near = 0;
    for (const Ref<AIBase>& ai : curAIList) {
        if (ai && !ai->isDead && ai->view() && Distance(ai->view()->Position(), crystal->Position()) < checkDis) ++near;
    }
    return near;
}

// Gives the living monsters around selfAI, leaving out itself and those without a view. The limit
// is strict here too, and a missing selfAI or view gives an empty list.
List<Ref<AIBase>> BattleGVEAIController::GetAroundAI(const Ref<AIBase>& selfAI, float checkDis) const {
    List<Ref<AIBase>> near;
    const Ref<Entity> self = selfAI ? selfAI->view() : nullptr;
    if (!self) return near;
    for (const Ref<AIBase>& ai : curAIList) {
        if (!ai || ai == selfAI || ai->isDead || !ai->view()) continue;
        if (Distance(ai->view()->Position(), self->Position()) < checkDis) near.Add(ai);
    }
    return near;
}

void BattleGVEAIController::ShowAIHPSlider() const {
    for (const Ref<AIBase>& ai : curAIList.Snapshot()) {
        const auto monster = ai.As<GVEAIBase>();
        if (monster && !monster->isDead) DefenceScreens().ShowGVEMonsterBar(monster, 0, nullptr, true);
    }
}

// Dead monsters are skipped, whereas defenders are frozen whether they live or not.
void BattleGVEAIController::FreezeAllAI() {
    const List<Ref<AIBase>> monsters = curAIList.Snapshot();
    for (int index = monsters.Count() - 1; index >= 0; --index) {
        if (monsters[index] && !monsters[index]->isDead) monsters[index]->Freeze(true);
    }
    for (const Ref<AIBase>& defender : defenderList.Snapshot()) {
        if (defender) defender->Freeze(true);
    }
}

void BattleGVEAIController::KillAllAI() {
    // A crystal takes over the whole killing; the loop below serves only a target of another type
    // or none at all.
    if (const auto crystal = gveTarget.As<GVECrystal>()) {
        crystal->KillAllAI();
        return;
    }
    for (const Ref<AIBase>& ai : curAIList.Snapshot()) {
        // The test for the dead keeps a monster from being made to die a second time.
        if (const auto monster = ai.As<GVEAIBase>(); monster && !monster->isDead) monster->ForceDie();
    }
}

void BattleGVEAIController::OnNextEvent(const Ref<GVENodeInfo>& node) {
    // A null node is accepted and changes nothing.
    if (node && node->killAllAI) KillAllAI();
}

}  // namespace game
