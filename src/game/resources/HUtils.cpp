/*
 * Builds the paths of downloaded content and answers questions about versions. Every path grows
 * from one folder: the platform's folder extends the general one, and the unpacked version file is
 * read from there. Two versions are kept apart: one stored through `LocalFileMgr`, the other being
 * the text of that file. Only the latter is compared with the server's version, which another part
 * must have fetched beforehand.
 */
#include "game/resources/HUtils.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/resources/HConstant.h"

namespace game {

std::string HConstant::LOCALE_ASSETS_BUNDLE_URL_NET() { return Settings::GetString("server.contentAddress"); }

std::string HConstant::LOCALE_ASSETS_BUNDLE_URL() { return Settings::GetString("server.updateAddress"); }

namespace HUtils {

std::string DataPathWithOutPlatform() { return Paths::Data(HConstant::GAME_NAME) + "/"; }

std::string DataPathWithPlatform() { return DataPathWithOutPlatform() + GetPlatform() + "/"; }

std::string AppContentPath() { return Paths::Install() + "/"; }

bool isNetworking() { return !HttpRequest::IsOffline(); }

bool IsExit(const std::string& file) { return Files::Exists(file); }

std::string md5file(const std::string& file) {
    try {
        return Hex::Lower(Crypto::DigestFile(Crypto::Hash::Md5, file));
    } catch (const Error& error) {
        throw Error(std::string("md5file() fail, error:") + error.what());
    }
}

void SetLocalGameVersion(std::string_view version) { LocalFileMgr::SetString(HConstant::Game_Version, version); }

std::optional<std::string> GetLocalGameVersion() {
    if (!LocalFileMgr::ContainKey(HConstant::Game_Version)) return std::nullopt;
    return LocalFileMgr::GetString(HConstant::Game_Version);
}

std::optional<std::string> GetCurrentGameVersion() {
    const std::string file = DataPathWithPlatform() + HConstant::VERSION_TXT;
    return Files::Exists(file) ? std::optional(Files::ReadText(file)) : std::nullopt;
}

// An absent file gives an empty optional, which differs from any string and so counts as changed.
bool isVersionChanged() { return GetCurrentGameVersion() != HConstant::SERVIER_GAME_VERSION; }

bool IsVersionChangeBig(std::string_view serverVersion, std::string_view localVersion) {
    const List<std::string> server = Split(serverVersion, '.');
    const List<std::string> local = Split(localVersion, '.');
    // The numbers are compared as text: "1.3.2" against "1.3.9" gives false, against "1.4.0" true.
    // Both versions need at least two parts.
    return server[0] != local[0] || server[1] != local[1];
}

}  // namespace HUtils
}  // namespace game
