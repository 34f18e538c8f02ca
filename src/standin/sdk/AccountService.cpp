/*
 * Keeps a single stored account and answers the game's requests to log in, log out, bind, delete,
 * and save or fetch the archive. The constructor maps method names to handlers; login may wait for
 * a prompt, while binding, deletion and the archive calls must first get past the ownership check.
 * Every change is saved before its reply goes out, so the game never hears of a state that is not
 * yet stored. Refusals of all kinds share one failure callback and differ by code and message.
 */
#include "standin/sdk/AccountService.h"

#include "engine/io/Http.h"

namespace standin {

using namespace engine;

namespace {

constexpr int kUnauthorized = 401;
constexpr int kCancelled = 499;
constexpr int kUnavailable = 503;
/// What the player is taken to choose when the game leaves the channel to the service.
constexpr char kUsualChannel[] = "Google";

}  // namespace

AccountService::AccountService() {
    Command("login", [this](Arguments request) { Login(request.at(0).AsString(), request.at(1).AsString()); });
    Command("loginOut", [this](Arguments) { LogOut(); });
    // `Admits` reads arguments 1 and 2 of these requests, so the handlers find their own values at
    // 0 and from 3 on.
    Command("bindAccount", [this](Arguments request) {
        if (Admits(request)) Bind(request);
    });
    Command("unBindAccount", [this](Arguments request) {
        if (Admits(request)) Delete(request);
    });
    Command("saveArchive", [this](Arguments request) {
        if (Admits(request)) SaveArchive(request);
    });
    Command("getArchive", [this](Arguments request) {
        if (Admits(request)) SendArchive();
    });
}

void AccountService::Login(const std::string& channel, const std::string& uid) {
    // A login with the channel "None" is stored and answered as "Google".
    const std::string chosen = channel == "None" ? kUsualChannel : channel;
    // A player who is already logged in sees no panel, yet a scripted outcome still counts: a
    // script of `Fail` refuses this login too.
    if (account_.isLoggedIn) return FinishLogin(chosen, uid, Prompt::Unasked(Topic::SignIn));
    Prompt::Ask(Topic::SignIn, chosen, {this, [=, this](Outcome outcome) { FinishLogin(chosen, uid, outcome); }});
}

void AccountService::FinishLogin(const std::string& channel, const std::string& uid, Outcome outcome) {
    if (!Succeeds(outcome)) return;
    game::AccountLoginInfo& login = account_.login;
    // Id, secret and token are made once and then kept. A first login with an empty uid gets a
    // random player id; a later one with uid "abc" keeps that id and token and changes only the
    // uid and channel.
    if (login.playerId.empty()) {
        login = {.playerId = uid.empty() ? NewToken() : uid, .secret = NewToken(), .token = NewToken(), .tag = "A"};
    }
    login.uid = uid;
    login.channel = channel;
    account_.isLoggedIn = true;
    account_.Save();
    Reply("LoginSuccessCallBack", ToJson(login).Dump());
}

void AccountService::LogOut() {
    // The login record stays, so the next login gives the same player and token. Until then
    // `Admits` turns requests down.
    account_.isLoggedIn = false;
    account_.Save();
    Reply("LoginOutCallBack", ToJson(game::AccountLoginOut{account_.login.channel}).Dump());
}

void AccountService::Bind(Arguments request) {
    account_.login.channel = request.at(0).AsString();
    account_.Save();
    Reply("BindSuccessCallBack", ToJson(game::AccountBindInfo{account_.login.channel, account_.login.playerId}).Dump());
}

void AccountService::Delete(Arguments request) {
    // Deletion needs the secret on top of the token that `Admits` has compared.
    if (request.at(3).AsString() != account_.login.secret) return Refuse(kUnauthorized, "secret is wrong");
    // The cast empties the record alone and leaves the name it is saved under. The old values are
    // taken out because the reply still needs them, and the next login makes a new identity.
    const Account deleted = std::exchange(static_cast<Account&>(account_), {});
    account_.Save();
    Reply("UnBindSuccessCallBack",
          ToJson(game::AccountUnBindInfo{deleted.login.channel, deleted.login.playerId}).Dump());
}

void AccountService::SaveArchive(Arguments request) {
    account_.archive = request.at(3).AsString();
    // These values are matched by position, so their order must follow the fields of
    // `AccountOverview`.
    account_.overview = {request.at(4).AsInt(), request.at(5).AsInt64(), request.at(6).AsInt64(), request.at(7).AsInt(),
                         request.at(8).AsBool()};
    account_.Save();
    SendArchive();
}

void AccountService::SendArchive() const {
    const game::AccountLoginInfo& login = account_.login;
    const game::AccountArchive archive{account_.overview, account_.archive, login.playerId, login.channel};
    Reply("ArchiveSuccessCallBack", ToJson(archive).Dump());
}

bool AccountService::Admits(Arguments request) const {
    // The service's outcome comes before the token, so an outage is reported as 503 even when the
    // token is wrong as well.
    if (!Succeeds(Prompt::Unasked(Topic::CloudSave))) return false;
    const bool isOwner = account_.isLoggedIn && request.at(1).AsString() == account_.login.playerId &&
                         request.at(2).AsString() == account_.login.token;
    if (!isOwner) Refuse(kUnauthorized, "token is replaced");
    return isOwner;
}

bool AccountService::Succeeds(Outcome outcome) const {
    // Being offline only turns a success into a failure. A cancellation keeps its 499, and a stall
    // passes both checks below and returns false without any reply.
    if (outcome == Outcome::Succeed && HttpRequest::IsOffline()) outcome = Outcome::Fail;
    if (outcome == Outcome::Cancel) Refuse(kCancelled, "cancelled");
    if (outcome == Outcome::Fail) Refuse(kUnavailable, "service unavailable");
    return outcome == Outcome::Succeed;
}

void AccountService::Refuse(int code, std::string message) const {
    Reply("AccountFailCallBack", ToJson(game::AccountFail{code, std::move(message), account_.login.channel}).Dump());
}

}  // namespace standin
