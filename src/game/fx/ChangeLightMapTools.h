#pragma once

#include "game/Prelude.h"

namespace game {

ENUM(E_LightMapType, Day, NightFall, Night);

/// Switches a scene's lighting to another time of day.
class ChangeLightMapTools {
public:
    // TODO(skills): the whole class.
    static void ChangeLightMapFromResource(std::string_view sceneName, E_LightMapType type) {}
};

}  // namespace game
