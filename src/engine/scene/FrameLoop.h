#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Classes.h"

namespace engine {

/// The parts of a frame, in order. Destruction and the reclaiming of memory follow the last.
enum class Phase {
    PhysicsUpdate,  ///< with Physics, once for each physics step that is due
    Physics,
    Poll,  ///< network replies and finished loads
    Input,
    Update,
    Behavior,
    Routines,
    Tweens,
    Navigation,
    Animation,
    LateUpdate,
    Particles,
    Audio,
    Layout,
    Draw,
    EndOfFrame,
};

/// Runs frames, and carries the application's focus and end.
namespace FrameLoop {

/// Runs one frame that took `realSeconds`.
void Step(float realSeconds);
/// The subscribers of a phase. Each is an error boundary.
Chain<>& On(Phase phase);

/// Tells the components that the application went to the background or came back.
void SetFocus(bool hasFocus);
/// Asks the host to end the run after this frame.
void RequestQuit();
bool IsQuitRequested();
/// Tells the components that the run ends, stops every routine and destroys every scene.
void Shutdown();
/// Runs `forget` once when this run ends, after its scenes and routines and before its memory is reclaimed: for
/// state that belongs to a run, so that a run started later in the same process begins as in a new one.
void AtShutdown(std::function<void()> forget);

}  // namespace FrameLoop
}  // namespace engine

/// Makes a free function a step of every frame. Goes in the .cpp file of an engine module.
#define FRAME_SYSTEM(phase, function) AT_STARTUP(::engine::FrameLoop::On(phase).Add(&function), true)
