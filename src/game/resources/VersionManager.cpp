/*
 * Settles at start-up which content version this installation has and whether the server offers a
 * newer one. `InitCor` first lets `CheckLocalVersion` reconcile the stored version with the
 * packaged one, then fetches the server's version, and asks for the update notice only when
 * `IsNeedGameVersionUpdate` finds the server ahead. A failed request leaves its text empty and
 * does not stop the routine, so the process still completes. The comparison works on numbers that
 * `NumbersOf` parses, after `Bare` has taken off the "v".
 */
#include "game/resources/VersionManager.h"

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "game/app/GM.h"
#include "game/core/GameDebug.h"
#include "game/core/tasks/CoroutineMgr.h"
#include "game/resources/HConstant.h"

namespace game {
namespace {

// The two requests run one after the other, so if both use up their time, start-up waits about 3 +
// 2 = 5 seconds.
constexpr float kVersionTimeoutSeconds = 3;
constexpr float kNoticeTimeoutSeconds = 2;
constexpr char kVersionFolder[] = "Version/PC/";

std::string Bare(std::string_view version) { return Replace(version, "v", ""); }

/// Empty for a text that is no version.
List<int> NumbersOf(std::string_view version) {
    List<int> numbers;
    for (const std::string& part : Split(version, '.')) {
        const std::optional<int> number = TryParseInt(part);
        // One bad part voids the whole text: "1.2.10" gives 1, 2, 10, but "1.x.3" gives an empty
        // list, not 1 and 3.
        if (!number) return {};
        numbers.Add(*number);
    }
    return numbers;
}

bool IsVersion(std::string_view text) { return !NumbersOf(Bare(text)).IsEmpty(); }

Ref<HttpRequest> Fetch(std::string url, float timeoutSeconds) {
    const Ref<HttpRequest> request = New<HttpRequest>(std::move(url));
    request->timeoutSeconds = timeoutSeconds;
    return request->Send();
}

/// Empty when the request failed.
std::string TextOf(const HttpRequest& request, std::string_view what) {
    if (request.Succeeded()) return request.Body();
    GameDebug::Log("Release模式：获取{}失败,error = {}", what, request.ErrorText());
    return "";
}

}  // namespace

std::string VersionConfig::GetConfigSavePath() { return Paths::Data("Version/") + assetName; }

std::string VersionConfig::ReadStoredVersion() {
    try {
        return Files::Exists(GetConfigSavePath()) ? Files::ReadText(GetConfigSavePath()) : "";
    } catch (const Error& error) {
        Log::Warning("读取版本文件异常：{}", error.what());
        return "";
    }
}

std::string URLConfig::GetVersionServerURL() {
    return HConstant::LOCALE_ASSETS_BUNDLE_URL_NET() + kVersionFolder + VersionConfig::assetName;
}

std::string URLConfig::GetUpdateNoticeURL(std::string_view version) {
    // The version comes as the server sent it, so surrounding white space must go before it
    // becomes a file name. The "v" stays: "v1.4.0" followed by a line break asks for
    // "v1.4.0.json".
    return HConstant::LOCALE_ASSETS_BUNDLE_URL_NET() + kVersionFolder + Trim(version) + ".json";
}

void VersionManager::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    GM::GetMgr<CoroutineMgr>()->CreatCoroutine(InitCor(process), CoroutinePriority::Queue);
}

Routine VersionManager::InitCor(Ref<AsyncLoadProcess> process) {
    Guard("the check of the stored content version", [&] { CheckLocalVersion(); });

    const Ref<HttpRequest> version = Fetch(URLConfig::GetVersionServerURL(), kVersionTimeoutSeconds);
    co_await version;
    // Must be set before the check below, which compares it with `localVersion`; empty text counts
    // as no version, and so as no update.
    serverVersion = TextOf(*version, "服务器版本号");

    if (IsNeedGameVersionUpdate()) {
        const Ref<HttpRequest> notice = Fetch(URLConfig::GetUpdateNoticeURL(serverVersion), kNoticeTimeoutSeconds);
        co_await notice;
        updateNotice = TextOf(*notice, "服务器版本更新公告");
    }
    process->SetComplete();
}

void VersionManager::CheckLocalVersion() {
    const std::string stored = VersionConfig::ReadStoredVersion();
    // The stored text is tested first because `IsVersionLessThan` throws on a text that is no
    // version. `PackVersion` is passed without `Bare`, so it has to be plain numbers with dots.
    isOverride = IsVersion(stored) && IsVersionLessThan(Bare(stored), HConstant::PackVersion);
    // A stored version equal to the packaged one, or newer, wins and the file stays as it is.
    if (IsVersion(stored) && !isOverride) {
        localVersion = stored;
        return;
    }

    // Reached with no usable stored version, or with an older one. With "v1.2.9" stored and 1.3.0
    // packaged, `beforeVersion` becomes "1.2.9" and `localVersion` "1.3.0"; with nothing usable
    // stored, `isOverride` stays false.
    localVersion = HConstant::PackVersion;
    if (isOverride) {
        beforeVersion = Bare(stored);
        GameDebug::Log("覆盖安装 TRUE：从{}--->>>{}", beforeVersion, localVersion);
    }
    // Once this is written, the next start finds the packaged version stored, so `isOverride` is
    // true only in the first run after such an installation.
    Files::Write(VersionConfig::GetConfigSavePath(), localVersion);
}

bool VersionManager::IsNeedGameVersionUpdate() const {
    return IsVersion(localVersion) && IsVersion(serverVersion) &&
           IsVersionLessThan(Bare(localVersion), Bare(serverVersion));
}

bool VersionManager::IsVersionLessThan(std::string_view version, std::string_view targetVersion) {
    const List<int> numbers = NumbersOf(version);
    const List<int> target = NumbersOf(targetVersion);
    if (numbers.IsEmpty() || target.IsEmpty()) throw Error("Invalid version string.");
    // Comparing numbers puts 1.9.0 before 1.10.0, since 9 < 10, where comparing text would reverse
    // them. Equal versions give false.
    return std::ranges::lexicographical_compare(numbers, target);
}

}  // namespace game
