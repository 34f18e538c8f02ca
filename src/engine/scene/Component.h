#pragma once

#include <array>

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Routine.h"

namespace engine {

/// A behaviour or property of an entity. Override the hooks below; each call of one is an error boundary.
class Component : public Object {
protected:
    /// The per-frame hooks, in the order the frame calls them.
    enum Tick { kPhysicsUpdate, kUpdate, kLateUpdate, kTickCount };

private:
    // Each round of hooks reads these of every component in it, so they sit beside the object's header.

    std::array<bool, kTickCount> wantsTick_{true, true, true};
    std::array<bool, kTickCount> listedForTick_{};
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    /// When it last joined the rounds, which fixes its place in each.
    uint64_t tickOrder_ = 0;

public:
    static constexpr Referenced kReferenced = Referenced::Scene;

    /// The entity this is attached to; set before any hook runs.
    Ref<Entity> entity;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled on an active entity: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running_; }

    /// Runs the first step now. The routine stops when the entity is hidden or this is destroyed, and does not start on
    /// a hidden entity.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component at the end of the frame.
    void Destroy();
    void DestroyNow();

protected:
    /// Leaves that hook's round while it would have nothing to do, so that a crowd's idle hooks cost nothing, or joins
    /// it again. A component that joins again takes its old place, and still gets its turn in a round that has not yet
    /// reached that place. A hook that is not overridden has left for good.
    void SetTicking(Tick tick, bool wanted);

    /// Once, when the entity is first active: inside `Instantiate` or `AddComponent` if it is so then. A tree's
    /// components are all created, children first, before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, so whoever made the component has had time to set its fields.
    virtual void Start() {}
    /// Also before destruction.
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool hasFocus) {}
    virtual void OnQuit() {}

private:
    friend struct detail::Lifecycle;

    // A component that does not override one of these leaves that list at the first call, and costs nothing after.
    virtual void PhysicsUpdate() { wantsTick_[kPhysicsUpdate] = false; }
    virtual void Update() { wantsTick_[kUpdate] = false; }
    /// After animation.
    virtual void LateUpdate() { wantsTick_[kLateUpdate] = false; }

    List<RoutineHandle> routines_;
};

}  // namespace engine
