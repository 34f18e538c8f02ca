/*
 * Forwards account requests to the Java account manager and keeps the callbacks for their answers.
 * Each request first stores its callbacks through Expect and then calls the bridge, so they are in
 * place however soon the answer comes. InitAccountSDK binds the bridge object and has to run
 * before any request.
 */
#include "game/sdk/facades/AccountSDKBase.h"

#include "game/data/enums/AccountEnums.h"

namespace game {

// Bare values without names, so only their order tells them apart.
std::string AccountOverview::ToString() const {
    return Format("{0},{1},{2},{3},{4},{5}", playerLevel, T1, T2, T3, T4, maxChapterID);
}

// Stores both callbacks or neither, so a success handler is never paired with another request's
// failure handler by a half-filled call. The request itself is sent either way; when one callback
// is missing, the answer goes to those stored earlier.
template <class Success>
void AccountSDKBase::Expect(Success& slot, Success success, Failure failure) {
    if (!success || !failure) return;
    slot = std::move(success);
    AccountFailCallBack = std::move(failure);
}

void AccountSDKBase::InitAccountSDK() { jo.Bind("Brevolin.account.AccountManager", "Instance"); }

void AccountSDKBase::Login(E_Channel channel, const std::string& uid, Completion<AccountLoginInfo> loginSuc,
                           Failure loginFail) {
    Expect(LoginSuccessCallBack, loginSuc, loginFail);
    jo.Call("login", {ToString(channel), uid});
}

void AccountSDKBase::RestartLogin(Completion<AccountLoginInfo> loginSuc, Failure loginFail) {
    Expect(LoginSuccessCallBack, loginSuc, loginFail);
}

void AccountSDKBase::LoginOut(E_Channel channel, Completion<AccountLoginOut> callback) {
    // Logging out has no failure callback, so it does without Expect; an empty `callback` keeps
    // the earlier one.
    if (callback) AccountLoginOutCallBack = std::move(callback);
    jo.Call("loginOut", {ToString(channel)});
}

void AccountSDKBase::BindAccount(E_Channel channel, const std::string& uid, const std::string& token,
                                 const std::string& secret, Completion<AccountBindInfo> bindSuc, Failure bindFail) {
    Expect(BindSuccessCallBack, bindSuc, bindFail);
    jo.Call("bindAccount", {ToString(channel), uid, token, secret});
}

void AccountSDKBase::UnBindAccount(E_Channel channel, const std::string& uid, const std::string& token,
                                   const std::string& secret, Completion<AccountUnBindInfo> unBindSuc,
                                   Failure unBindFail) {
    Expect(UnBindSuccessCallBack, unBindSuc, unBindFail);
    jo.Call("unBindAccount", {ToString(channel), uid, token, secret});
}

void AccountSDKBase::SaveArchive(E_Channel channel, const std::string& playerId, const std::string& token,
                                 const std::string& archive, const AccountOverview& accountOverview,
                                 Completion<std::string> archiveSuc, Failure archiveFail) {
    Expect(ArchiveSuccessCallBack, archiveSuc, archiveFail);
    // The overview is spread into positional arguments, so their order has to match the Java
    // method.
    jo.Call("saveArchive", {ToString(channel), playerId, token, archive, accountOverview.playerLevel,
                            accountOverview.T1, accountOverview.T2, accountOverview.T3, accountOverview.T4});
}

void AccountSDKBase::GetArchive(E_Channel channel, const std::string& playerId, const std::string& token,
                                Completion<std::string> archiveSuc, Failure archiveFail) {
    // Shares its success slot with SaveArchive, so let one request be answered before making the
    // other.
    Expect(ArchiveSuccessCallBack, archiveSuc, archiveFail);
    jo.Call("getArchive", {ToString(channel), playerId, token});
}

}  // namespace game
