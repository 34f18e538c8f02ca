#pragma once

#include "game/core/Singleton.h"

namespace game {

/// Who the game server takes the player for in this run.
class LoginState : public Singleton<LoginState> {
public:
    // TODO(app): the token's expiry, the login and bind flags, and reading them at start-up.
    /// Sent with every request; never logged.
    std::string ServerToken;
    bool IsBind() const { return false; }
};

}  // namespace game
