#pragma once

#include "engine/io/JavaBridge.h"
#include "game/Prelude.h"

namespace game {

/// Logs the player in with Facebook. A success is "user id|token".
class FacebookLoginSDKBase : public Object {
public:
    /// Each is emptied by its own answer. Add a `Completion` to have its owner kept alive meanwhile.
    Chain<std::string> LoginSuccess;
    Chain<std::string> LoginFailed;
    std::string faceUID;
    std::string token;

    void LoginInit();

    bool IsLogin() const { return jo.CallBool("IsLogin"); }
    void Login(const Completion<std::string>& success, const Completion<std::string>& failed);
    void LogOut() { jo.Call("LogOut"); }
    /// Answered as a login is.
    void GetUserId() { jo.Call("GetUsrId"); }

    void OnFacebookLoginSuccess(const std::string& state) { std::exchange(LoginSuccess, {})(state); }
    void OnFacebookLoginFailed(const std::string& state) { std::exchange(LoginFailed, {})(state); }

private:
    JavaObject jo;
};

}  // namespace game
