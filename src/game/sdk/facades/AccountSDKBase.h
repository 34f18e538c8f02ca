#pragma once

#include "engine/io/JavaBridge.h"
#include "game/Prelude.h"

namespace game {

enum class E_Channel : int;

struct AccountLoginInfo {
    std::string playerId;
    std::string uid;
    std::string secret;
    std::string token;
    int maxChapterID = 0;
    int region = 0;
    std::string avatar;
    std::string tag;
    std::string channel;
    int userType = 0;

    void Describe(Fields& fields) {
        FIELDS(playerId, uid, secret, token, maxChapterID, region, avatar, tag, channel, userType);
    }
};

struct AccountBindInfo {
    std::string channel;
    std::string playerId;

    void Describe(Fields& fields) { FIELDS(channel, playerId); }
};

using AccountUnBindInfo = AccountBindInfo;

struct AccountFail {
    int code = 0;
    std::string msg;
    std::string channel;

    void Describe(Fields& fields) { FIELDS(code, msg, channel); }
};

struct AccountLoginOut {
    std::string channel;

    void Describe(Fields& fields) { FIELDS(channel); }
};

/// A summary of an archive.
struct AccountOverview {
    int playerLevel = 0;
    int64_t T1 = 0;   ///< Diamonds.
    int64_t T2 = 0;   ///< Gold.
    int T3 = 0;       ///< Skill card packs.
    bool T4 = false;  ///< VIP.
    int maxChapterID = 0;

    void Describe(Fields& fields) { FIELDS(playerLevel, T1, T2, T3, T4, maxChapterID); }
    std::string ToString() const;
};

struct AccountArchive {
    AccountOverview accountOverview;
    /// Empty when the account has none.
    std::string archive;
    std::string playerId;
    std::string channel;

    void Describe(Fields& fields) { FIELDS(accountOverview, archive, playerId, channel); }
};

/// The account service and its cloud archive. A request replaces the callbacks of its kind only when it gives both,
/// and all kinds share the one for failure.
class AccountSDKBase : public Object {
public:
    using Failure = Completion<AccountFail>;

    Completion<AccountLoginInfo> LoginSuccessCallBack;
    Completion<AccountBindInfo> BindSuccessCallBack;
    Completion<AccountUnBindInfo> UnBindSuccessCallBack;
    /// Takes the JSON text of an `AccountArchive`.
    Completion<std::string> ArchiveSuccessCallBack;
    Failure AccountFailCallBack;
    Completion<AccountLoginOut> AccountLoginOutCallBack;

    void InitAccountSDK();

    void Login(E_Channel channel, const std::string& uid, Completion<AccountLoginInfo> loginSuc, Failure loginFail);
    /// Sends nothing: it only waits for the answer to a login that is under way.
    void RestartLogin(Completion<AccountLoginInfo> loginSuc, Failure loginFail);
    void LoginOut(E_Channel channel, Completion<AccountLoginOut> callback);
    void BindAccount(E_Channel channel, const std::string& uid, const std::string& token, const std::string& secret,
                     Completion<AccountBindInfo> bindSuc, Failure bindFail);
    void UnBindAccount(E_Channel channel, const std::string& uid, const std::string& token, const std::string& secret,
                       Completion<AccountUnBindInfo> unBindSuc, Failure unBindFail);
    void SaveArchive(E_Channel channel, const std::string& playerId, const std::string& token,
                     const std::string& archive, const AccountOverview& accountOverview,
                     Completion<std::string> archiveSuc, Failure archiveFail);
    void GetArchive(E_Channel channel, const std::string& playerId, const std::string& token,
                    Completion<std::string> archiveSuc, Failure archiveFail);

private:
    template <class Success>
    void Expect(Success& slot, Success success, Failure failure);

    JavaObject jo;
};

}  // namespace game
