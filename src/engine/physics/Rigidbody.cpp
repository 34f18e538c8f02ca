/*
 * Turns pushes into changes of velocity or pending acceleration, and keeps a body's enrolment with
 * the dynamics in step with its state. Being enabled or disabled, turning kinematic and changing
 * locks all lead to OnRoleChanged, which enrols the body or clears its simulation state.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/Dynamics.h"

namespace engine {

REGISTER_CLASS(Rigidbody);

namespace {
constexpr float kSecondsToRest = 0.5f;
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // The new value is stored before OnRoleChanged reads it; a body that isn't running only stores
    // it, and OnEnable applies it later.
    if (std::exchange(isKinematic_, isKinematic) != isKinematic && IsRunning()) OnRoleChanged();
}

void Rigidbody::SetLocks(Locks locks) {
    if (std::exchange(locks_, locks) != locks && IsRunning()) OnRoleChanged();
}

bool Rigidbody::IsResting() const { return restSeconds_ >= kSecondsToRest; }

void Rigidbody::AddForce(Vec3 force, ForceMode mode) { Push(force, mode, velocity, acceleration_); }

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) { Push(torque, mode, angularVelocity, angularAcceleration_); }

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    const Vec3 away = entity->Position() - origin;
    // Measured from the origin without the lift, which only tilts the direction: 3 units away with
    // a radius of 4 gives 0.25.
    const float strength = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
    AddForce(Normalized(away + kUp * lift) * force * strength, mode);
}

void Rigidbody::OnRoleChanged() {
    entity->AnnounceAncestryChange();
    restSeconds_ = sleepSeconds_ = 0;
    if (!IsSimulated()) {
        id_ = 0;
        // Pending pushes are dropped here, but velocity stays.
        acceleration_ = angularAcceleration_ = {};
        touching_.clear();
    } else if (id_ == 0) {
        // A body that stays simulated, as when one axis is locked, keeps its id and isn't added
        // twice.
        id_ = physics::NextId();
        physics::Dynamics::Instance().Add(*this);
    }
}

void Rigidbody::Push(Vec3 amount, ForceMode mode, Vec3& rate, Vec3& pending) {
    if (!IsSimulated()) return;
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) amount /= mass;
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? pending : rate) += amount;
}

}  // namespace engine
