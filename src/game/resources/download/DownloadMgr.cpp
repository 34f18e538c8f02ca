/*
 * Decides which listed files are whole on disk and schedules the downloads of those that are not.
 * A request that finds its download already registered, by category, file or weapon name, gets
 * that one; otherwise a new download is made and queued through AddList. OnGameUpdate moves
 * waiting downloads into the running list as places come free, and completion, stop and error lead
 * back to OnOneDownloadComplete, which forgets the download. Init has to read the manifest before
 * lookups can find anything.
 */
#include "game/resources/download/DownloadMgr.h"

#include "engine/io/Files.h"
#include "game/app/GM.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/util/GameUtil.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/resources/HConstant.h"
#include "game/resources/HUtils.h"
#include "game/resources/VersionManager.h"
#include "game/resources/download/DownloadFileHandler.h"

namespace game {
namespace {

constexpr const char* kCheckedCategories[] = {"pvp",    "gve",    "general",     "animatorprefab",
                                              "weapon", "gamble", "hotlandmode", "chapterchristmas"};
/// Of the chapters before this one, an update checks only the cut-scenes and the layouts.
constexpr int kFirstWhollyCheckedChapter = 6;

Ref<DownloadMgr> Manager() { return GM::GetMgr<DownloadMgr>(); }

/// The entries of a weapon's cut-scene and model.
List<DownloadParam> EntriesOf(const WeaponInfo& weapon) {
    List<DownloadParam> entries;
    // The cut-scene comes before the model, and a weapon without one has a single entry, which
    // RequireWeapon counts on.
    if (weapon.showTimeLine) entries.Add({"animatorprefab", "animatorprefab", Format("{0}_timeline", weapon.weaponID)});
    entries.Add({"weapon", "weapon", ToLower(weapon.name)});
    return entries;
}

}  // namespace

void DownloadMgr::RemoveTempFile() {
    const std::string folder = HUtils::DataPathWithPlatform();
    for (const std::string& name : Files::NamesBelow(folder)) {
        // Only files exactly one folder down are taken: "weapon/a.temp" goes, while "a.temp" and
        // "weapon/x/a.temp" stay.
        const bool isInSubfolder = std::ranges::count(name, '/') == 1;
        if (!isInSubfolder || !name.ends_with(DownloadFileHandler::tempFilePostifix)) continue;
        Guard("the removal of a half-downloaded file", [&] { Files::Remove(folder + name); });
    }
}

void DownloadMgr::Init(const Ref<AsyncProcess>& process) {
    process->Reset();
    StartRoutine(InitDownloadResInfoDic(process));
}

Routine DownloadMgr::InitDownloadResInfoDic(Ref<AsyncProcess> process) {
    co_await NextFrame();
    // Without a manifest, what is built in can still be played.
    process->SetCompelete();
    // Must come before the update check, which walks the manifest's categories. A missing or
    // damaged file throws here, after the process has already been marked as complete.
    DownloadInfoDic = ContentManifest::Read(ContentManifest::ShippedFile());
    CheckAllAssetUpdate();
}

void DownloadMgr::CheckAllAssetUpdate() {
    // The stored version may carry a "v", so "v1.2" is compared as "1.2". With no stored version
    // there is nothing to compare with, and no digests are computed.
    const std::string lastVersion = Trim(Replace(VersionConfig::ReadStoredVersion(), "v", ""));
    if (lastVersion.empty() || lastVersion == HConstant::PackVersion) return;
    GameDebug::Log("覆盖安装检测：旧版本={}，新版本={}，强制校验资源MD5", lastVersion, HConstant::PackVersion);

    for (const char* category : kCheckedCategories) CheckAssetUpdate(category);
    for (int chapter = 2; chapter <= ConstKey::maxChapter; ++chapter) {
        const std::string category = Format("chapter{0}", chapter);
        if (chapter >= kFirstWhollyCheckedChapter) {
            CheckAssetUpdate(category);
        } else {
            CheckAssetUpdate(category, "animatorprefab");
            CheckAssetUpdate(category, "leveldata");
        }
    }
}

// An empty sub means every group. Outdated files are just deleted here; fetching them again is
// left to a later request.
void DownloadMgr::CheckAssetUpdate(const std::string& category, std::string_view sub) {
    for (const DownloadInfo& record : DownloadInfoDic.Category(category)) {
        if (!sub.empty() && record.group != sub) continue;
        if (!record.IsOnDisk() || GameUtil::GetFileMD5(record.File()) == record.md5) continue;
        GameDebug::Log("覆盖安装删除过期资源：{}", record.File());
        Files::Remove(record.File());
    }
}

bool DownloadMgr::IsAllDownloaded(const std::string& category) {
    const Ref<DownloadMgr> manager = Manager();
    if (manager->isAllDownloadedResult.contains(category)) return true;
    // Every file is looked at, so that all the damaged ones go at once and one download brings them back.
    bool isWhole = true;
    // IsIntact stands left of the &&, because on the right it would be skipped after the first
    // damaged file.
    for (const DownloadInfo& record : manager->DownloadInfoDic.Category(category))
        isWhole = IsIntact(record) && isWhole;
    // Only a yes is remembered; a no is worked out again on the next call, when a download may
    // have brought the files.
    if (isWhole) manager->isAllDownloadedResult.insert(category);
    return isWhole;
}

bool DownloadMgr::IsIntact(const DownloadInfo& record) {
    const Ref<DownloadMgr> manager = Manager();
    const std::string file = record.File();
    const int64_t length = Files::Size(file);
    if (!Files::Exists(file)) return false;
    const auto checked = manager->intactFiles.find(file);
    if (checked != manager->intactFiles.end() && checked->second == length) return true;

    // An unknown length or digest is not compared, so an entry with neither passes once the file
    // exists.
    const bool isIntact = (record.length <= 0 || length == record.length) &&
                          (record.md5.empty() || GameUtil::GetFileMD5(file) == ToUpper(record.md5));
    if (!isIntact) {
        Log::Warning("The downloaded file {} is damaged and will be fetched again", file);
        Guard("the removal of a damaged download", [&] { Files::Remove(file); });
        return false;
    }
    manager->intactFiles[file] = length;
    return true;
}

bool DownloadMgr::IsFileUsable(const std::string& file) {
    if (!Files::Exists(file)) return false;
    const Ref<DownloadMgr> manager = Manager();
    // A file that the manifest does not list, or that is asked for while there is no manager,
    // passes on existing alone.
    const DownloadInfo* record = manager ? manager->DownloadInfoDic.FindFile(file) : nullptr;
    return !record || IsIntact(*record);
}

void DownloadMgr::NoteIntact(const DownloadInfo& record) {
    // Stores the length found on disk, which is what IsIntact compares, so the next check of this
    // file skips the digest.
    if (const Ref<DownloadMgr> manager = Manager()) manager->intactFiles[record.File()] = Files::Size(record.File());
}

bool DownloadMgr::OffersBundle(const std::string& key) {
    return Manager() && Manager()->DownloadInfoDic.Offers(HUtils::DataPathWithPlatform() + key);
}

Ref<MultipleDownloader> DownloadMgr::Download(const std::string& category, DownloadPriorty priorty) {
    return Download(category, List<std::string>(), priorty);
}

Ref<MultipleDownloader> DownloadMgr::Download(const std::string& category, const List<std::string>& others,
                                              DownloadPriorty priorty) {
    const Ref<DownloadMgr> manager = Manager();
    if (const Ref<DownloadBase> running = manager->downloadDic.GetOr(category)) return running.As<MultipleDownloader>();

    List<DownloadInfo> records = manager->DownloadInfoDic.Category(category);
    for (const std::string& other : others) records.AddAll(manager->DownloadInfoDic.Category(other));
    // Leaves only what must be fetched. IsIntact also deletes the damaged files as it goes.
    records.RemoveIf(&DownloadMgr::IsIntact);
    const Ref<MultipleDownloader> download = New<MultipleDownloader>(category, std::move(records));
    manager->downloadDic.Set(category, download);
    // Before any caller's callback, which may ask for the category again.
    download->AddDownloadCompleteCallBack({manager, &DownloadMgr::OnOneDownloadComplete});
    manager->AddList(download, priorty);
    return download;
}

Ref<DownloadBase> DownloadMgr::Download(const std::string& category, const std::string& subCategory,
                                        const std::string& assetName, DownloadPriorty priorty) {
    const DownloadInfo* record = Manager()->DownloadInfoDic.Find({category, subCategory, assetName});
    if (!record) throw Error(Format("there is no download {0}/{1}/{2}", category, subCategory, assetName));
    return Manager()->DownloadSingleFile(*record, priorty);
}

Ref<DownloadBase> DownloadMgr::DownloadSingleFile(const DownloadInfo& record, DownloadPriorty priorty) {
    // Files of different folders may share a name.
    const std::string key = record.File();
    if (const Ref<DownloadBase> running = downloadDic.GetOr(key)) return running;
    const Ref<DownloadBase> download = New<Downloader>(record);
    downloadDic.Set(key, download);
    AddList(download, priorty);
    return download;
}

List<DownloadInfo> DownloadMgr::MissingFilesOf(const WeaponInfo& weapon) const {
    List<DownloadInfo> records;
    for (const DownloadParam& entry : EntriesOf(weapon)) {
        // What the manifest does not list is built in.
        const DownloadInfo* record = DownloadInfoDic.Find(entry);
        // IsIntact deletes a damaged file, so even the question that WeaponNeedDownload asks can
        // remove one from disk.
        if (record && !IsIntact(*record)) records.Add(*record);
    }
    return records;
}

bool DownloadMgr::WeaponNeedDownload(const Ref<WeaponInfo>& weaponInfo) {
    return !Manager()->MissingFilesOf(*weaponInfo).IsEmpty();
}

Ref<DownloadBase> DownloadMgr::RequireWeapon(const Ref<WeaponInfo>& weaponInfo) {
    const Ref<DownloadMgr> manager = Manager();
    const std::string& name = weaponInfo->name;
    const List<DownloadInfo> missing = manager->MissingFilesOf(*weaponInfo);
    if (missing.IsEmpty()) return nullptr;

    Ref<DownloadBase> download = manager->downloaderDIC.GetOr(name);
    if (download) return download;
    // A cut-scene means up to two files under one download. Without it the model is the only
    // entry, so First is all there is, and DownloadSingleFile may hand back a download that
    // another request began.
    if (weaponInfo->showTimeLine) {
        download = New<MultipleDownloader>(name, missing);
        manager->AddList(download, DownloadPriorty::Queue);
    } else {
        download = manager->DownloadSingleFile(missing.First(), DownloadPriorty::Queue);
    }
    manager->downloaderDIC.Set(name, download);
    return download;
}

// Only queues: Start is left to OnGameUpdate, which gives the caller time to add callbacks. A High
// request goes to the very front, so High A followed by High B waits as B, A.
void DownloadMgr::AddList(const Ref<DownloadBase>& download, DownloadPriorty priorty) {
    waitList.Insert(priorty == DownloadPriorty::High ? 0 : waitList.Count(), download);
    download->AddDownloadStopCallBack({this, &DownloadMgr::OnOneDownloadComplete});
    download->AddDownloadErrorCallBack({this, &DownloadMgr::OnDownloadErrorCallBack});
    if (!std::exchange(IsRuningUpdate, true)) GM::OnGameUpdate += {this, &DownloadMgr::OnGameUpdate};
}

void DownloadMgr::OnGameUpdate() {
    // The batch leaves the wait list first, because a start callback may ask for more.
    List<Ref<DownloadBase>> batch;
    // Those in the batch count as running, though they are not in the list yet: with 7 running and
    // 5 waiting, 3 are taken and 2 stay.
    while (!waitList.IsEmpty() && downloadingList.Count() + batch.Count() < maxDownloadCount) {
        batch.Insert(0, waitList.TakeAt(0));
    }
    downloadingList.AddAll(batch);
    for (const Ref<DownloadBase>& download : batch) {
        download->Start();
        download->AddDownloadCompleteCallBack({this, &DownloadMgr::OnOneDownloadComplete});
    }
    // Asked after the starts, since a start callback may have queued more. AddList subscribes
    // again when the next request comes.
    if (waitList.IsEmpty()) StopScheduling();
}

void DownloadMgr::StopScheduling() {
    GM::OnGameUpdate -= {this, &DownloadMgr::OnGameUpdate};
    IsRuningUpdate = false;
}

// Searched by value, since the callback brings only the download. One download can sit under its
// file in downloadDic and under a weapon's name in downloaderDIC, and an entry left behind would
// be returned to later requests as if still running.
void DownloadMgr::OnOneDownloadComplete(const Ref<DownloadBase>& download) {
    for (auto* byKey : {&downloadDic, &downloaderDIC}) {
        for (const std::string& key : byKey->Keys()) {
            if ((*byKey)[key] == download) byKey->Remove(key);
        }
    }
    waitList.Remove(download);
    downloadingList.Remove(download);
}

void DownloadMgr::OnDownloadErrorCallBack(const Ref<DownloadBase>& download, const std::string& error) {
    GameDebug::Log("下载异常：{}", error);
    // Forgotten, so that the next request starts afresh.
    OnOneDownloadComplete(download);
}

void DownloadMgr::Dispose() {
    StopScheduling();
    // Dispose is used in place of Stop, so no stop notice goes out. The lists are emptied first,
    // and the loops walk the old contents.
    for (const Ref<DownloadBase>& download : std::exchange(waitList, {})) download->Dispose();
    for (const Ref<DownloadBase>& download : std::exchange(downloadingList, {})) download->Dispose();
    downloadDic.Clear();
    downloaderDIC.Clear();
}

}  // namespace game
