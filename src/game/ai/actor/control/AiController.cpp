/*
 * Builds an actor's controllers and passes hits, death and revival on to them. A hit halts
 * movement and plays a flinch; the animation controller's completion event then comes back here
 * and sets the tree, the movement and the earlier clip going again. `Init` has to run before the
 * calls that use the controllers unchecked, such as `Avoid`.
 */
#include "game/ai/actor/control/AiController.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/data/enums/AIModelID.h"

namespace game {

AiController::AiController(const Ref<AIBase>& owner) : _owner(owner) {}

void AiController::Init() {
    AnimCtrl = New<AnimController>(_owner);
    AnimCtrl->OnAnimComplete += {this, &AiController::OnAnimComplete};
    MoveCtrl = New<MoveController>(_owner);
    FightingCtrl = _owner->CreateFightingController();
    _owner->NoteTargetChanged();
    if (_owner->IsPVPBot()) PVPFightCtrl = New<PVPFightController>(_owner);
    InteractCtrl = New<InteractController>(_owner);
    // Comes last, so that `HasCtrls` turns true only once the other controllers exist.
    BehavCtrl = New<BehaviorController>(_owner);
    _owner->WakeView();
}

float AiController::OnHurt(HitMaterial hitMaterial) {
    if (!HasCtrls() || _owner->ignoreHitAnim()) return 0;
    MoveCtrl->PauseMove();
    BehavCtrl->OnHurt();
    return _owner->AiInfo->modelID == AIModelID::WangYue ? 0 : AnimCtrl->OnHurt(hitMaterial);
}

void AiController::OnAnimComplete(const std::string& fullName) {
    if (AnimController::IsHurtAnim(fullName)) OnHurtEnd();
}

void AiController::OnHurtEnd() {
    if (!_owner || !HasCtrls()) return;
    if (_owner->hp <= 0) {
        // A bot will need both again when it revives.
        if (_owner->IsPVPBot()) return;
        AnimCtrl->DisableAnimCtrl();
        BehavCtrl->RemoveBehavior();
        return;
    }
    // The end of the paralysis, or of the kill camera, sets it going again.
    if (_owner->HasState(UnitState::Paralysis) || (Battlefield::IsLastArrow() && !_owner->IsPVPBot())) return;
    BehavCtrl->ContinueBehavior();
    MoveCtrl->ResumeMove();
    AnimCtrl->Resume();
    AnimCtrl->ExitHurt();
}

void AiController::OnDie() {
    _owner->OnBeforeDie();
    EndBehavior();
    if (FightingCtrl) FightingCtrl->OnDie();
    if (PVPFightCtrl) PVPFightCtrl->Reset();
}

void AiController::EndBehavior() {
    // The completion of a flinch is delayed, so one that began before death could otherwise still
    // reach `OnHurtEnd`.
    if (AnimCtrl) AnimCtrl->OnAnimComplete -= {this, &AiController::OnAnimComplete};
    if (const Ref<BehaviorController> behavior = BehavCtrl) {
        behavior->StopBehavior();
        behavior->RemoveBehavior();
    }
}

void AiController::OnRebirth() {
    if (!HasCtrls()) return;
    // Removing the handler first keeps it registered once. A second registration would run
    // `OnHurtEnd` twice for one flinch.
    AnimCtrl->OnAnimComplete -= {this, &AiController::OnAnimComplete};
    AnimCtrl->OnAnimComplete += {this, &AiController::OnAnimComplete};
    AnimCtrl->EnableAnimCtrl();
    AnimCtrl->SetSpeed(1);
    if (PVPFightCtrl) PVPFightCtrl->Reset();
    BehavCtrl->Reset();
}

void AiController::ClearCtrls() {
    EndBehavior();
    if (MoveCtrl) MoveCtrl->Dispose();
    if (FightingCtrl) FightingCtrl->Clear();
    if (InteractCtrl) InteractCtrl->Dispose();
    BehavCtrl = nullptr;
    MoveCtrl = nullptr;
    AnimCtrl = nullptr;
    FightingCtrl = nullptr;
    InteractCtrl = nullptr;
    if (_owner) {
        // Told only after the pointers are empty, so that the actor no longer finds a fighting
        // controller here.
        _owner->NoteTargetChanged();
        _owner->WakeView();
    }
}

void AiController::Avoid() {
    constexpr float kPauseSeconds = 1;
    AnimCtrl->OnIdle();
    MoveCtrl->PauseMove();
    const auto moveOn = [this] {
        // The controllers may have been cleared during the second of waiting.
        if (MoveCtrl) MoveCtrl->ResumeMove();
    };
    Delay::Seconds(kPauseSeconds, {this, moveOn});
}

}  // namespace game
