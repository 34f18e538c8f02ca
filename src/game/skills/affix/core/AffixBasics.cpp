/*
 * Reads the engine clock for timed modifiers and holds the one shared event bus, built on first
 * use.
 */
#include "game/skills/affix/core/AffixBasics.h"

#include "engine/scene/Time.h"
#include "game/skills/affix/events/AffixEvents.h"

namespace game::AffixSystem::Core {

double GameNow() { return Time::Now(); }

namespace Events {

AffixEventBus& AffixEventBus::Instance() {
    static AffixEventBus instance;
    return instance;
}

}  // namespace Events

}  // namespace game::AffixSystem::Core
