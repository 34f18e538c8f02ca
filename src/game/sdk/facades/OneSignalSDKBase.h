#pragma once

#include "game/core/GameDebug.h"

namespace game {

/// Push notifications. The device's SDK has no such service, so a request goes no further than the log.
class OneSignalSDKBase : public Object {
public:
    void PostNotification(std::string_view language, std::string_view message, std::string_view title,
                          int64_t delaySeconds) {
        GameDebug::Log("Notification ({}) in {} s: {}: {}", language, delaySeconds, title, message);
    }
};

}  // namespace game
