#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/world/Shape.h"

namespace engine::physics {

/// A collider that blocks, where it is in the world.
struct Solid {
    Id id = 0;
    Shape::Pointer shape;
    Pose pose;
    float friction = 0;
    float bounciness = 0;
};

/// A body in motion, with at least one solid.
struct Mover {
    Id id = 0;
    Pose pose;
    Vec3 velocity;
    Vec3 angularVelocity;
    float mass = 1;
    /// 1 on the axes along or about which it may move, 0 on the others.
    Vec3 freeMoves;
    Vec3 freeTurns;
    std::vector<Solid> solids;
    /// Movers of one family pass through each other.
    const void* family = nullptr;
    /// The earlier mover from which this one hangs by its origin.
    Id jointedTo = 0;
};

/// Two solids pressing on each other. The normal points from the second to the first.
struct Pressure {
    Id first = 0;
    Id second = 0;
    Vec3 point;
    Vec3 normal;
};

/// Moves bodies against each other and against obstacles. It knows only what the latest step was given, so scenery
/// that nothing is falling on costs it nothing. Gravity and forces are the caller's to add to the velocities.
class Solver {
public:
    Solver();
    ~Solver();

    /// Updates the movers' poses and velocities.
    std::vector<Pressure> Step(std::span<Mover> movers, std::span<const Solid> obstacles, float seconds);

private:
    class World;
    std::unique_ptr<World> world_;
};

}  // namespace engine::physics
