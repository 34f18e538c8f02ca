/*
 * Applies the fixed world angles again late in each frame while `continuousUpdate` is set.
 */
#include "game/core/presentation/KeepWorldRotation.h"

namespace game {

REGISTER_CLASS(KeepWorldRotation);

void KeepWorldRotation::LateUpdate() {
    if (continuousUpdate) entity->SetEuler(fixedEulerAngles);
}

}  // namespace game
