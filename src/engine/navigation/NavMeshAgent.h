#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/navigation/NavMesh.h"

namespace engine {

/// Walks its entity over the navigation mesh. Paths are found inside the call that asks for them, so none is ever
/// pending. Code may move the entity at any time; the agent carries on from there. Disabling it drops the path.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 12;
    /// Degrees a second at which it turns to face where it walks; 0 leaves the facing to others.
    float angularSpeed = 360;
    float stoppingDistance = 0;
    /// Walkers steer round other agents at this distance; 0 goes through them.
    float radius = 0.4f;
    /// Holds it still and keeps the path.
    bool isStopped = false;

private:
    // What the crowd's pass reads of every agent each frame, beside the fields above and the entity, so that a standing
    // agent costs a line of memory.
    NavPathStatus status_ = NavPathStatus::Invalid;
    Vec3 velocity_;

public:
    void Describe(Fields& fields) override { FIELDS(speed, acceleration, angularSpeed, stoppingDistance, radius); }

    /// False while disabled or hidden.
    bool IsOnNavMesh();
    /// Heads for the nearest point that it can reach. False, and no path, when it or the goal is far from the mesh.
    bool SetDestination(Vec3 goal);
    bool SetPath(const NavMeshPath& path) { return !path.corners.IsEmpty() && SetDestination(path.corners.Last()); }
    NavMeshPath CalculatePath(Vec3 goal) const { return NavMesh::CalculatePath(entity->Position(), goal); }
    void ResetPath();

    /// Whether there is some way left to go.
    bool HasPath();
    NavPathStatus PathStatus() const { return status_; }
    /// Along the path. Infinite when there is none, and 0 at its end.
    float RemainingDistance();
    Vec3 Destination() const { return destination_; }

    Vec3 Velocity() const { return velocity_; }
    /// Loses its momentum, and gathers speed anew.
    void Halt() { velocity_ = {}; }

private:
    void OnEnable() override;
    void OnDisable() override;

    static void MoveAll();
    static const bool kJoinedFrame;

    /// Takes up the entity's position if that was changed from outside.
    void Adopt() { Adopt(*entity); }
    /// The same, given the entity, which the crowd's pass holds without reading the agent's line that holds it.
    void Adopt(const Entity& body);
    void Plan();
    void Walk(Entity& body, float seconds, Vec3 swerve);
    /// The step of a walker that has a corridor and may not have arrived.
    void Step(Entity& body, float seconds, Vec3 swerve);
    /// The rotation that turns its entity towards where it walks, if it turns.
    std::optional<Quat> Facing(const Entity& body, Vec3 direction, float seconds);

    Weak<NavMeshSurface> surface_;
    /// Null while off the mesh.
    std::unique_ptr<navigation::Corridor> corridor_;
    /// The entity's position, in the surface's space, when the corridor last agreed with it.
    Vec3 adopted_;
    /// Where the agent last found or put the entity, in the world, and the surface's pose version then: an entity
    /// still there, on a surface that has not moved since, still stands at `adopted_`.
    Vec3 placed_;
    uint32_t placedOn_ = 0;
    /// Whether it was found off the mesh where it stands at `placed_`, with the surfaces as they stood then: an entity
    /// still there, with nothing moved since, is still off it.
    bool lost_ = false;
    /// The stopping distance within which the corridor's end was found, where nothing has moved the corridor since: an
    /// agent still there, with the same stopping distance, has still arrived, and costs no look at its corridor. Not a
    /// number otherwise.
    float arrivedWithin_ = std::numeric_limits<float>::quiet_NaN();
    /// The direction that it last turned towards, and the rotation that faces it: a walker mostly keeps its heading.
    Vec3 facingAlong_;
    Quat facingRotation_;
    // What a step reads lies above; what only a new place or path reads, below.
    NavMesh::Layout lostIn_;
    Vec3 destination_;
};

}  // namespace engine
