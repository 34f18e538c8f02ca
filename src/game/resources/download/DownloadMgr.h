#pragma once

#include <map>
#include <set>

#include "game/core/GameSystemManager.h"
#include "game/resources/download/Downloader.h"

namespace game {

class WeaponInfo;

/// Where a new download joins those that wait.
ENUM(DownloadPriorty, Queue, High);

/// Knows which optional content is on the device, and fetches the rest, ten downloads at a time. Asking for something
/// that is already under way gives the download that brings it.
class DownloadMgr : public GameSystemManager {
public:
    /// Whether every file of the category is there as the manifest has it. A category that the manifest lacks has
    /// nothing to download. A yes holds for the rest of the run.
    static bool IsAllDownloaded(const std::string& category);
    /// Whether the file is there with the manifest's length and digest. A file is read once in a run, and again only
    /// if its length changes; a damaged one is deleted, so that the next download of it brings it whole.
    static bool IsIntact(const DownloadInfo& record);
    /// Whether a file may be read: it is there, and intact if it is a download.
    static bool IsFileUsable(const std::string& file);
    /// Takes a file that has just been fetched and checked as intact.
    static void NoteIntact(const DownloadInfo& record);
    static Ref<MultipleDownloader> Download(const std::string& category,
                                            DownloadPriorty priorty = DownloadPriorty::Queue);
    static Ref<MultipleDownloader> Download(const std::string& category, const List<std::string>& others,
                                            DownloadPriorty priorty = DownloadPriorty::Queue);
    /// One file; throws when the manifest lacks it.
    static Ref<DownloadBase> Download(const std::string& category, const std::string& subCategory,
                                      const std::string& assetName, DownloadPriorty priorty = DownloadPriorty::Queue);

    /// False for a weapon that is built in.
    static bool WeaponNeedDownload(const Ref<WeaponInfo>& weaponInfo);
    static bool WeaponFileExit(const Ref<WeaponInfo>& weaponInfo) { return !WeaponNeedDownload(weaponInfo); }
    /// The download of the weapon's model and cut-scene; empty when they are there.
    static Ref<DownloadBase> RequireWeapon(const Ref<WeaponInfo>& weaponInfo);

    /// Whether downloading would bring this bundle, such as "scene/pvp1".
    static bool OffersBundle(const std::string& key);

    /// Deletes what the last run left half downloaded.
    void RemoveTempFile();
    /// Reads the manifest and, after an install over another version, deletes the files that have changed.
    void Init(const Ref<AsyncProcess>& process) override;
    void Dispose() override;

private:
    static constexpr int maxDownloadCount = 10;

    List<DownloadInfo> MissingFilesOf(const WeaponInfo& weapon) const;
    Routine InitDownloadResInfoDic(Ref<AsyncProcess> process);
    void CheckAllAssetUpdate();
    void CheckAssetUpdate(const std::string& category, std::string_view sub = {});
    Ref<DownloadBase> DownloadSingleFile(const DownloadInfo& record, DownloadPriorty priorty);
    void AddList(const Ref<DownloadBase>& download, DownloadPriorty priorty);
    void OnGameUpdate();
    void StopScheduling();
    void OnOneDownloadComplete(const Ref<DownloadBase>& download);
    void OnDownloadErrorCallBack(const Ref<DownloadBase>& download, const std::string& error);

    ContentManifest DownloadInfoDic;
    /// What waits or runs, by file or category.
    OrderedMap<std::string, Ref<DownloadBase>> downloadDic;
    /// The downloads of weapons, by weapon name.
    OrderedMap<std::string, Ref<DownloadBase>> downloaderDIC;
    List<Ref<DownloadBase>> waitList;
    List<Ref<DownloadBase>> downloadingList;
    std::set<std::string> isAllDownloadedResult;
    /// The files found intact in this run, with their lengths then.
    std::map<std::string, int64_t> intactFiles;
    bool IsRuningUpdate = false;
};

}  // namespace game
