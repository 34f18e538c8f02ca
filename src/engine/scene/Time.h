#pragma once

#include <cstdint>

/// The frame clock. It advances only when the frame loop steps, so a headless run sets its own pace.
namespace engine::Time {

/// Scaled seconds since the last frame; inside a physics step, the length of that step.
float Delta();
float UnscaledDelta();
/// Scaled seconds since the start.
double Now();
/// Real seconds since the start.
double UnscaledNow();
int64_t FrameCount();

/// At 0 game time stands still, but updates go on.
float Scale();
void SetScale(float scale);
/// Scaled seconds between physics steps; at 0 there are none.
float PhysicsStep();
void SetPhysicsStep(float seconds);
/// The most frames a second that a real-time host runs; 0 for no limit.
int FrameRateCap();
void SetFrameRateCap(int framesPerSecond);
/// While a still picture covers the screen, a real-time host runs frames back to back rather than at the cap, so that
/// work which goes a frame at a time is not held to the frame rate.
bool IsUnpaced();
void SetUnpaced(bool unpaced);

}  // namespace engine::Time
