/*
 * Simulates signing in with Facebook and Google over one shared flow, and adds Google's saved
 * game. The two services differ in method names and callbacks, while `SignIn` and `SignInSilently`
 * both end in `Finish`, which stores the user and replies. Saving and loading a game first go
 * through `AdmitsRequest`.
 */
#include "standin/sdk/SignInServices.h"

#include "engine/io/Encoding.h"
#include "engine/io/Http.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"

namespace standin {

using namespace engine;
using game::E_LoginState;

namespace {

std::string Code(E_LoginState state) { return ToText(static_cast<int>(state)); }

}  // namespace

// Members are initialised in the order of their declaration, so `user_` must be declared ahead of
// `provider_`: it reads `provider` before the move. "Facebook" gives the name "facebook".
SignInService::SignInService(std::string provider, std::string successMethod, std::string failureMethod)
    : user_(ToLower(provider)),
      provider_(std::move(provider)),
      successMethod_(std::move(successMethod)),
      failureMethod_(std::move(failureMethod)) {}

void SignInService::SignIn() { Prompt::Ask(Topic::SignIn, provider_, {this, &SignInService::Finish}); }

void SignInService::SignInSilently() {
    // No panel may appear here, so a signed-out user is told that signing in is required.
    if (!user_.isSignedIn) return Reply(failureMethod_, Code(E_LoginState::SIGN_IN_REQUIRED));
    Finish(Prompt::Unasked(Topic::SignIn));
}

void SignInService::SignOut() {
    // Id and token are kept, so signing in again brings back the same user.
    user_.isSignedIn = false;
    user_.Save();
}

void SignInService::Finish(Outcome outcome) {
    // A stall sends neither callback and leaves the user unchanged.
    if (outcome == Outcome::Stall) return;
    if (outcome == Outcome::Cancel) return Reply(failureMethod_, Code(E_LoginState::CANCELED));
    if (outcome == Outcome::Fail) return Reply(failureMethod_, Code(E_LoginState::NETWORK_ERROR));

    // The account keeps its token, which the stand-in server takes as the proof that the account is this one.
    if (user_.id.empty()) user_.id = NewToken();
    if (user_.token.empty()) user_.token = NewToken();
    user_.isSignedIn = true;
    user_.Save();
    // The game gets id and token in one text, parted by a bar. Values from `NewToken` are
    // lowercase hex and cannot contain one.
    Reply(successMethod_, user_.id + "|" + user_.token);
}

FacebookService::FacebookService() : SignInService("Facebook", "FacebookLoginSuccess", "FacebookLoginFailed") {
    Ignore({"LoginInit"});
    Query("IsLogin", [this] { return user_.isSignedIn; });
    Command("Login", [this](Arguments) { SignIn(); });
    // The id arrives through the login callbacks, as part of the same text that a sign-in sends.
    Command("GetUsrId", [this](Arguments) { SignInSilently(); });
    Command("LogOut", [this](Arguments) { SignOut(); });
}

GoogleService::GoogleService() : SignInService("Google", "SignInSuccessCallBack", "SignInFailCallBack") {
    Ignore({"Init"});
    Query("IsGoogleSignIn", [this] { return user_.isSignedIn; });
    Query("IsNetwork", [] { return !HttpRequest::IsOffline(); });
    Query("IsOnline", [] { return !HttpRequest::IsOffline(); });
    Command("StartSignInIntent", [this](Arguments) { SignIn(); });
    Command("SignInSilently", [this](Arguments) { SignInSilently(); });
    Command("SignInOut", [this](Arguments) { SignOut(); });
    Command("SaveData", [this](Arguments arguments) {
        if (AdmitsRequest("SaveDataFailCallBack")) SaveGame(arguments.at(0).AsString());
    });
    Command("LoadSnapshot", [this](Arguments) {
        if (AdmitsRequest("LoadDataFailCallBack")) Reply("LoadDataSuccessCallBack", Base64::Decode(user_.savedGame));
    });
}

bool GoogleService::AdmitsRequest(const std::string& failureMethod) const {
    const Outcome outcome = Prompt::Unasked(Topic::CloudSave);
    if (outcome == Outcome::Succeed && user_.isSignedIn) return true;
    // Being signed out takes precedence as the cause, even if the script says `Fail`. For a
    // signed-in user a cancellation is reported as a network error too.
    const E_LoginState cause = user_.isSignedIn ? E_LoginState::NETWORK_ERROR : E_LoginState::SIGN_IN_REQUIRED;
    if (outcome != Outcome::Stall) Reply(failureMethod, Code(cause));
    return false;
}

void GoogleService::SaveGame(const std::string& bytes) {
    // Base64 lets arbitrary bytes be kept as plain text; `LoadSnapshot` decodes them again.
    user_.savedGame = Base64::Encode(bytes);
    user_.Save();
    Reply("SaveDataSuccessCallBack");
}

}  // namespace standin
