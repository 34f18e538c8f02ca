#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

namespace physics {
class Dynamics;
}

/// Force and Acceleration act during the next physics step, the other two at once. Force and Impulse are divided by
/// mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// World axes along or about which a body may not move. Combine them with `|`.
ENUM(Locks, None = 0, PositionX = 1, PositionY = 2, PositionZ = 4, Position = 7, RotationX = 8, RotationY = 16,
     RotationZ = 32, Rotation = 56, All = 63);

constexpr Locks operator|(Locks a, Locks b) { return static_cast<Locks>(static_cast<int>(a) | static_cast<int>(b)); }

/// Moves its entity by velocity, gravity and collisions, and owns the colliders on and below it. Code may move the
/// entity at any time.
class Rigidbody : public Component {
public:
    float mass = 1;
    /// The share of the velocity lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Kept, though not acted on, while the body is kinematic.
    Vec3 velocity;
    /// In radians a second.
    Vec3 angularVelocity;
    /// The body above from which this one swings, about its own origin.
    Weak<Rigidbody> jointedTo;
    /// Whether it may be left out of most steps once it has come to rest.
    bool canSleep = true;

    void Describe(Fields& fields) override { FIELDS(isKinematic_, useGravity, mass, drag, angularDrag, locks_); }

    /// A kinematic body moves only when its entity is moved, and ignores forces.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);
    Locks GetLocks() const { return locks_; }
    void SetLocks(Locks locks);
    /// Running, not kinematic and not wholly locked.
    bool IsSimulated() const { return IsRunning() && !isKinematic_ && locks_ != Locks::All; }
    /// Has hardly moved for a moment.
    bool IsResting() const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// The body turns as if its mass lay one unit from the axis.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force) { AddForce(entity->Rotation() * force, mode); }
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) {
        AddTorque(entity->Rotation() * torque, mode);
    }
    /// Pushes away from a point `lift` below `origin`, fading to nothing at `radius`; a radius of 0 never fades.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

private:
    friend class physics::Dynamics;

    void OnEnable() override { OnRoleChanged(); }
    void OnDisable() override { OnRoleChanged(); }
    void OnRoleChanged();
    void Push(Vec3 amount, ForceMode mode, Vec3& rate, Vec3& pending);

    bool isKinematic_ = false;
    Locks locks_ = Locks::None;
    Vec3 acceleration_;
    Vec3 angularAcceleration_;

    /// Not 0 while it is simulated.
    uint64_t id_ = 0;
    float restSeconds_ = 0;
    float sleepSeconds_ = 0;
    Vec3 restPosition_;
    std::vector<uint64_t> touching_;
};

}  // namespace engine
