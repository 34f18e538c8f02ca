#pragma once

#include "engine/scene/Assets.h"
#include "game/core/Singleton.h"

namespace game {

/// Holds the bundles that stay open for the rest of the run.
class ABResManager : public Singleton<ABResManager> {
public:
    /// By scene name.
    OrderedMap<std::string, Ref<Bundle>> scenePoll;
};

}  // namespace game
