/*
 * Flies a scene camera over the ground frame by frame, and runs the countdown that closes the
 * preparation window and takes the camera away.
 */
#include "game/battle/steps/PrepareSteps.h"

#include "engine/render/Camera.h"
#include "game/battle/KindScreens.h"
#include "game/core/time/Timer.h"

namespace game {

Ref<Camera> FlyOverStep::MakeSceneCamera() { return Entity::Create("SceneCamera")->AddComponent<Camera>(); }

Routine FlyOverStep::Fly(Weak<Entity> flown, Vec3 from, Vec3 to) {
    for (float t = 0; t < kFlightSeconds; t += Time::Delta()) {
        const Ref<Entity> camera = flown.Lock();
        if (!camera) co_return;
        camera->SetPosition(Lerp(from, to, t / kFlightSeconds));
        co_await NextFrame();
    }
}

void CountdownStep::Begin() {
    timer = New<Timer>(kSeconds);
    Keep(timer);
    // Both delays count from the timer's end: with 6 seconds on it, the window closes at 6.5, and
    // the camera goes and the step is done at 7. They are kept, so `Dispose` cancels them too.
    timer->OnComplete += {this, [this] {
                              Keep(Delay::Seconds(kCloseSeconds, {this, [this] { Screens().ClosePrepare(); }}));
                              Keep(Delay::Seconds(kCameraGoneSeconds, {this, [this] {
                                                                           EndFlyOver();
                                                                           Done();
                                                                       }}));
                          }};
    timer->Start();
    Screens().StartCountdown(timer);
}

}  // namespace game
