/*
 * Keeps one live component that reads the gyroscope, and turns successive attitudes into unsigned
 * turns by way of `lastAngle`. Angles stay zero until `Start` has set `gyinfo`.
 */
#include "game/core/device/GyroscopeController.h"

#include <cmath>

#include "engine/input/Input.h"

namespace game {
namespace {

Weak<GyroscopeController> instance;

}  // namespace

REGISTER_CLASS(GyroscopeController);

Ref<GyroscopeController> GyroscopeController::Instance() {
    if (!instance) instance = Entity::Create("GyroscopeController")->AddComponent<GyroscopeController>();
    return instance.Lock();
}

void GyroscopeController::OnCreate() {
    instance = this;
    go = &Input::DeviceGyroscope();
}

void GyroscopeController::Start() {
    gyinfo = go->IsPresent();
    go->SetEnabled(true);
}

void GyroscopeController::OnDestroy() {
    // When a newer component has taken over `instance`, the end of an older one must not clear it.
    if (instance.Get() == this) instance = nullptr;
}

void GyroscopeController::SetEnableGyro(bool enable) { go->SetEnabled(enable); }

Vec3 GyroscopeController::GetAngle() const {
    if (!gyinfo) return Vec3(0);
    const Vec3 angle = ToEuler(go->Attitude());
    return {-angle.x, -angle.y, angle.z};
}

Vec3 GyroscopeController::GetCurrentAngle() {
    const Vec3 angle = GetAngle();
    const Vec3 turned{SetAngle(angle.x - lastAngle.x), SetAngle(angle.y - lastAngle.y),
                      SetAngle(angle.z - lastAngle.z)};
    lastAngle = angle;
    return turned;
}

float GyroscopeController::SetAngle(float value) {
    // `fmod` keeps the sign, hence the step below: from 359 to 1 the difference is -358, which
    // becomes 2.
    float angle = std::fmod(value, 360.f);
    if (angle < 0) angle += 360;
    return angle > 180 ? 360 - angle : angle;
}

}  // namespace game
