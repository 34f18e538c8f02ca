#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

/// What the files of scene/ need from one another. Nothing outside this folder includes it.
namespace engine::detail {

/// Calls the hooks of components on behalf of entities and the frame loop.
struct Lifecycle {
    static void Create(Component& component);
    /// Runs whichever hooks the component's state now calls for. Safe to call again from inside one of them.
    static void Refresh(Component& component);
    /// Runs the last hooks; the component still tests true until `Retire`.
    static void Destroy(Component& component);
    static void Retire(Component& component);
    static void Focus(Component& component, bool hasFocus);
    static void Quit(Component& component);
    static void SetTicking(Component& component, int tick, bool wanted);
    static bool JoinFrame();

private:
    static void StartPending();
    static void ListForTicks(Component& component);
    static void Rejoin(Component& component, int tick);
    template <int kTick>
    static void RunTick();
};

/// Queues a destruction for the end of the frame.
void Doom(Completion<> destroy);
void DestroyDoomed();

/// Hands out the handle before the first step runs, so that the step can already be stopped through it.
RoutineHandle StartRoutine(Routine routine, const std::function<void(RoutineHandle)>& beforeFirstStep);
void StopAllRoutines();
/// Forgets every tween without calling its callbacks.
void DropAllTweens();

}  // namespace engine::detail
