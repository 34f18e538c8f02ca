#pragma once

#include "standin/sdk/Prompt.h"
#include "standin/sdk/SdkService.h"

namespace standin {

/// A sign-in provider with one account, made at the first sign-in. A success is "user id|token", a failure a status
/// code.
class SignInService : public SdkService {
protected:
    struct User {
        std::string id;
        std::string token;
        bool isSignedIn = false;
        /// In Base64.
        std::string savedGame;

        void Describe(engine::Fields& fields) { FIELDS(id, token, isSignedIn, savedGame); }
    };

    SignInService(std::string provider, std::string successMethod, std::string failureMethod);

    void SignIn();
    void SignInSilently();
    void SignOut();

    Remembered<User> user_;

private:
    void Finish(Outcome outcome);

    std::string provider_;
    std::string successMethod_;
    std::string failureMethod_;
};

class FacebookService : public SignInService {
public:
    FacebookService();
};

/// Also keeps a saved game.
class GoogleService : public SignInService {
public:
    GoogleService();

private:
    /// Answers with `failureMethod`, or stalls, unless a request for the saved game can go ahead.
    bool AdmitsRequest(const std::string& failureMethod) const;
    void SaveGame(const std::string& bytes);
};

}  // namespace standin
