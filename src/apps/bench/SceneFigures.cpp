/*
 * Fills the scene with 10,000 idle components, or as many waiting routines, then measures frame
 * steps over that crowd.
 */
#include "apps/bench/Figure.h"
#include "engine/Engine.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kCrowd = 10'000;

class Idler : public Component {
    void Update() override {}
};

// Never finishes: each resume only waits for the next frame, so the crowd stays whole.
Routine WaitForever() {
    while (true) co_await NextFrame();
}

void StepFrame() { FrameLoop::Step(1.0f / 30); }

}  // namespace

FIGURE(empty_update_ns) {
    for (int index = 0; index < kCrowd; ++index) Entity::Create("Idler")->AddComponent<Idler>();
    return NanosecondsEach(kCrowd, StepFrame);
}

FIGURE(routine_step_ns) {
    for (int index = 0; index < kCrowd; ++index) StartRoutine(WaitForever());
    return NanosecondsEach(kCrowd, StepFrame);
}

}  // namespace bench
