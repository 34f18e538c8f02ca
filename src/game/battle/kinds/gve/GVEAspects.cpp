/*
 * Turns what happens in a defence battle into progress through its nodes. As a node begins, the
 * spawner aspect drops the old runners and, after a delay, starts new ones, which ask
 * BattleGVEAIController for monsters. Meanwhile the node aspect listens for deaths, score and its
 * own timer, and calls EnterNextNode on the battle when the node's condition is met, which brings
 * the next node back to both. The crystal's aspect takes the other way out and loses the battle.
 */
#include "game/battle/kinds/gve/GVEAspects.h"

#include "game/app/Device.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/devtools/GVETest.h"
#include "game/gve/GVEDoorView.h"
#include "game/gve/GVELevelInfo.h"

namespace game {
namespace {

// Qualified, because this function hides the template of the same name.
Ref<BattleGVEController> Battle() { return game::Battle<BattleGVEController>(); }

bool IsBoss(const Ref<GVEAIBase>& monster) {
    return monster && monster->gveAIInfo && monster->gveAIInfo->monsterType == GVEMonsterType::Boss;
}

}  // namespace

// The windows

void BattleGVEUIController::OnTaskResult(bool result) {
    if (GVETest::Instance().isOnTest) GVETest::Instance().OnResult(result);
}

// The doors

void GVEDoorController::OnRestart(const Ref<GVELevelInfo>&) {
    // Looked up anew at each restart, among the direct children of the scene's "Door" entity only;
    // a scene without one leaves the list empty.
    doorList.Clear();
    const Ref<Entity> doors = Scene::Find("Door");
    if (!doors) return;
    for (const Ref<Entity>& child : doors->Children()) {
        if (const Ref<GVEDoorView> door = child->Get<GVEDoorView>()) doorList.Add(door);
    }
}

void GVEDoorController::OnSpawnAI(Vec3 position) {
    if (Device::quality == Quality::Low) return;
    Ref<GVEDoorView> nearest;
    float best = 0;
    for (const Weak<GVEDoorView>& each : doorList) {
        const Ref<GVEDoorView> door = each.Lock();
        if (!door) continue;
        const float distance = Distance(door->entity->Position(), position);
        // On equal distances the earlier door keeps it.
        if (!nearest || distance < best) {
            nearest = door;
            best = distance;
        }
    }
    if (nearest) nearest->Open();
}

// The spawners

GVESpawnerRunner::GVESpawnerRunner(const Ref<GVEAISpawner>& spawner) : gveAISpawner(spawner) {}

// StartRunners only makes the runners, so a runner's clock starts here, as it is constructed.
void GVESpawnerRunner::Construct() { running = StartRoutine(Run()); }

void GVESpawnerRunner::Dispose() { running.Stop(); }

Routine GVESpawnerRunner::Run() {
    const Ref<GVEAISpawner> spawner = gveAISpawner;
    if (!spawner->loop) {
        co_await SpawnOneTime(true);
    } else {
        // With a loopCount of 3, only cycle 3 is told that it is the last.
        for (int cycle = 1; cycle <= spawner->loopCount; ++cycle) co_await SpawnOneTime(cycle == spawner->loopCount);
    }
    // Also covers a loopCount of 0, where no cycle runs and nothing else would mark the runner as
    // complete.
    spawnComplete = true;
}

Routine GVESpawnerRunner::SpawnOneTime(bool isLast) {
    const Ref<GVEAISpawner> spawner = gveAISpawner;
    if (spawner->delay > 0) co_await Seconds(spawner->delay);
    CreateAI();
    // Set once the last batch has been made, not after the rest below, so killing that batch can
    // end the node without waiting out the cycle.
    if (isLast) spawnComplete = true;
    // The delay is part of the cycle: with a cycle of 10 and a delay of 3, batches come at 3, 13
    // and 23 seconds. A delay as long as the cycle or longer leaves no rest, and batches are then
    // one delay apart.
    const float rest = spawner->cycle - spawner->delay;
    if (rest > 0) co_await Seconds(rest);
}

void GVESpawnerRunner::CreateAI() {
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    if (!units || gveAISpawner->aiList.Count() == 0) return;
    for (int index = 0; index < gveAISpawner->count; ++index) {
        // Drawn anew for each monster, so one batch can mix kinds or repeat them.
        const Ref<GVEEditorAIInfo> kind = gveAISpawner->aiList[Random::Range(0, gveAISpawner->aiList.Count())];
        units->CreateAI(kind);
        GameDebug::Log("生成ai");
    }
}

void BattleGVEAISpawnerController::OnNextEvent(const Ref<GVENodeInfo>& node) {
    ++stateNum;
    // Runners of the node before must not go on spawning into this one, and a start still pending
    // from it must not fire either.
    for (const Ref<GVESpawnerRunner>& each : runner) each->Dispose();
    runner.Clear();
    delayedStart.Stop();
    bossComeOn = false;
    gveNodeInfo = node;
    // Counts from gveNodeInfo, so it has to follow the assignment above, and the event below sends
    // its result.
    RefMonsterNum();
    delayedStart = Delay::Seconds(kStartSeconds, {this, &BattleGVEAISpawnerController::StartRunners});
    if (node && node->isBoss) {
        bossComeOn = true;
        Events::Event_GVE_BossComeOn.Dispatch();
    } else if (!BattleGVEController::GameIsEnd()) {
        // The second argument is false for the battle's first node and true for later ones. A boss
        // node sends its own event instead of the count.
        Events::Event_GVE_RefAICount.Dispatch(monsterCount, stateNum != 1);
    }
}

void BattleGVEAISpawnerController::StartRunners() {
    // The battle may have been decided during the delay.
    if (!gveNodeInfo || BattleGVEController::GameIsEnd()) return;
    for (const Ref<GVEAISpawner>& spawner : gveNodeInfo->aiSpawner) runner.Add(New<GVESpawnerRunner>(spawner));
}

void BattleGVEAISpawnerController::RefMonsterNum() {
    monsterCount = 0;
    if (!gveNodeInfo) return;
    for (const Ref<GVEAISpawner>& spawner : gveNodeInfo->aiSpawner) monsterCount += spawner->Total();
}

bool BattleGVEAISpawnerController::SpawnComplete() const {
    for (const Ref<GVESpawnerRunner>& each : runner) {
        if (!each->spawnComplete) {
            GameDebug::Log("怪物生成器未完成");
            return false;
        }
    }
    GameDebug::Log("怪物生成器结束");
    return true;
}

void BattleGVEAISpawnerController::StopAll() {
    for (const Ref<GVESpawnerRunner>& each : runner) each->Dispose();
    runner.Clear();
    stateNum = 0;
    delayedStart.Stop();
}

// The node's end

void BattleGVENodeController::OnRestart(const Ref<GVELevelInfo>&) {
    Events::Event_GVE_OnAIDieNew.Register({this, &BattleGVENodeController::OnAIDie});
    Events::Event_GVE_SoulNumChangePercent.Register({this, &BattleGVENodeController::OnScoreAdd});
    // Held weakly, so these links keep no aspect alive; the judgements below lock them and answer
    // false if one has gone.
    spawnerController = BattleCtrl<BattleGVEAISpawnerController>();
    aiController = BattleCtrl<BattleGVEAIController>();
    valueController = BattleCtrl<BattleGVEValueController>();
}

void BattleGVENodeController::OnNextEvent(const Ref<GVENodeInfo>& node) {
    GameDebug::Log("开始下一个节点");
    // Otherwise the time limit of the node before could end this one.
    timer.Stop();
    currentNode = node;
    bossFell = false;
    if (node && node->Has(NodeEndCondition::TimeEnd)) {
        timer = Delay::Seconds(node->timer, {this, &BattleGVENodeController::OnTimerComplete});
    }
}

void BattleGVENodeController::OnAIDie(const Ref<IRole>&, const Ref<IRole>& die, HitMaterial, const Ref<IArrow>&) {
    const auto monster = die.As<GVEAIBase>();
    if (monster && monster->ignoreAddAICount()) return;
    if (!currentNode) return;
    // Noted before the judgements, since JudgeKillAllBOSSAI reads it for this very kill.
    if (IsBoss(monster)) bossFell = true;
    if (currentNode->Has(NodeEndCondition::KillAllAI) && JudgeKillAllAI()) ToNextNode();
    // The kill that ended the node is weighed again against the node that follows.
    if (currentNode && currentNode->Has(NodeEndCondition::BossDie) && JudgeKillAllBOSSAI()) ToNextNode();
}

bool BattleGVENodeController::JudgeKillAllAI() const {
    const Ref<BattleGVEAISpawnerController> spawner = spawnerController.Lock();
    const Ref<BattleGVEAIController> units = aiController.Lock();
    // Having no living monster is not enough: if the first of three batches is killed before the
    // second comes, the node must go on.
    return spawner && units && spawner->SpawnComplete() && units->IsAllAIDead();
}

bool BattleGVENodeController::JudgeKillAllBOSSAI() const {
    const Ref<BattleGVEAISpawnerController> spawner = spawnerController.Lock();
    const Ref<BattleGVEAIController> units = aiController.Lock();
    // A boss may still be to come while any spawner is unfinished.
    if (!spawner || !units || !spawner->SpawnComplete()) return false;
    if (units->IsAllAIBOSSDead()) return true;
    // A boss killed long before the node's last monster has sunk out of the list by then: it has fallen all the same.
    return bossFell &&
           !units->curAIList.Any([](const Ref<AIBase>& ai) { return IsBoss(ai.As<GVEAIBase>()) && !ai->isDead; });
}

void BattleGVENodeController::OnScoreAdd(int total) {
    const Ref<BattleGVEController> battle = Battle();
    if (!currentNode || !battle || !currentNode->Has(NodeEndCondition::Score)) return;
    const int complete = battle->CompleteScore();
    // The bound is inclusive: a node at 0.5 of a complete score of 2000 ends at 1000 points. A
    // complete score of 0 never ends a node this way.
    if (complete > 0 && currentNode->scorePercent <= static_cast<float>(total) / static_cast<float>(complete))
        ToNextNode();
}

void BattleGVENodeController::ToNextNode() {
    if (const Ref<BattleGVEController> battle = Battle()) battle->EnterNextNode();
}

void BattleGVENodeController::Dispose() {
    Events::Event_GVE_OnAIDieNew.Unregister({this, &BattleGVENodeController::OnAIDie});
    Events::Event_GVE_SoulNumChangePercent.Unregister({this, &BattleGVENodeController::OnScoreAdd});
    timer.Stop();
}

// The crystal's fall

void BattleGVETaskController::OnRestart(const Ref<GVELevelInfo>&) {
    Events::Event_GVE_TargetHpChanged.Register({this, &BattleGVETaskController::OnTargetHpChanged});
}

void BattleGVETaskController::OnTargetHpChanged(float value) {
    if (value > 0) return;
    // Unregistered before the defeat, so that further hits on the fallen crystal do not call
    // GameLose again. OnExit calls Dispose once more after that.
    Dispose();
    if (const Ref<BattleGVEController> battle = Battle()) battle->GameLose();
}

void BattleGVETaskController::Dispose() {
    Events::Event_GVE_TargetHpChanged.Unregister({this, &BattleGVETaskController::OnTargetHpChanged});
}

}  // namespace game
