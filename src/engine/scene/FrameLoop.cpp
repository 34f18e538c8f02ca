/*
 * Turns the real length of a frame into game time and runs the phases through their subscriber
 * chains. `Step` advances the shared clock, runs the physics steps now due, then the other phases
 * in enum order, and last destroys and reclaims objects. The `Time` functions read and set that
 * same clock, so subscribers see what the loop has put there. `Shutdown` ends a run and resets
 * part of this state for the next.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Internal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kPhaseCount = static_cast<int>(Phase::EndOfFrame) + 1;
// After a stall the game slows down rather than jumps.
constexpr float kLongestFrame = 1.0f / 3;
constexpr int kMostPhysicsSteps = 20;

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frameCount = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    double unsimulated = 0;
    int frameRateCap = 60;
    bool unpaced = false;
} clock;

bool quitRequested = false;
std::vector<std::function<void()>> runEnds;

void Run(Phase phase) { FrameLoop::On(phase).CallGuarded("frame"); }

void Advance(float realSeconds) {
    ++clock.frameCount;
    clock.unscaledDelta = realSeconds;
    clock.unscaledNow += realSeconds;
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.now += clock.delta;
}

// Carries the remainder over in `unsimulated`, so physics moves by equal steps whatever the frame
// length. With a step of 0.02, a frame of 0.05 runs two and leaves about 0.01 for the next.
void RunPhysicsSteps() {
    const float frameDelta = clock.delta;
    clock.unsimulated += frameDelta;
    for (int step = 0; clock.unsimulated >= clock.physicsStep; ++step) {
        // A step of zero or less would never use up the backlog. After 20 steps the rest is
        // dropped, so slow physics does not leave the next frame owing more.
        if (clock.physicsStep <= 0 || step == kMostPhysicsSteps) {
            clock.unsimulated = 0;
            break;
        }
        clock.unsimulated -= clock.physicsStep;
        // Subscribers of both physics phases read the step's length from `Time::Delta()`; the
        // frame's own delta returns after the loop.
        clock.delta = clock.physicsStep;
        Run(Phase::PhysicsUpdate);
        Run(Phase::Physics);
    }
    clock.delta = frameDelta;
}

}  // namespace

float Time::Delta() { return clock.delta; }
float Time::UnscaledDelta() { return clock.unscaledDelta; }
double Time::Now() { return clock.now; }
double Time::UnscaledNow() { return clock.unscaledNow; }
int64_t Time::FrameCount() { return clock.frameCount; }
float Time::Scale() { return clock.scale; }
void Time::SetScale(float scale) { clock.scale = std::max(scale, 0.0f); }
float Time::PhysicsStep() { return clock.physicsStep; }
void Time::SetPhysicsStep(float seconds) { clock.physicsStep = seconds; }
int Time::FrameRateCap() { return clock.frameRateCap; }
void Time::SetFrameRateCap(int framesPerSecond) { clock.frameRateCap = framesPerSecond; }
bool Time::IsUnpaced() { return clock.unpaced; }
void Time::SetUnpaced(bool unpaced) { clock.unpaced = unpaced; }

// Built on first use, so that modules can subscribe at startup whatever order their files are
// initialized in.
Chain<>& FrameLoop::On(Phase phase) {
    static std::array<Chain<>, kPhaseCount> phases;
    return phases[static_cast<size_t>(phase)];
}

void FrameLoop::Step(float realSeconds) {
    Advance(realSeconds);
    RunPhysicsSteps();
    // The two physics phases stand before `Poll` in the enum and have had their turn.
    for (int phase = static_cast<int>(Phase::Poll); phase < kPhaseCount; ++phase) Run(static_cast<Phase>(phase));
    detail::DestroyDoomed();
    Object::Reclaim();
}

void FrameLoop::SetFocus(bool hasFocus) {
    for (const Ref<Component>& component : Scene::FindComponents<Component>())
        detail::Lifecycle::Focus(*component, hasFocus);
}

void FrameLoop::RequestQuit() { quitRequested = true; }
bool FrameLoop::IsQuitRequested() { return quitRequested; }

void FrameLoop::AtShutdown(std::function<void()> forget) { runEnds.push_back(std::move(forget)); }

void FrameLoop::Shutdown() {
    for (const Ref<Component>& component : Scene::FindComponents<Component>()) detail::Lifecycle::Quit(*component);
    for (const Ref<Scene>& scene : Scene::Loaded().Snapshot()) scene->Unload();
    detail::StopAllRoutines();
    detail::DropAllTweens();
    detail::DestroyDoomed();
    // The newest first; what they release may register more.
    while (!runEnds.empty()) {
        // Taken off the list before the call, since `forget` may push to `runEnds` and move its
        // elements.
        const std::function<void()> forget = std::move(runEnds.back());
        runEnds.pop_back();
        forget();
    }
    Object::Reclaim();
    // A run that starts after this one has not been asked to end, and its world runs at normal speed.
    quitRequested = false;
    clock.scale = Clock{}.scale;
    clock.physicsStep = Clock{}.physicsStep;
    clock.unsimulated = 0;
}

}  // namespace engine
