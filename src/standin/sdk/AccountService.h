#pragma once

#include "game/sdk/facades/AccountSDKBase.h"
#include "standin/sdk/Prompt.h"
#include "standin/sdk/SdkService.h"

namespace standin {

/// An account service with one account and its archive. The account takes the id that the first login brings, and
/// every later login finds it again. The player is asked only while logged out.
class AccountService : public SdkService {
public:
    AccountService();

private:
    struct Account {
        game::AccountLoginInfo login;
        game::AccountOverview overview;
        std::string archive;
        bool isLoggedIn = false;

        void Describe(engine::Fields& fields) { FIELDS(login, overview, archive, isLoggedIn); }
    };

    void Login(const std::string& channel, const std::string& uid);
    void FinishLogin(const std::string& channel, const std::string& uid, Outcome outcome);
    void LogOut();
    void Bind(Arguments request);
    void Delete(Arguments request);
    void SaveArchive(Arguments request);
    void SendArchive() const;

    /// Both answer with a failure, or stall, when they give false. A request has the player's id and token second and
    /// third.
    bool Admits(Arguments request) const;
    bool Succeeds(Outcome outcome) const;
    void Refuse(int code, std::string message) const;

    Remembered<Account> account_{"account"};
};

}  // namespace standin
