#pragma once

#include "game/Prelude.h"

namespace game {

/// Holds its entity at fixed angles in the world, however its parents turn.
class KeepWorldRotation : public Component {
public:
    Vec3 fixedEulerAngles{};
    /// Otherwise the angles are set only when it is enabled.
    bool continuousUpdate = true;

    void Describe(Fields& fields) override { FIELDS(fixedEulerAngles, continuousUpdate); }

private:
    void OnEnable() override { entity->SetEuler(fixedEulerAngles); }
    void LateUpdate() override;
};

}  // namespace game
