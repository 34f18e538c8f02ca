#pragma once

#include "game/Prelude.h"

namespace game {

class Role;
class Timer;

/// One start-up step of a battle, of any kind: placing the player, a fly-over, a countdown, opening the HUD. A kind
/// names its steps in the order they run, each a class registered under its name (`REGISTER_CLASS`), and the
/// controller runs them one at a time, each to its end (`BattleControllerBase::RunStepQueue`). A step is either a
/// routine, overriding `Run`, or starts in `Begin` and calls `Done` when it has finished. `Dispose` is called once,
/// whether it finished or was stopped by a restart, the result or the exit.
class BattleProcess : public Object {
public:
    /// The step registered under that name; throws for a name without one.
    static Ref<BattleProcess> Create(std::string_view name);
    bool IsDone() const { return isDone; }
    void SetIsDone(bool done) { isDone = done; }
    void Done() { isDone = true; }

    /// The step has ended when this does. By default it begins the step and waits until it is done.
    virtual Routine Run();
    /// Starts a step that calls `Done` when it has finished.
    virtual void Begin() {}
    /// Stops the routines and disposes the timers that it kept.
    virtual void Dispose();
    virtual void OnBattlePase() {}
    virtual void OnBattleExit() {}

protected:
    /// The loading cover over a change of scene within the battle, raised and lowered through the battle being fought,
    /// which lowers whatever is left of it as it ends.
    static void RaiseCover();
    static void LowerCover(float seconds);
    /// The weapon shows its arrows, and a composite bow's quiver hangs at the role's hip, where its draw takes them.
    static void ReadyArrows(Role& role);
    /// The role's view of the world draws out to `farClip`, from just before the eye.
    static void ClipView(Role& role, float farClip);
    /// A routine of the step, which `Dispose` stops.
    void Keep(RoutineHandle routine) { routines.Add(std::move(routine)); }
    /// A timer of the step, which `Dispose` disposes.
    void Keep(const Ref<Timer>& timer) { timers.Add(timer); }

private:
    bool isDone = false;
    List<RoutineHandle> routines;
    List<Ref<Timer>> timers;
};

/// A kind's start-up steps: the values of `Order`, each named as its step's class, run in the order of their values.
template <class Order>
struct StepQueue {
    /// Every step, by value.
    static List<Order> Queue() {
        List<Order> queue = EnumValues<Order>();
        queue.SortBy([](Order name) { return static_cast<int>(name); });
        return queue;
    }
    /// The same, as the names of their classes.
    static List<std::string> Names() {
        List<std::string> names;
        for (const Order value : Queue()) names.Add(ToString(value));
        return names;
    }
};

}  // namespace game
