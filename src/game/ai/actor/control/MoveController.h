#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "game/Prelude.h"

namespace game {

class AIBase;
class EngineSound;

/// Walks an actor over the navigation mesh, with the sound of its engine if it has one. Without an agent nothing moves.
class MoveController : public Object {
public:
    Weak<NavMeshAgent> navMeshAgent;
    /// From an order to move until `StopMove`.
    bool onMove = false;
    /// From a pause until the next order to move.
    bool pauseMove = false;
    /// Set for an actor that flies on tweens; the agent then stays off.
    bool useTweenerMove = false;
    Tween moveTweener;

    explicit MoveController(const Ref<AIBase>& owner);

    /// Finds the agent, and keeps it off until the view stands where it belongs.
    void Init();

    void MoveTo(Vec3 position);
    void MoveTo(Vec3 position, float stopDis);
    void MoveToWithPreCalculatedPath(const NavMeshPath& path);
    /// Also sets the speed to 0.
    void StopMove();
    void PauseMove();
    void ResumeMove();
    void FreezePauseMove();
    /// Undoes only a freeze.
    void FreezeResumeMove();
    void OnDie();
    /// Silences the engine.
    void Dispose();

    /// False until there has been a path.
    bool IsMoveEnd() const;
    bool HasValidPath() const { return IsOnNavMesh() && navMeshAgent->HasPath(); }
    bool IsOnNavMesh() const { return navMeshAgent && navMeshAgent->IsOnNavMesh(); }
    void ResetPath();

    void SetSpeed(float speed);
    /// Multiplies the speed.
    void AddSpeed(float value);
    float GetCurrentSpeed() const;
    Vec3 GetCurrentVelocity() const { return navMeshAgent ? navMeshAgent->Velocity() : Vec3(); }
    void SetStopDistance(float distance);
    void SetAngularSpeed(float speed);
    float GetAngularSpeed() const { return navMeshAgent ? navMeshAgent->angularSpeed : 0; }

    void EnableNavMesh();
    void DisableNavMesh();
    void RemoveNavMesh();

private:
    void Construct() override { Init(); }
    Routine EnableAgentOncePlaced();
    /// False off the mesh.
    bool SetOut();
    bool IsWalking() const { return IsOnNavMesh() && !navMeshAgent->isStopped; }

    Weak<AIBase> _owner;
    Ref<EngineSound> sound;
    bool freezePauseMove = false;
};

}  // namespace game
