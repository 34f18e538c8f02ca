/*
 * Starts the Facebook login and sets who hears its answer.
 */
#include "game/sdk/facades/FacebookLoginSDKBase.h"

namespace game {

void FacebookLoginSDKBase::LoginInit() {
    jo.Bind("com.Brevolin.sdk.facebook.login.FacebookLoginManager", "Instance");
    jo.Call("LoginInit");
}

void FacebookLoginSDKBase::Login(const Completion<std::string>& success, const Completion<std::string>& failed) {
    // Replaces the listeners only as a pair; otherwise the login still starts and answers those
    // already added.
    if (success && failed) {
        LoginSuccess.Clear();
        LoginSuccess += success;
        LoginFailed.Clear();
        LoginFailed += failed;
    }
    jo.Call("Login");
}

}  // namespace game
