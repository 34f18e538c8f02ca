/*
 * Puts a behaviour tree component on an actor's view and steers it through the state kept beside
 * it in `BtInfo`. Attaching creates, records and starts the tree in one go, and a switch removes
 * the old one first. `StopBehavior` does nothing once the record is gone, so it has to come before
 * `RemoveBehavior` if the activity is to return to `Relax`.
 */
#include "game/ai/actor/control/BehaviorController.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/BehaviorMgr.h"

namespace game {

REGISTER_CLASS(MBehaviorTree);

BehaviorController::BehaviorController(const Ref<AIBase>& owner) : _owner(owner) {}

void BehaviorController::Construct() {
    if (_owner->AiInfo->behaviorID != BehaviorName::None) InitBehavior(_owner->AiInfo->behaviorID);
}

void BehaviorController::InitBehavior(BehaviorName btName) {
    if (!_owner || _owner->isDead) return;
    Attach(btName);
    // `Attach` has just started the tree, so a pause set any earlier would not hold.
    if (_owner->AiInfo->isPauseBT) PauseBehavior();
    BTGlobalData.SeekAPProbability = 1;
}

void BehaviorController::SwitchBT(BehaviorName btName, List<std::string> args) {
    RemoveBehavior();
    Attach(btName);
    // `Attach` replaces `BtInfo`, so arguments stored before it would be lost.
    BtInfo->args = std::move(args);
}

void BehaviorController::Attach(BehaviorName btName) {
    const Ref<MBehaviorTree> tree = New<MBehaviorTree>();
    tree->Owner = _owner;
    if (btName != BehaviorName::None) tree->SetAsset(BehaviorMgr::Instance().GetExternalBehaviorByBehaviorName(btName));
    _owner->view()->AddComponent(tree);

    BtInfo = New<BehaviorInfo>();
    BtInfo->BtName = btName;
    BtInfo->Bt = tree;
    // Needs `BtInfo` filled in, or `HasTree` would turn it away.
    StartBehavior();
    OnSetBTName(btName);
}

void BehaviorController::OnSetBTName(BehaviorName btName) {
    _owner->ignoreDeadAnim = btName == BehaviorName::VehicleIdle;
}

void BehaviorController::StartBehavior() {
    if (!HasTree()) return;
    BtInfo->CurrentState = BehaviorState::RUNNING;
    BtInfo->Bt->Run();
}

void BehaviorController::PauseBehavior() {
    if (!HasTree()) return;
    BtInfo->CurrentState = BehaviorState::PAUSE;
    BtInfo->Bt->Pause();
}

void BehaviorController::ContinueBehavior() {
    if (BtInfo && BtInfo->CurrentState == BehaviorState::PAUSE) StartBehavior();
}

void BehaviorController::StopBehavior() {
    if (!HasTree() || BtInfo->CurrentState == BehaviorState::STOP) return;
    // Set before the tree stops, so that an ending task that calls back in here returns at once.
    BtInfo->CurrentState = BehaviorState::STOP;
    BtInfo->Bt->Stop();
    CurrentState = BeforeFoundExceptionState = AIState::Relax;
    _owner->ChangeStation(AIState::Relax);
}

void BehaviorController::RemoveBehavior() {
    // An ending task may attach another tree, which must go too.
    while (const Ref<BehaviorInfo> ending = BtInfo) {
        if (const Ref<MBehaviorTree> tree = ending->Bt) {
            tree->Stop();
            tree->SetEnabled(false);
            tree->Destroy();
        }
        // If an ending task attached another tree, `BtInfo` already holds that one. It is kept for
        // the next round, which stops and destroys it as well.
        if (BtInfo == ending) BtInfo = nullptr;
    }
}

void BehaviorController::Reset() { SwitchBT(_owner->AiInfo->behaviorID); }

void BehaviorController::OnHurt() {
    if (!_owner->KeepsThinkingWhenHurt()) PauseBehavior();
}

void BehaviorController::OnDie() {
    StopBehavior();
    RemoveBehavior();
    // Comes last, because `StopBehavior` sets the activity to `Relax`.
    CurrentState = AIState::Die;
}

}  // namespace game
