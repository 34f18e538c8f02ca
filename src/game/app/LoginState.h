#pragma once

#include "game/core/Singleton.h"

namespace game {

/// A way to sign in to the game server, which is sent its name. `Default` reuses the stored sign-in.
ENUM(LoginType, Default, google, apple, facebook, tourist);

/// Who the game server takes the player for in this run.
class LoginState : public Singleton<LoginState> {
public:
    bool ServerLoginSuccess = false;
    /// Sent with every request; never logged.
    std::string ServerToken;
    DateTime ServerEndTime;

    /// Reads the stored token and its expiry.
    void Load();
    /// Takes and stores the server's answer to a sign-in. Throws, and changes nothing, when a member is missing.
    void SignIn(const Json& reply);
    /// That answer, as last stored; null when there is none.
    static Json StoredReply();
    bool CheckToken() const;
    void ResetLoginAllInfo();

    /// The player's id with that channel, while the account is bound to it; else empty.
    std::string BoundID(LoginType type) const { return boundIDs.GetOr(type); }
    void SetBoundID(LoginType type, const std::string& id);
    /// From the members "g", "a" and "f".
    void ReadBindings(const Json& bindings);
    bool IsBind() const { return !boundIDs.IsEmpty(); }

    /// Whether the channel is enabled on this device. Only Apple and Facebook can be disabled.
    static bool GetSignInType(LoginType type);
    static void SetSignInType(LoginType type, bool isEnabled);

private:
    OrderedMap<LoginType, std::string> boundIDs;
};

}  // namespace game
