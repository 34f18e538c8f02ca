/*
 * Puts the material worn by the killer on the listed renderers that still exist; a null killer,
 * another kind of zombie or one with no material yet changes nothing.
 */
#include "game/ai/zombies/PlayerRebirthTlController.h"

#include "engine/render/Renderer.h"
#include "game/ai/zombies/Zombies.h"

namespace game {

REGISTER_CLASS(PlayerRebirthTlController);

void PlayerRebirthTlController::Describe(Fields& fields) { OPTIONAL_FIELDS(zombieRenders); }

void PlayerRebirthTlController::Init(const Ref<AIBase>& killer) {
    const Ref<Zombie_BeachLanding> zombie = killer.As<Zombie_BeachLanding>();
    if (!zombie || !zombie->mat) return;
    for (const Weak<Renderer>& renderer : zombieRenders) {
        if (renderer) renderer->material = zombie->mat;
    }
}

}  // namespace game
