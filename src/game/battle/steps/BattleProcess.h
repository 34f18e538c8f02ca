#pragma once

#include "game/Prelude.h"

namespace game {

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
    /// Every value of a kind's queue, in the order of their values, which is the order the steps run in.
    template <class Queue>
    static List<Queue> InOrder() {
        List<Queue> queue = EnumValues<Queue>();
        queue.SortBy([](Queue name) { return static_cast<int>(name); });
        return queue;
    }
    /// The names of the steps that those values of a kind's queue name, in the same order.
    template <class Queue>
    static List<std::string> Named(const List<Queue>& queue) {
        List<std::string> names;
        for (const Queue value : queue) names.Add(ToString(value));
        return names;
    }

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
    /// A routine of the step, which `Dispose` stops.
    void Keep(RoutineHandle routine) { routines.Add(std::move(routine)); }
    /// A timer of the step, which `Dispose` disposes.
    void Keep(const Ref<Timer>& timer) { timers.Add(timer); }

private:
    bool isDone = false;
    List<RoutineHandle> routines;
    List<Ref<Timer>> timers;
};

}  // namespace game
