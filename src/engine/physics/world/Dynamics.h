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
    /// The colliders that take part in a step, by id.
    using Cast = std::map<Id, Proxy*>;

    /// Kept until the next step.
    const std::vector<Rigidbody*>& Awake(float seconds);
    static bool Sleeps(Rigidbody& body, float seconds);
    static Mover Accelerate(Rigidbody& body, float seconds);
    static Cast AttachSolids(std::span<Mover> movers);
    static std::vector<Solid> FindObstacles(std::span<const Mover> movers, Cast& cast, float seconds);
    static void Settle(Rigidbody& body, const Mover& mover, float seconds);
    void RecordImpacts(std::span<const Pressure> pressures, const Cast& cast, std::span<Rigidbody* const> awake);

    std::vector<Member> members_;
    Solver solver_;
    std::vector<Impact> impacts_;
    // Kept for their room.
    /// The bodies awake in this step, in order, and their depths below the scene's root.
    std::vector<Rigidbody*> awake_;
    std::vector<std::pair<size_t, Rigidbody*>> ranked_;
    std::vector<size_t> depthStarts_;
    std::vector<Mover> movers_;
};

}  // namespace engine::physics
