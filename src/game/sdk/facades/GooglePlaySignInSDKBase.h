#pragma once

#include "engine/io/JavaBridge.h"
#include "game/Prelude.h"

namespace game {

/// The status codes that a failed sign-in answers with, as decimal text.
ENUM(E_LoginState, SUCCESS_CACHE = -1, SUCCESS, SIGN_IN_REQUIRED = 4, INVALID_ACCOUNT, RESOLUTION_REQUIRED,
     NETWORK_ERROR, INTERNAL_ERROR, DEVELOPER_ERROR = 10, ERROR = 13, INTERRUPTED, TIMEOUT, CANCELED, API_NOT_CONNECTED,
     REMOTE_EXCEPTION = 19, CONNECTION_SUSPENDED_DURING_CALL, RECONNECTION_TIMED_OUT_DURING_UPDATE,
     RECONNECTION_TIMED_OUT);

/// Signs the player in with Google, and keeps a saved game there. A sign-in success is "user id|token". A request
/// replaces the callbacks of its kind only when it gives both, and each runs once.
class GooglePlaySignInSDKBase : public Object {
public:
    using Answer = Completion<std::string>;

    std::string googleUID;
    std::string token;

    void InitializeSDK();

    bool IsGoogleSignIn() const { return jo.CallBool("IsGoogleSignIn"); }
    bool IsNetwork() const { return jo.CallBool("IsNetwork"); }
    bool IsOnline() const { return jo.CallBool("IsOnline"); }

    /// Without a network, none of these three takes the callbacks.
    void SignInSilently(Answer success, Answer failed);
    void StartSignInIntent(Answer success, Answer failed);
    /// Sends nothing: it only waits for a sign-in that the device starts.
    void AwaitSignIn(Answer success, Answer failed);
    void SignInOut() { jo.Call("SignInOut"); }

    void SaveData(const std::string& data, Completion<> success, Answer failed);
    void LoadSnapshot(Answer success, Answer failed);

    void SignInSuccessCallBack(const std::string& state) { std::exchange(SignInSuccess, {})(state); }
    void SignInFailedCallBack(const std::string& state) { std::exchange(SignInFailed, {})(state); }
    void SaveDataSuccessCallBack() { std::exchange(SaveDataSuccess, {})(); }
    void SaveDataFailedCallBack(const std::string& state) { std::exchange(SaveDataFailed, {})(state); }
    void LoadDataSuccessCallBack(const std::string& state) { std::exchange(LoadDataSuccess, {})(state); }
    void LoadDataFailedCallBack(const std::string& state) { std::exchange(LoadDataFailed, {})(state); }

private:
    JavaObject jo;
    Answer SignInSuccess;
    Answer SignInFailed;
    Completion<> SaveDataSuccess;
    Answer SaveDataFailed;
    Answer LoadDataSuccess;
    Answer LoadDataFailed;
};

}  // namespace game
