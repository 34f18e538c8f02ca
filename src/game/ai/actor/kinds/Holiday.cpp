/*
 * Runs two seasonal actors and the pool through which the views of one model are used again. The
 * tree loops an idle routine of its own from the loading of its view until death or disposal stops
 * it. The snowman looks for its view's pool in the battle's actor controller, sinks on a tween
 * when it dies, and asks that controller to remove it once the tween completes. Unloading its view
 * parks it for a later snowman.
 */
#include "game/ai/actor/kinds/Holiday.h"

#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr float kSinkDelay = 2;
constexpr float kSinkSeconds = 5;
constexpr float kSunkHeight = -3;

REGISTER_AI(ShengDanShu);
REGISTER_AI(Snowman);

}  // namespace

AIModelPool::AIModelPool(Ref<AITransform> model, const Ref<Entity>& parent) : model(std::move(model)), parent(parent) {}

Ref<AITransform> AIModelPool::GetObject(const Ref<Entity>& under) {
    // The longest parked view goes out first. The list holds weak references, so entries whose
    // view has been destroyed are dropped on the way to a live one.
    while (!idle.IsEmpty()) {
        const Ref<AITransform> parked = idle.TakeAt(0).Lock();
        if (!parked) continue;
        Util::SetParentZero(parked->entity, under);
        parked->entity->SetActive(true);
        return parked;
    }
    return Instantiate(model, under);
}

void AIModelPool::ReturnObject(const Ref<AITransform>& view) {
    if (!view) return;
    view->entity->SetActive(false);
    // If the pool's parent has gone, the view is still hidden and parked, but stays where it
    // hangs.
    if (parent) view->entity->SetParent(parent);
    idle.Add(view);
}

void ShengDanShu::Construct() {
    AnimalAttacker::Construct();
    waitTime = Util::ToFloat(AiInfo->defaultBTParams);
}

void ShengDanShu::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AnimalAttacker::OnViewObjectLoaded(model);
    if (aiView) idleRoutine = StartRoutine(PlayIdle());
}

Routine ShengDanShu::PlayIdle() {
    while (HasCtrls()) {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "CT_idle");
        co_await Seconds(waitTime);
        // The controllers may have gone during the wait, and the loop's own test was made before
        // it.
        if (!HasCtrls()) co_return;
        const float turn = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "CT_idle_to_walk");
        co_await Seconds(turn);
        // With neither a wait nor a clip the loop would never give the frame back.
        if (waitTime <= 0 && turn <= 0) co_await NextFrame();
    }
}

float ShengDanShu::PlayDieAnim(HitMaterial) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "CT_die") : 0;
}

void ShengDanShu::OnBeforeDie() {
    AnimalAttacker::OnBeforeDie();
    idleRoutine.Stop();
}

void ShengDanShu::Dispose() {
    AnimalAttacker::Dispose();
    idleRoutine.Stop();
}

void Snowman::Construct() {
    AnimalAttacker::Construct();
    aiController = BattleCtrl<BattleAICtrl>();
}

void Snowman::OnViewObjectLoaded(const Ref<AITransform>& model) {
    if (isDead) return;
    // The hit points at loading become the maximum, even when no model came.
    MaxHp = hp;
    if (!model) return;
    const Ref<BattleAICtrl> actors = aiController.Lock();
    if (PutUpPooledView(model, actors ? &actors->poolDic : nullptr)) OnRest();
    LoadViewComplete();
}

void Snowman::OnRest() {
    if (!aiView) return;
    // The last snowman's death marked the model as a body.
    Util::SetTag(view(), "", true);
    for (const Ref<HumanParticalBase>& part : view()->GetAllInChildren<HumanParticalBase>()) part->SetEnabled(true);
}

float Snowman::PlayDieAnim(HitMaterial) {
    if (aiView) {
        // The sinking starts 2 seconds after the call and takes 5, so Sunk() is called after 7.
        tween = view()
                    ->TweenPosition(Axis::Y, kSunkHeight, kSinkSeconds)
                    .SetDelay(kSinkDelay)
                    .OnComplete({this, &Snowman::Sunk});
    }
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "IM_die") : 0;
}

void Snowman::Sunk() {
    if (aiView) {
        // The arrows are children of the view, so they are taken off before the removal; otherwise
        // they would go with the view to its next user.
        for (const Ref<ArrowBase>& arrow : view()->GetAllInChildren<ArrowBase>()) Stage::ReturnArrow(arrow);
    }
    if (const Ref<BattleAICtrl> actors = aiController.Lock()) actors->RemoveAI(this);
}

void Snowman::UnloadView() {
    // Dispose() comes first because it kills the sinking tween, which must not go on moving a view
    // that is already parked or handed on.
    Dispose();
    if (aiView) {
        const Ref<BattleAICtrl> actors = aiController.Lock();
        const Ref<AIModelPool> pool = actors ? actors->poolDic.GetOr(AiInfo->modelID) : nullptr;
        aiView->Remove();
        // With no controller or no pool for this model, the view is destroyed instead.
        pool ? pool->ReturnObject(aiView.Lock()) : aiView->Destroy();
    }
    aiView = nullptr;
    if (AiCtrl) AiCtrl->ClearCtrls();
    AiCtrl = nullptr;
    NoteTargetChanged();
}

void Snowman::Dispose() {
    AnimalAttacker::Dispose();
    tween.Kill();
}

}  // namespace game
