/*
 * Fills the platform folder from a list of paths and md5 sums, either by copying the shipped files
 * or by downloading from the server. Each public call starts a coroutine and hands back a process,
 * which the coroutine marks complete as its last step. An update reads the list, deletes what
 * differs, fetches what is missing one file after another and then records the server's version.
 * That version must be in HConstant by then.
 */
#include "game/resources/update/HFunctions.h"

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "game/core/GameDebug.h"
#include "game/core/time/TimerMgr.h"
#include "game/resources/HConstant.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/HttpDownloadItem.h"

namespace game {
namespace {

struct ListedFile {
    std::string path;
    std::string md5;
};

/// Reads lines of "path|md5", leaving out those whose path leads out of the folder.
List<ListedFile> ParseList(std::string_view text) {
    // A line "ui/a.ab|0f3c" gives the path "ui/a.ab" and the md5 "0f3c"; without the bar the md5
    // is empty.
    List<ListedFile> files;
    for (const std::string& line : Split(text, '\n')) {
        const List<std::string> fields = Split(line, '|');
        const std::string path = Trim(fields.First());
        // The paths are later joined to the data folder for removing, copying and downloading, so
        // one that climbs out would touch files elsewhere.
        if (Paths::StaysInside(path)) {
            files.Add({path, fields.HasIndex(1) ? Trim(fields[1]) : ""});
        } else if (!path.empty()) {
            Log::Warning("refused the path \"{}\" of a file list", path);
        }
    }
    return files;
}

std::string UpdateAddress(std::string_view path) {
    return fmt::format("{}{}/{}", HConstant::LOCALE_ASSETS_BUNDLE_URL(), HUtils::GetPlatform(), path);
}

/// Deletes the listed files that differ, and returns all that are then missing.
List<std::string> RemoveOutdated(const List<ListedFile>& files) {
    List<std::string> missing;
    for (const ListedFile& listed : files) {
        const std::string file = HUtils::DataPathWithPlatform() + listed.path;
        if (Files::Exists(file) && HUtils::md5file(file) == listed.md5) continue;
        // A differing file is gone before its download starts, so if the update breaks off, the
        // next run finds it missing and asks for it again.
        Files::Remove(file);
        missing.Add(listed.path);
    }
    return missing;
}

void Unpack(const std::string& path) {
    Files::Copy(HUtils::AppContentPath() + path, HUtils::DataPathWithPlatform() + path);
}

// Both parameters are taken by value, because the coroutine can outlive the call that started it.
Routine FetchServerVersion(std::string url, Ref<AsyncLoadProcess> process) {
    const Ref<HttpRequest> request = New<HttpRequest>(std::move(url))->Send();
    co_await request;
    if (!request->Succeeded()) co_return GameDebug::LogError("下载异常：{}", request->ErrorText());
    HConstant::SERVIER_GAME_VERSION = request->Body();
    process->SetComplete();
}

}  // namespace

Ref<AsyncLoadProcess> HFunctions::CheckExtractResource() {
    const Ref<AsyncLoadProcess> process = New<AsyncLoadProcess>();
    StartRoutine(Extract(process));
    return process;
}

Routine HFunctions::Extract(Ref<AsyncLoadProcess> process) {
    const std::string folder = HUtils::DataPathWithPlatform();
    Files::RemoveFolder(folder);
    Unpack(HConstant::VERSION_TXT);
    Unpack(HConstant::FIRST_PACKAGE_FILE_LIST);
    for (const ListedFile& file : ParseList(Files::ReadText(folder + HConstant::FIRST_PACKAGE_FILE_LIST))) {
        Unpack(file.path);
        // Copies one file a frame, so that a long list doesn't hold up the game in one go.
        co_await EndOfFrame();
    }
    process->SetComplete();
}

Ref<AsyncLoadProcess> HFunctions::UpdateResource() {
    const Ref<AsyncLoadProcess> process = New<AsyncLoadProcess>();
    StartRoutine(Update(process));
    return process;
}

Routine HFunctions::Update(Ref<AsyncLoadProcess> process) {
    isUpdateComplete = false;
    const std::string cacheBreaker = "?v=" + TimerMgr::GetNow().Format("yyyymmddhhmmss");
    const Ref<HttpRequest> list = New<HttpRequest>(UpdateAddress(HConstant::UPDATE_RESOURCE_FILE_LIST) + cacheBreaker);
    co_await list->Send();
    if (!list->Succeeded()) co_return OnUpdateFaild(list->ErrorText());

    Files::Write(HUtils::DataPathWithPlatform() + HConstant::UPDATE_RESOURCE_FILE_LIST, list->Body());
    co_await DownloadAll(RemoveOutdated(ParseList(list->Body())), process);
}

Routine HFunctions::DownloadAll(List<std::string> paths, Ref<AsyncLoadProcess> process) {
    if (!paths.IsEmpty()) OnUpdateStart();
    for (int done = 0; done < paths.Count(); ++done) {
        const std::string file = HUtils::DataPathWithPlatform() + paths[done];
        // The item names its file after the last part of the address, so it gets only the folder:
        // "ui/a.ab" is saved as "a.ab" in "ui".
        const auto item = New<HttpDownloadItem>(UpdateAddress(paths[done]), file.substr(0, file.rfind('/')));
        item->onDownloadFaild += {this, [this](const std::string& failure) { OnUpdateFaild(failure); }};
        item->StartDownload();
        while (item->IsRunning()) {
            if (const float share = item->GetProcess(); share > 0 && share < 1) {
                // Files count alike whatever their size: half of the third of four gives (0.5 + 2)
                // / 4 = 0.625.
                TotalProgress = (share + static_cast<float>(done)) / static_cast<float>(paths.Count());
                OnUpdating(TotalProgress);
            }
            co_await NextFrame();
        }
        if (!item->IsDownloadComplete) co_return;
    }
    co_await EndOfFrame();
    FinishUpdate(process);
}

void HFunctions::FinishUpdate(const Ref<AsyncLoadProcess>& process) {
    OnUpdateComplete();
    isUpdateComplete = true;
    // Without a server version the local one is left as it was, yet the step still completes.
    if (HConstant::SERVIER_GAME_VERSION.empty()) {
        GameDebug::LogError("版本错误！！！请检查！！！");
    } else {
        HUtils::SetLocalGameVersion(HConstant::SERVIER_GAME_VERSION);
    }
    process->SetComplete();
}

Ref<AsyncLoadProcess> MyWWWDownloader::StartDownLoad(std::string url) {
    const Ref<AsyncLoadProcess> process = New<AsyncLoadProcess>();
    StartRoutine(FetchServerVersion(std::move(url), process));
    return process;
}

}  // namespace game
