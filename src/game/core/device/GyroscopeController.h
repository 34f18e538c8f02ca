#pragma once

#include "game/Prelude.h"

namespace engine {
class Gyroscope;
}

namespace game {

/// Reads the device's attitude as angles, for aiming by turning the device. Nothing in the game reads it yet. Without a
/// gyroscope, as on a desktop, every angle is zero.
class GyroscopeController : public Component {
public:
    /// The device has a gyroscope.
    bool gyinfo = false;
    /// The device's gyroscope.
    Gyroscope* go = nullptr;
    Vec3 offsetAngle{0}, startAngle{0}, lastAngle{0};

    /// The live one, or a new one on an object of its own.
    static Ref<GyroscopeController> Instance();

    void SetEnableGyro(bool enable);
    /// The attitude in degrees, each in [0, 360), as (-x, -y, z); zero without a gyroscope.
    Vec3 GetAngle() const;
    void SetStartAngle() { startAngle = GetAngle(); }
    /// How far each axis has turned since the last call, folded by `SetAngle`.
    Vec3 GetCurrentAngle();
    /// The angle taken into [0, 360), then one above 180 as 360 less it: a size of turn in [0, 180], without sign.
    static float SetAngle(float value);

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
