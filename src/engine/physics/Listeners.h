#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// For a component that wants to hear when a collider of its entity (or of its rigid body) and another overlap.
///
/// One of the two must be a trigger, and one must have a rigid body or lie on a target layer (Physics.h). A trigger
/// with a rigid body is swept along its path and meets things in path order; once a handler hides, moves or freezes it,
/// the rest of the path is dropped. No exit is told for a collider that was disabled or destroyed.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(const Ref<Collider>& other) {}
    /// In each later physics step of the overlap.
    virtual void OnTriggerStay(const Ref<Collider>& other) {}
    virtual void OnTriggerExit(const Ref<Collider>& other) {}
    /// Whether an overlap with `other` may matter to this listener. An overlap that no listener on either side hears of
    /// is not tracked at all, which spares sweeping a trigger against scenery that only cares for arrows. Answer true
    /// unless the handlers surely do nothing with `other`, and give the same answer for as long as the two overlap.
    virtual bool HearsOf(const Collider& other) const { return true; }
};

struct Collision {
    Ref<Collider> other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
};

/// For a component that wants to hear when a moving rigid body and a solid collider, one of them its own, first touch.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace engine
