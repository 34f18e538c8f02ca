/*
 * Signs the player in through Google Play and saves or loads game data there, keeping each
 * request's callbacks until the answer. InitializeSDK comes first.
 */
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"

#include "game/resources/HUtils.h"

namespace game {
namespace {

bool HasNetwork() { return HUtils::IsMobileData() || HUtils::IsWifi(); }

}  // namespace

void GooglePlaySignInSDKBase::InitializeSDK() {
    jo.Bind("com.Brevolin.sdk.signIn.GooglePlaySignInClientManager", "Instance");
    jo.Call("Init");
}

void GooglePlaySignInSDKBase::SignInSilently(Answer success, Answer failed) {
    AwaitSignIn(std::move(success), std::move(failed));
    jo.Call("SignInSilently");
}

void GooglePlaySignInSDKBase::StartSignInIntent(Answer success, Answer failed) {
    // Without a network the sign-in is not started, and neither callback is stored or run.
    if (!HasNetwork()) return;
    AwaitSignIn(std::move(success), std::move(failed));
    jo.Call("StartSignInIntent");
}

// Tests the network itself, because SignInSilently does not. When it declines, the earlier
// callbacks stay in place.
void GooglePlaySignInSDKBase::AwaitSignIn(Answer success, Answer failed) {
    if (!success || !failed || !HasNetwork()) return;
    SignInSuccess = std::move(success);
    SignInFailed = std::move(failed);
}

void GooglePlaySignInSDKBase::SaveData(const std::string& data, Completion<> success, Answer failed) {
    // Saving and loading have slots of their own, so neither disturbs the other or a sign-in.
    if (success && failed) {
        SaveDataSuccess = std::move(success);
        SaveDataFailed = std::move(failed);
    }
    jo.Call("SaveData", {data});
}

void GooglePlaySignInSDKBase::LoadSnapshot(Answer success, Answer failed) {
    if (success && failed) {
        LoadDataSuccess = std::move(success);
        LoadDataFailed = std::move(failed);
    }
    jo.Call("LoadSnapshot");
}

}  // namespace game
