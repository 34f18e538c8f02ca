#pragma once

#include "game/Prelude.h"

namespace game {

ENUM(E_LightMapType, Day, NightFall, Night);

/// Switches a scene's lighting to another time of day. Nothing is baked, so a time of day is its fog and the lights and
/// other entities that it switches on and off, as "lightmaps/<scene>_<time>/mapconfig" lists them.
class ChangeLightMapTools {
public:
    /// Changes nothing when there is no such description.
    static void ChangeLightMapFromResource(std::string_view sceneName, E_LightMapType type);
};

}  // namespace game
