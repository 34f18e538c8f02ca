#pragma once

#include "game/battle/steps/BattleProcess.h"

namespace engine {
class Camera;
}

namespace game {

class IKindScreens;

/// The scene camera's flight over the ground before a match or a defence, under the preparation window. A kind's step
/// makes the camera, places it at its level's start and flies it toward the level's end.
class FlyOverStep : public BattleProcess {
public:
    static constexpr float kSeconds = 3;
    static constexpr float kFlightSeconds = 20;

protected:
    /// A camera of its own, which the countdown takes away.
    static Ref<Camera> MakeSceneCamera();
    /// Moves the camera from `from` to `to` over `kFlightSeconds`, or until it is gone.
    static Routine Fly(Weak<Entity> flown, Vec3 from, Vec3 to);
};

/// The countdown in the kind's preparation window before a match or a defence: as it ends the window closes, and a
/// moment later the fly-over's camera goes and the step is done.
class CountdownStep : public BattleProcess {
public:
    static constexpr float kSeconds = 6;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kCameraGoneSeconds = 1;
    Ref<Timer> timer;
    void Begin() override;

protected:
    /// The screens of the step's kind, whose preparation window counts `timer` down.
    virtual IKindScreens& Screens() const = 0;
    /// Takes the fly-over's camera away.
    virtual void EndFlyOver() = 0;
};

}  // namespace game
