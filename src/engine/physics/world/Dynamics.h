#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/Listeners.h"
#include "engine/physics/world/Proxy.h"
#include "engine/physics/world/Solver.h"

namespace engine::physics {

/// Advances the simulated rigid bodies. Those with solid colliders go through the solver; the rest just fly.
class Dynamics {
public:
    static Dynamics& Instance();

    /// The body stays until its id changes.
    void Add(Rigidbody& body);
    void Step(float seconds);
    /// Tells the listeners of the collisions that began in the last step.
    void DeliverCollisions();

private:
    struct Member {
        Weak<Rigidbody> body;
        Id id = 0;
    };
    struct Impact {
        std::shared_ptr<Proxy> told;
        Collision collision;
    };
    /// Where an awake body goes in a step. Only a body with a solid collider becomes a `Mover` for the solver; the
    /// rest fly, and a body that flies without turning keeps its rotation.
    struct Motion {
        Pose pose;
        Vec3 velocity;
        Vec3 angularVelocity;
        /// Whether `pose.rotation` holds the rotation to settle at.
        bool turns = false;
    };
    /// The colliders that take part in a step, by id.
    using Cast = std::map<Id, Proxy*>;

    /// Kept until the next step.
    const std::vector<Rigidbody*>& Awake(float seconds);
    static bool Sleeps(Rigidbody& body, float seconds);
    static Motion Accelerate(Rigidbody& body, float seconds);
    /// Makes a mover of each awake body with a solid collider, in the order of `awake_`.
    Cast AttachSolids();
    static std::vector<Solid> FindObstacles(std::span<const Mover> movers, Cast& cast, float seconds);
    static void Fly(Rigidbody& body, Motion& motion, float seconds);
    static void Settle(Rigidbody& body, const Motion& motion, float seconds);
    void RecordImpacts(std::span<const Pressure> pressures, const Cast& cast, std::span<Rigidbody* const> awake);

    std::vector<Member> members_;
    Solver solver_;
    std::vector<Impact> impacts_;
    // Kept for their room, as the tracers of a fight keep dozens of bodies awake.
    /// The bodies awake in this step, in order, and their depths below the scene's root.
    std::vector<Rigidbody*> awake_;
    std::vector<std::pair<size_t, Rigidbody*>> ranked_;
    std::vector<size_t> depthStarts_;
    /// The ids of the awake bodies in order, and their places in `awake_`.
    std::vector<std::pair<Id, size_t>> byId_;
    /// One for each awake body, in the same order.
    std::vector<Motion> motions_;
    std::vector<Mover> movers_;
    /// The place in `awake_` of each mover.
    std::vector<size_t> moverPlaces_;
    /// For each awake body, its mover's place plus one, or 0 for a body that flies.
    std::vector<size_t> moverOf_;
    std::vector<std::pair<size_t, Proxy*>> attached_;
};

}  // namespace engine::physics
