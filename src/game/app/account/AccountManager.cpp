/*
 * Signs the player in to the account service and moves the save between the device and that
 * account's cloud archive. A login runs from GetGUID to the service and OnLoginSuccess, then ends
 * in FinishLogin, directly or after a download when the service returns another account's id.
 * Requests read the token in playerAccount and the channel in local preferences, so both must be
 * stored before a request starts. The isLoging and isUploading flags stay set across the
 * asynchronous steps and are cleared just before the caller's callback runs.
 */
#include "game/app/account/AccountManager.h"

#include "engine/input/Clipboard.h"
#include "game/app/GamePlay.h"
#include "game/campaign/ChapterController.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerDeviceTables.h"
#include "game/net/NetWorkHttp.h"
#include "game/net/ServerApi.h"
#include "game/sdk/SDKMgr.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/framework/windows/MessagePopUps.h"

namespace game {
namespace {

constexpr char kChannelKey[] = "curChannel";
constexpr int kUnauthorized = 401;
constexpr float kUploadDelay = 1.5f;

AccountSDKBase& Service() { return *SDKMgr::Instance().MyAccountSDK; }

// True is stored as 100 and false as -1, so a reader of these flags must not expect 1 and 0.
void StoreFlag(std::string_view key, bool value) { LocalFileMgr::SetInt(key, value ? 100 : -1); }

// Called after failed uploads and downloads too, so the time is that of an attempt and does not
// prove that the archive was saved.
void NoteSynchronised() { LocalFileMgr::SetDateTime("lastSynTime", DateTime::Now()); }

// The summary sent beside the archive. The values are positional and must keep the order of
// AccountOverview's fields: level, diamonds, gold, card packs, VIP, chapter. Player::player must
// be loaded.
AccountOverview Overview() {
    const PlayerData& player = *Player::player->data;
    return {
        player.level,          player.diamond,          player.gold,
        player.skillCardPacks, Player::player->IsVip(), ChapterController::Instance().GetNearestChapter()->chapterID};
}

}  // namespace

E_Channel AccountManager::curChannel() { return static_cast<E_Channel>(LocalFileMgr::GetInt(kChannelKey, 0)); }

// An account without a token counts as logged out: GetGUID creates one before any login, and
// QuiteAccount empties the token but keeps the account.
bool AccountManager::HasLogin() const { return playerAccount && !playerAccount->token.empty(); }

// Logging in and out

void AccountManager::Login(Completion<bool> callback) {
    isLoging = true;
    onLogin = std::move(callback);
    WaitLoadingTools::SetActive(true);
    // When no id can be obtained, GetGUID passes an empty string, and the service is still asked
    // to log in with it.
    GetGUID({this, [this](const std::string& id) {
                 Service().Login(E_Channel::None, id, {this, &AccountManager::OnLoginSuccess},
                                 {this, [this] { FinishLogin(false); }});
             }});
}

void AccountManager::GetGUID(Completion<std::string> callback) {
    // The id is requested from the server only while there is no account. After a logout the
    // account is still here, so the next login reuses its id.
    if (playerAccount) return callback(playerAccount->guid);
    const auto read = [=, this](const std::string& text) {
        const Json reply = Json::TryParse(text);
        // The code is compared as text. A missing field, another code or an unreadable reply ends
        // like a failed request, with an empty id and no account created.
        if (!reply.Has("code") || reply["code"].ToText() != "200" || !reply.Has("uid")) return callback("");
        playerAccount = New<PlayerAccountData>();
        playerAccount->guid = reply["uid"].ToText();
        Table<PlayerAccountData>().Insert(playerAccount);
        callback(playerAccount->guid);
    };
    NetWorkHttp::Get(
        ServerApi::UrlOf("api/v1/activity/redeem"), {this, read}, [callback](const std::string&) { callback(""); },
        ServerApi::kTimeoutSeconds, NetWorkHttp::GetServerHeader());
}

void AccountManager::OnLoginSuccess(const AccountLoginInfo& info) {
    // Must be worked out before the id is overwritten below. With "A" held and "B" returned it is
    // true, and B's archive is fetched before the login ends; with no account held it is false.
    const bool isOtherAccount = playerAccount && playerAccount->guid != info.playerId;
    if (!playerAccount) {
        playerAccount = New<PlayerAccountData>();
        playerAccount->tag = TryParseEnum<Tag>(info.tag).value_or(Tag::A);
        Table<PlayerAccountData>().Insert(playerAccount);
    }
    playerAccount->guid = info.playerId;
    playerAccount->SetToken(info.token, "login");
    playerAccount->region = info.region;
    playerAccount->secret = info.secret;
    LocalFileMgr::SetInt(kChannelKey,
                         static_cast<int>(TryParseEnum<E_Channel>(info.channel).value_or(E_Channel::None)));
    // Download reads the token and the channel stored above, so it has to come last.
    isOtherAccount ? Download({this, &AccountManager::OnOtherAccountsArchive}) : FinishLogin(true);
}

void AccountManager::OnOtherAccountsArchive(const std::string& archive) {
    // A refusal of the token has ended the login already.
    if (!isLoging) return;
    FinishLogin(true);
    if (!archive.empty()) UIController::Instance().PopupWin(WinName::LoginPop);
}

// Each login ends here, whether it succeeded or not. The flags and the overlay are settled before
// the callback runs, so the callback sees the final state.
void AccountManager::FinishLogin(bool isLoggedIn) {
    StoreFlag("isLogin", isLoggedIn);
    if (isLoggedIn) StoreFlag("isQuit", false);
    isLoginSuccess = isLoggedIn;
    isLoging = false;
    WaitLoadingTools::SetActive(false);
    // onLogin is emptied before the call, so a callback that starts another login does not have
    // its new completion erased.
    std::exchange(onLogin, {})(isLoggedIn);
}

void AccountManager::QuiteAccount() {
    constexpr float kLongestWait = 5;
    StoreFlag("isQuit", true);
    StoreFlag("isLogin", false);
    isLoginSuccess = false;
    // The device counts as logged out from here on, without waiting for the service to answer.
    if (playerAccount) playerAccount->SetToken("", "logout");
    WaitLoadingTools::ActiveWithTime(kLongestWait);
    Service().LoginOut(curChannel(), [](const AccountLoginOut&) { WaitLoadingTools::SetActive(false); });
}

void AccountManager::DeleteAccount(Completion<bool> callback) {
    if (!HasLogin()) return callback(false);
    // Runs only once the service has confirmed the unbinding; after a failure the local account,
    // save and preferences stay as they were. Removing all keys also drops the stored channel and
    // the login flags.
    const auto wipe = [=, this] {
        playerAccount = nullptr;
        isLoginSuccess = false;
        DataMgr::Instance().DeleteAllData();
        LocalFileMgr::RemoveAllKey();
        callback(true);
    };
    Service().UnBindAccount(curChannel(), playerAccount->guid, playerAccount->token, playerAccount->secret,
                            {this, wipe}, [callback](const AccountFail&) { callback(false); });
}

// The archive

void AccountManager::Upload(bool isAuto, Completion<bool> callback) {
    if (isAuto && (!GamePlay::isInited || isUploading)) return;
    // Set before the delay, so that automatic uploads requested during the 1.5 seconds are dropped
    // as well. A manual upload skips the test above and goes ahead even while another is pending.
    isUploading = true;
    Delay::RealSeconds(kUploadDelay, {this, [=, this] { DoUpload(callback); }});
}

void AccountManager::DoUpload(const Completion<bool>& callback) {
    // Each way out of the upload must go through this, or isUploading would stay set and block all
    // later automatic uploads.
    const auto finish = [=, this](bool isSaved) {
        NoteSynchronised();
        isUploading = false;
        callback(isSaved);
    };
    // An empty archive would replace a good one.
    const std::string archive = DataMgr::Instance().PlayerSql2Json();
    // The login is tested after the delay because the player may have logged out meanwhile.
    if (!HasLogin() || archive.empty()) return finish(false);
    Service().SaveArchive(curChannel(), playerAccount->guid, playerAccount->token, archive, Overview(),
                          {this, [finish] { finish(true); }}, {this, [finish] { finish(false); }});
}

void AccountManager::Download(Completion<std::string> callback) {
    if (!HasLogin()) return callback("");
    const auto read = [callback](const std::string& text) {
        const Json answer = Json::TryParse(text);
        callback(answer.Has("archive") ? answer["archive"].ToText() : "");
    };
    Service().GetArchive(curChannel(), playerAccount->guid, playerAccount->token, read,
                         {this, [=, this](const AccountFail& fail) { OnDownloadFail(fail, callback); }});
}

void AccountManager::OnDownloadFail(const AccountFail& fail, const Completion<std::string>& callback) {
    NoteSynchronised();
    // The login must be ended before the callback runs: OnOtherAccountsArchive sees isLoging
    // cleared and stops, where it would otherwise report success. After any other error the login
    // still succeeds, just without an archive.
    if (fail.code == kUnauthorized && isLoging) FinishLogin(false);
    callback("");
    if (fail.code != kUnauthorized) return;
    // The service tells these two cases apart only by the message, which must match exactly. Other
    // 401 messages get no further handling here.
    if (fail.msg == "token is replaced") {
        BlackFlyTipSpawner::Say("异地登陆");
        QuiteAccount();
    } else if (fail.msg == "player is ban") {
        ShowBan();
    }
}

void AccountManager::ShowBan() const {
    const Completion<> copyId = [] {
        BlackFlyTipSpawner::Say("playerInfo001");
        Clipboard::SetText(Player::player->data->UID);
    };
    const Completion<> quit = [] { FrameLoop::RequestQuit(); };
    UIController::Instance().PopupWin(
        CommonSelectPopArgs{Tr("SpecialMode0045"), copyId, quit, CommonSelectPop::kBothButtons});
    BlackFlyTipSpawner::SpawnBlackTip({}, Tr("100753", playerAccount->guid));
}

// The store builds the new save aside and swaps it in, so there is nothing to back up.
bool AccountManager::WriteData(const std::string& archive) try {
    DataMgr::Instance().Json2PlayerSql(archive, true);
    return true;
} catch (const Error& error) {
    // Only Error and types derived from it become false; any other exception reaches the caller.
    GameDebug::LogError("The cloud archive is refused: {}", error.what());
    return false;
}

}  // namespace game
