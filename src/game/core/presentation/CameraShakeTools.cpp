/*
 * Turns the target a little each game update towards a random angle, and draws a new angle when
 * the swing's time is up. `PlayShake` hooks `Update` to the game loop, and `StopPlayShake` unhooks
 * it.
 */
#include "game/core/presentation/CameraShakeTools.h"

#include "game/app/GameHooks.h"

namespace game {
namespace {

/// How long one swing lasts at speed 1.
constexpr float kSwingSeconds = 0.5f;

float AgainstLastSwing(float angle, float last) { return last > 0 ? -angle : angle; }

}  // namespace

Ref<CameraShakeTools> CameraShakeTools::GetCameraShake(const Ref<Entity>& target) {
    const Ref<CameraShakeTools> shake = New<CameraShakeTools>();
    shake->target = target;
    return shake;
}

void CameraShakeTools::PlayShake(float newStrength, float newSpeed) {
    strength = newStrength;
    speed = newSpeed;
    DrawTargetAngle();
    // Unhooks first, so that a repeated call does not run `Update` twice a frame.
    StopPlayShake();
    GameHooks::OnGameUpdate += {this, &CameraShakeTools::Update};
}

void CameraShakeTools::StopPlayShake() { GameHooks::OnGameUpdate -= {this, &CameraShakeTools::Update}; }

void CameraShakeTools::Update() {
    if (!target) return;
    timer += Time::Delta();
    const Vec3 angle = Lerp(currentAngle, targetAngle, Time::Delta() * speed);
    // Adds only the change since the last update, which keeps rotation that other code gives the
    // target.
    target->SetLocalEuler(target->LocalEuler() + (angle - currentAngle));
    currentAngle = angle;
    if (timer * speed > kSwingSeconds) {
        DrawTargetAngle();
        timer = 0;
    }
}

void CameraShakeTools::DrawTargetAngle() {
    // With strength 0.5 and a draw of 0.4, x is 0.2 and y is (1 - 0.2) * 0.5 = 0.4; each turns
    // negative if its last target was positive.
    const float x = AgainstLastSwing(Random::Range(0.0f, strength) * strength, targetAngle.x);
    const float y = AgainstLastSwing((1 - Abs(x)) * strength, targetAngle.y);
    targetAngle = {x, y, 0};
}

}  // namespace game
