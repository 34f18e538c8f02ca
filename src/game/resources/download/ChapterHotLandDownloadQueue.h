#pragma once

#include "game/core/Singleton.h"
#include "game/resources/download/DownloadBase.h"

namespace game {

struct HotLandModeDownloadState {
    bool isDownloaded = false;
    bool needDownload = false;
    bool isInQueue = false;
    bool isDownloading = false;
    bool isPendingInQueue = false;
};

/// Brings the packages that a chapter needs, one at a time: the beach-landing mode, then the chapters from 2 on. A
/// package is a category of the manifest, and its path is that category's name.
class ChapterHotLandDownloadQueue : public Singleton<ChapterHotLandDownloadQueue> {
public:
    static constexpr char HotLandModePath[] = "hotlandmode";

    /// A screen makes one with `New`, sets the callbacks it wants and keeps it; the queue only observes it.
    struct Listener : Object {
        Callback<std::string, Ref<DownloadBase>> onStartSingleDownload;
        /// The path, the bytes received and expected, and their ratio.
        Callback<std::string, int64_t, int64_t, float> onSingleDownloading;
        Callback<std::string> onSingleDownloadComplete;
        /// The chapter of the last request; once for each request.
        Callback<int> onAllRequiredDownloadComplete;
        Callback<int, List<std::string>> onAppendToQueue;
        /// The path, and what went wrong: the disk is full. The package has left the queue, with those behind it;
        /// a new request queues them again.
        Callback<std::string, std::string> onSingleDownloadError;
    };

    /// Whether a request needs the chapter itself, beside those before it.
    bool includeCurrentChapter = true;

    // The last request, for screens to read
    int LastRequestChapterIndex = 1;
    bool IsAllRequiredDownloaded = false;
    /// The packages that were missing then, and how many of them have arrived.
    int RequiredPackageCount = 0;
    int CompletedPackageCount = 0;
    int RemainingPackageCount() const { return std::max(RequiredPackageCount - CompletedPackageCount, 0); }
    float PackageProgress() const;

    // The running package, for screens to read
    std::string CurrentDownloadingPath;
    Ref<DownloadBase> CurrentDownloader;
    int64_t CurrentTotalLength = 0;
    int64_t CurrentDownloadedLength = 0;
    float CurrentProgress() const { return ShareOf(CurrentDownloadedLength, CurrentTotalLength); }
    float CurrentTotalMB() const { return Megabytes(CurrentTotalLength); }
    float CurrentDownloadedMB() const { return Megabytes(CurrentDownloadedLength); }
    bool IsDownloading() const { return static_cast<bool>(CurrentDownloader); }
    bool IsQueueIdle() const { return !IsDownloading() && pendingQueue.IsEmpty(); }

    void RegisterListener(const Ref<Listener>& listener);
    void UnregisterListener(const Ref<Listener>& listener) { listeners.Remove(listener); }

    void StartDownload(int chapterIndex);
    void StartDownload(int chapterIndex, bool includeCurrent);
    void RegisterAndStart(int chapterIndex, const Ref<Listener>& listener, bool includeCurrent = true);
    /// False when the package is there or on its way.
    bool EnqueueSinglePath(const std::string& path, bool autoStart);
    bool StartHotLandModeDownload();

    bool NeedDownload(int chapterIndex) const { return !GetMissingPaths(chapterIndex).IsEmpty(); }
    List<std::string> GetMissingPaths(int chapterIndex) const;
    List<std::string> BuildRequiredPaths(int chapterIndex) const;
    static std::string GetChapterPath(int chapterIndex) { return Format("chapter{0}", chapterIndex); }
    static bool IsPathDownloaded(const std::string& path);
    /// Whether the package waits or runs.
    bool Contains(std::string_view path) const;

    bool IsHotLandModeDownloaded() const { return IsPathDownloaded(HotLandModePath); }
    bool NeedDownloadHotLandMode() const { return !IsHotLandModeDownloaded(); }
    bool IsHotLandModeInQueue() const { return Contains(HotLandModePath); }
    bool IsHotLandModeDownloading() const { return EqualsIgnoringCase(CurrentDownloadingPath, HotLandModePath); }
    bool IsHotLandModePendingInQueue() const { return IsHotLandModeInQueue() && !IsHotLandModeDownloading(); }
    HotLandModeDownloadState GetHotLandModeState() const;

private:
    void TryStartNext();
    void StartSingleDownload(const std::string& path);
    void SetFigures(int64_t received);
    void OnSingleDownloadingInternal(int64_t received, float share);
    void OnSingleDownloadCompleteInternal();
    void OnSingleDownloadErrorInternal(const Ref<DownloadBase>& download, const std::string& error);
    void RefreshCounts();
    void TryNotifyAllRequiredDownloadComplete();
    template <class Member, class... Values>
    void Notify(Member member, Values... values);

    List<std::string> pendingQueue;
    /// What the last request lacked when it was made.
    List<std::string> lastMissingPaths;
    List<Weak<Listener>> listeners;
    bool isRequestAnnounced = false;
};

}  // namespace game
