#pragma once

#include "game/battle/steps/NodeStep.h"
#include "game/core/BattleStatic.h"

namespace game {

/// Walks the role along the node's path. In a move-fire node the step ends at once, and the walk goes on.
class PlayerMove : public NodeStep {
public:
    /// While the role is on a path.
    static inline AttemptStatic<bool> isMoving{false};

    Routine Run() override;

private:
    Routine Walk(Node node);
    void SetOff(bool isMoveFire);
    Routine PutWeaponDown();
    Routine MoveTo(PlayerMoveItem item);
    /// A fan's slow motion gives moves a speed of its own; `current` is the speed of the move under way, or 0.
    static float MoveSpeed(const PlayerMoveItem& item, float current);
    Routine FaceLastPoint(Vec3 facing);
    void Arrive(const Node& node);
    /// Quicker than the fade that the arms' controller would make by itself. The step may be over by then.
    static void StandReady();
    void UpdateMoveAudio(PlayerMoveAnim moveAnim);
    void StopMoveAudio();
    void Halt();

    RoutineHandle walk;
    RoutineHandle footsteps;
    std::optional<PlayerMoveAnim> currentAudioAnim;
};

}  // namespace game
