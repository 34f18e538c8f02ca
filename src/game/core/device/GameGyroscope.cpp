#include "game/core/device/GameGyroscope.h"

#include "engine/input/Input.h"
#include "game/core/GameDebug.h"

namespace game {
namespace {

constexpr float kUpdateSeconds = 0.2f;
constexpr float kDegreesPerRadian = 57.29578f;

Gyroscope& Device() { return Input::DeviceGyroscope(); }

}  // namespace

void GameGyroscope::StartGyroscope() {
    if (!Device().IsPresent()) return GameDebug::Log("This device has no gyroscope");
    Device().SetEnabled(true);
    Device().SetUpdateInterval(kUpdateSeconds);
    // Taken off first, so that a second start does not read twice a frame.
    FrameLoop::On(Phase::Update).Remove({this, &GameGyroscope::Step});
    FrameLoop::On(Phase::Update).Add({this, &GameGyroscope::Step});
}

void GameGyroscope::StopGyroscope() {
    Device().SetEnabled(false);
    FrameLoop::On(Phase::Update).Remove({this, &GameGyroscope::Step});
}

void GameGyroscope::Step() {
    const Vec3 rate = Device().RotationRate() * kDegreesPerRadian;
    // One smoothing at a time: a new reading takes over from where the last one had got to.
    smoothing.Kill();
    smoothing = Tween::Field(this, temp, Vec2(rate.y * factor, rate.x * factor), inertia);
}

}  // namespace game
