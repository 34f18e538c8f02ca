/*
 * Holds the server sign-in in memory and mirrors it in local storage. `SignIn` fills both from a
 * reply; `Load` brings back only the token and its expiry and does not count as a sign-in. The
 * token and the whole reply are stored encrypted, the expiry and the user id as plain text.
 */
#include "game/app/LoginState.h"

#include "game/core/ConstKey.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/store/GameEncryption.h"
#include "game/data/store/LocalFileMgr.h"

namespace game {
namespace {

void StoreSecret(std::string_view key, std::string_view text) {
    LocalFileMgr::SetString(key, GameEncryption::AESEncryptionString(text));
}

/// Empty when it is missing or damaged.
std::string ReadSecret(std::string_view key) {
    try {
        return LocalFileMgr::ContainKey(key) ? GameEncryption::AESDecryptionString(LocalFileMgr::GetString(key)) : "";
    } catch (const Error&) {
        return "";
    }
}

// Empty for a channel without a switch, which `GetSignInType` takes as enabled and `SetSignInType`
// ignores.
std::string_view GetLoginTypeConstKey(LoginType type) {
    if (type == LoginType::apple) return ConstKey::AppleLoginSuccess;
    return type == LoginType::facebook ? ConstKey::FaceBookLoginSuccess : "";
}

}  // namespace

void LoginState::Load() {
    ServerToken = ReadSecret(ConstKey::PlayerServerToken);
    // An expiry that does not parse becomes 0, the start of 1970, so `CheckToken` turns the token
    // down.
    ServerEndTime = Util::ConvertUnixTimeToDateTime(
        TryParseInt64(LocalFileMgr::GetString(ConstKey::PlayerServerEndTime)).value_or(0));
}

void LoginState::SignIn(const Json& reply) {
    // All three are read before the first assignment; that is what keeps an incomplete reply from
    // leaving a half-changed state.
    const std::string token = reply["token"].AsString();
    const std::string userId = reply["userId"].ToText();
    const int64_t expiry = reply["expire"].AsInt64();
    ServerEndTime = Util::ConvertUnixTimeToDateTime(expiry);
    ReadBindings(reply);
    ServerToken = token;
    ServerLoginSuccess = true;
    StoreSecret(ConstKey::PlayerServerData, reply.Dump());
    StoreSecret(ConstKey::PlayerServerToken, token);
    LocalFileMgr::SetString(ConstKey::PlayerServerEndTime, std::to_string(expiry));
    LocalFileMgr::SetString(ConstKey::PlayerServerUID, userId);
}

Json LoginState::StoredReply() { return Json::TryParse(ReadSecret(ConstKey::PlayerServerData)); }

bool LoginState::CheckToken() const { return !ServerToken.empty() && DateTime::Now() < ServerEndTime; }

// The stored copies stay, and so does `ServerEndTime`, which `CheckToken` does not reach without a
// token.
void LoginState::ResetLoginAllInfo() {
    ServerLoginSuccess = false;
    ServerToken.clear();
    boundIDs.Clear();
}

void LoginState::SetBoundID(LoginType type, const std::string& id) {
    // An empty id unbinds the channel. No empty id is ever kept, so `IsBind` need only ask whether
    // the map is empty.
    boundIDs.Remove(type);
    if (!id.empty()) boundIDs.Set(type, id);
}

void LoginState::ReadBindings(const Json& bindings) {
    for (const auto& [type, member] :
         {std::pair(LoginType::google, "g"), {LoginType::apple, "a"}, {LoginType::facebook, "f"}})
        SetBoundID(type, bindings.Has(member) ? bindings[member].ToText() : "");
}

bool LoginState::GetSignInType(LoginType type) {
    const std::string_view key = GetLoginTypeConstKey(type);
    // Apple and Facebook count as disabled until a value other than 0 is stored.
    return key.empty() || LocalFileMgr::GetInt(key, 0) != 0;
}

void LoginState::SetSignInType(LoginType type, bool isEnabled) {
    if (const std::string_view key = GetLoginTypeConstKey(type); !key.empty()) LocalFileMgr::SetInt(key, isEnabled);
}

}  // namespace game
