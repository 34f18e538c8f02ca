/*
 * Drives a navigation agent that may be missing, switched off or off the mesh. An order to move
 * goes through `SetOut`, which readies the agent, before it gets its destination or path. A pause
 * only stops the agent and leaves its path alone, so that resuming carries on; a freeze is a pause
 * under a flag of its own, which the thaw must find set. The engine's sound follows these changes.
 */
#include "game/ai/actor/control/MoveController.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/EngineSound.h"

namespace game {

MoveController::MoveController(const Ref<AIBase>& owner)
    : _owner(owner), sound(New<EngineSound>(owner->AiInfo->subType)) {}

void MoveController::Init() {
    constexpr float kTurnSpeed = 360;
    navMeshAgent = _owner->view()->Get<NavMeshAgent>();
    if (!navMeshAgent) return;
    SetAngularSpeed(kTurnSpeed);
    DisableNavMesh();
    StartRoutine(EnableAgentOncePlaced());
}

Routine MoveController::EnableAgentOncePlaced() {
    co_await EndOfFrame();
    // Checked after the wait, since the owner may have died or boarded a vehicle in the meantime.
    if (_owner && !_owner->isDead && !_owner->AiInfo->isInVehicle) EnableNavMesh();
}

void MoveController::Dispose() { sound->StopOwn(); }

// Does not bring back the speed that `StopMove` set to 0; that takes a call of `SetSpeed`. The
// flags change even when the actor is off the mesh and the order fails.
bool MoveController::SetOut() {
    onMove = true;
    pauseMove = false;
    EnableNavMesh();
    if (!IsOnNavMesh()) return false;
    navMeshAgent->isStopped = false;
    // Drops the old path, so that the agent does not follow it until the new one is there.
    navMeshAgent->ResetPath();
    return true;
}

void MoveController::MoveTo(Vec3 position) {
    sound->JoinTraffic();
    sound->StartOwn();
    // Keeps the stopping distance that was last set.
    if (SetOut()) navMeshAgent->SetDestination(position);
}

void MoveController::MoveTo(Vec3 position, float stopDis) {
    sound->JoinTraffic();
    if (!SetOut()) return;
    SetStopDistance(stopDis);
    navMeshAgent->SetDestination(position);
}

void MoveController::MoveToWithPreCalculatedPath(const NavMeshPath& path) {
    // An incomplete path is refused before `SetOut`, so the current move goes on undisturbed.
    if (path.IsComplete() && SetOut()) navMeshAgent->SetPath(path);
}

void MoveController::StopMove() {
    onMove = false;
    sound->LeaveTraffic();
    sound->StopOwn();
    if (!IsOnNavMesh()) return;
    navMeshAgent->isStopped = true;
    SetSpeed(0);
}

void MoveController::PauseMove() {
    if (!IsWalking()) return;
    sound->LeaveTraffic();
    navMeshAgent->isStopped = pauseMove = true;
}

void MoveController::ResumeMove() {
    if (!pauseMove) return;
    EnableNavMesh();
    // `pauseMove` stays set after resuming, so the walking test keeps a second call from joining
    // the traffic again.
    if (!IsOnNavMesh() || IsWalking()) return;
    if (onMove) sound->JoinTraffic();
    navMeshAgent->isStopped = false;
}

void MoveController::FreezePauseMove() {
    // An actor already halted on the mesh is not frozen, so the thaw leaves an earlier pause in
    // force.
    if (!navMeshAgent || !navMeshAgent->IsRunning() || (IsOnNavMesh() && !IsWalking())) return;
    sound->LeaveTraffic();
    sound->PauseOwn(true);
    if (IsWalking()) navMeshAgent->isStopped = pauseMove = freezePauseMove = true;
}

void MoveController::FreezeResumeMove() {
    if (!pauseMove || !std::exchange(freezePauseMove, false)) return;
    sound->PauseOwn(false);
    ResumeMove();
}

void MoveController::OnDie() {
    StopMove();
    // Off the mesh `StopMove` returns before it touches the speed, so it is set here too. The
    // agent goes last because both calls work on it.
    SetSpeed(0);
    RemoveNavMesh();
}

bool MoveController::IsMoveEnd() const {
    return IsOnNavMesh() && navMeshAgent->RemainingDistance() <= navMeshAgent->stoppingDistance;
}

void MoveController::ResetPath() {
    if (navMeshAgent) navMeshAgent->ResetPath();
}

void MoveController::SetSpeed(float speed) {
    if (!navMeshAgent) return;
    navMeshAgent->speed = speed;
    navMeshAgent->Halt();
}

void MoveController::AddSpeed(float value) {
    // A speed of 2 and a value of 1.5 give 3, but a speed of 0 stays 0 whatever the value.
    if (navMeshAgent) navMeshAgent->speed *= value;
}

float MoveController::GetCurrentSpeed() const { return navMeshAgent ? navMeshAgent->speed : _owner->AiInfo->walkSpeed; }

void MoveController::SetStopDistance(float distance) {
    if (navMeshAgent) navMeshAgent->stoppingDistance = distance;
}

void MoveController::SetAngularSpeed(float speed) {
    if (navMeshAgent) navMeshAgent->angularSpeed = speed;
}

void MoveController::EnableNavMesh() {
    // A flyer's tweens and an agent would pull it two ways.
    if (navMeshAgent && !useTweenerMove) navMeshAgent->SetEnabled(true);
}

void MoveController::DisableNavMesh() {
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

void MoveController::RemoveNavMesh() {
    if (!navMeshAgent) return;
    DisableNavMesh();
    navMeshAgent->Destroy();
    navMeshAgent = nullptr;
}

}  // namespace game
