#pragma once

#include "engine/physics/Collider.h"

namespace engine {
namespace physics {
class ColliderIndex;
}  // namespace physics

/// For a component that wants to hear when a collider of its entity (or of its rigid body) and another overlap.
///
/// One of the two must be a trigger, and one must have a rigid body or lie on a target layer (Physics.h). A trigger
/// with a rigid body is swept along its path and meets things in path order; once a handler hides, moves or freezes it,
/// the rest of the path is dropped. No exit is told for a collider that was disabled or destroyed.
class ITriggerListener {
public:
    /// What any listener of one kind may hear of, whatever state it is in: colliders on `layers` for which `mayHear`
    /// is true, or all of those when it is empty. Knowing this ahead, a search that could find nothing that either
    /// side may hear of leaves out the layers where that holds, or is not made at all.
    struct Hearing {
        LayerMask layers = LayerMask::All();
        /// Asked of a collider that looks around, once a step, rather than of each one that it finds.
        bool (*mayHear)(const Collider& other) = nullptr;
        /// Whether `mayHear` reads nothing of the other collider but which components its own entity holds. Its answer
        /// for the members of a collider group then holds while no entity or component joins or leaves the group's
        /// tree, so that a search around a listener that hears through it alone may pass a whole group by, unposed.
        bool readsOwnComponents = false;
    };

    // A listener that joins an entity whose colliders the index already counts makes it count them again.
    ITriggerListener();
    ITriggerListener(const ITriggerListener&);
    ITriggerListener& operator=(const ITriggerListener&) { return *this; }
    virtual ~ITriggerListener();

    virtual void OnTriggerEnter(const Ref<Collider>& other) {}
    /// In each later physics step of the overlap.
    virtual void OnTriggerStay(const Ref<Collider>& other) {}
    virtual void OnTriggerExit(const Ref<Collider>& other) {}
    /// Whether an overlap with `other` may matter to this listener. An overlap that no listener on either side hears of
    /// is not tracked at all, which spares sweeping a trigger against scenery that only cares for arrows. Answer true
    /// unless the handlers surely do nothing with `other`, and give the same answer for as long as the two overlap.
    virtual bool HearsOf(const Collider& other) const { return true; }
    /// What it may hear of, null for anything: `HearsOf` is false for every collider that this rules out. The same
    /// for the listener's whole life, as a constant that its kind shares.
    virtual const Hearing* Heard() const { return nullptr; }
    /// Whether its handlers will, from now on and for the rest of its life, do nothing with any collider of the
    /// character whose `ColliderGroup` lies on `root`, whatever they are told; once true, it must stay true. A search
    /// around a collider all of whose living listeners are done with a group passes the group by, unposed, unless a
    /// listener of one of the group's colliders may hear of the searcher; its overlaps with the group's colliders end,
    /// and are told to have ended, once a search no longer finds them (a search given again from what it found before,
    /// in a world unchanged around it, still does).
    virtual bool IsDoneWith(Entity& root) const { return false; }

private:
    friend class physics::ColliderIndex;

    /// Whether it waits among the listeners that the index has yet to place.
    bool isNew_ = false;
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
