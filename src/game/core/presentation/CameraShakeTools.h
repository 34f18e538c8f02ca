#pragma once

#include "game/Prelude.h"

namespace game {

/// Sways an entity's rotation from side to side. On the player's role this is the unsteadiness of the aim.
class CameraShakeTools : public Object {
public:
    Weak<Entity> target;
    float strength = 1;
    float speed = 1;

    static Ref<CameraShakeTools> GetCameraShake(const Ref<Entity>& target);

    void PlayShake(float newStrength, float newSpeed);
    /// The angles reached stay applied, and the next shake goes on from them.
    void StopPlayShake();
    /// How far it has turned the target.
    Vec3 Angle() const { return currentAngle; }

private:
    void Update();
    void DrawTargetAngle();

    Vec3 targetAngle{};
    Vec3 currentAngle{};
    float timer = 0;
};

}  // namespace game
