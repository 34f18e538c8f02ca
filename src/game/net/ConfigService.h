#pragma once

#include "game/core/Singleton.h"

namespace game {

ENUM(E_ConfigType, RedeemEnable = 1, PVPVersion, ForumLink, PVPNew);

/// The feature switches of the game server. An answer holds for the rest of the run; a failure is asked again.
class ConfigService : public Singleton<ConfigService> {
public:
    /// The callback gets whether the feature is open, and its parameters.
    void GetConfig(E_ConfigType configId, Completion<bool, Json> callback, Completion<> failure = {});

private:
    struct ConfigClass {
        bool IsOpen = false;
        Json param;
    };

    OrderedMap<E_ConfigType, ConfigClass> mConfigs;
};

}  // namespace game
