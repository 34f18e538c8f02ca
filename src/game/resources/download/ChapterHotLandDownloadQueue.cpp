/*
 * Works through a queue of packages, running one download at a time and telling weakly held
 * listeners about each stage. A request through `StartDownload` records what is missing in
 * `lastMissingPaths`, queues what is not yet waiting or running, and calls `TryStartNext`. The
 * downloader's callbacks then drive the rest: completion frees the slot and starts the next
 * package, while an error empties the queue. Progress of the request is counted over
 * `lastMissingPaths`, apart from `pendingQueue`, which may also hold packages from other calls.
 */
#include "game/resources/download/ChapterHotLandDownloadQueue.h"

#include "game/resources/download/DownloadMgr.h"

namespace game {

// Walks a snapshot, so a callback may register or unregister listeners. Each is tested again just
// before its call, since an earlier callback may have released it. The values are taken by copy
// and stay the same even if a callback changes the queue's fields.
template <class Member, class... Values>
void ChapterHotLandDownloadQueue::Notify(Member member, Values... values) {
    listeners.RemoveIf([](const Weak<Listener>& listener) { return !listener; });
    for (const Weak<Listener>& listener : listeners.Snapshot()) {
        if (listener) Guard("a listener of the chapter downloads", [&] { ((*listener).*member)(values...); });
    }
}

float ChapterHotLandDownloadQueue::PackageProgress() const {
    // A request that lacked nothing counts as complete, which also avoids a division by zero.
    return RequiredPackageCount < 1 ? 1 : ShareOf(CompletedPackageCount, RequiredPackageCount);
}

void ChapterHotLandDownloadQueue::RegisterListener(const Ref<Listener>& listener) {
    if (listener && !listeners.Contains(listener)) listeners.Add(listener);
}

List<std::string> ChapterHotLandDownloadQueue::BuildRequiredPaths(int chapterIndex) const {
    List<std::string> paths{HotLandModePath};
    // For chapter 4 this gives the mode's package and chapters 2, 3 and 4, or only 2 and 3 without
    // the current one. For chapter 1 the loop does not run and the mode's package stands alone.
    const int last = includeCurrentChapter ? chapterIndex : chapterIndex - 1;
    for (int chapter = 2; chapter <= last; ++chapter) paths.Add(GetChapterPath(chapter));
    return paths;
}

List<std::string> ChapterHotLandDownloadQueue::GetMissingPaths(int chapterIndex) const {
    return BuildRequiredPaths(chapterIndex).Where(std::not_fn(IsPathDownloaded));
}

bool ChapterHotLandDownloadQueue::IsPathDownloaded(const std::string& path) {
    // An empty path counts as present, so `EnqueueSinglePath` refuses it.
    return path.empty() || DownloadMgr::IsAllDownloaded(path);
}

bool ChapterHotLandDownloadQueue::Contains(std::string_view path) const {
    const auto isPath = [&](const std::string& each) { return EqualsIgnoringCase(each, path); };
    // `CurrentDownloadingPath` is empty while nothing runs, so without the first test an empty
    // path would seem to be in the queue.
    return !path.empty() && (isPath(CurrentDownloadingPath) || pendingQueue.Any(isPath));
}

HotLandModeDownloadState ChapterHotLandDownloadQueue::GetHotLandModeState() const {
    return {.isDownloaded = IsHotLandModeDownloaded(),
            .needDownload = NeedDownloadHotLandMode(),
            .isInQueue = IsHotLandModeInQueue(),
            .isDownloading = IsHotLandModeDownloading(),
            .isPendingInQueue = IsHotLandModePendingInQueue()};
}

void ChapterHotLandDownloadQueue::StartDownload(int chapterIndex) {
    LastRequestChapterIndex = std::max(chapterIndex, 1);
    isRequestAnnounced = false;
    // Includes packages that an earlier call has already queued: they count towards this request,
    // though they are not appended again.
    lastMissingPaths = GetMissingPaths(LastRequestChapterIndex);
    RequiredPackageCount = lastMissingPaths.Count();
    RefreshCounts();

    List<std::string> appended;
    for (const std::string& path : lastMissingPaths) {
        // Nothing is started yet, so listeners hear of the appended packages before the first of
        // them starts.
        if (EnqueueSinglePath(path, false)) appended.Add(path);
    }
    if (!appended.IsEmpty()) Notify(&Listener::onAppendToQueue, LastRequestChapterIndex, appended);
    TryStartNext();
    // Needed here for a request that lacks nothing: 0 of 0 packages are done, no download will
    // complete, and the announcement is made inside this call.
    TryNotifyAllRequiredDownloadComplete();
}

void ChapterHotLandDownloadQueue::StartDownload(int chapterIndex, bool includeCurrent) {
    includeCurrentChapter = includeCurrent;
    StartDownload(chapterIndex);
}

void ChapterHotLandDownloadQueue::RegisterAndStart(int chapterIndex, const Ref<Listener>& listener,
                                                   bool includeCurrent) {
    RegisterListener(listener);
    StartDownload(chapterIndex, includeCurrent);
}

bool ChapterHotLandDownloadQueue::EnqueueSinglePath(const std::string& path, bool autoStart) {
    if (IsPathDownloaded(path) || Contains(path)) return false;
    pendingQueue.Add(path);
    if (autoStart) TryStartNext();
    return true;
}

bool ChapterHotLandDownloadQueue::StartHotLandModeDownload() {
    // Starts the package at once if the queue is idle, so here `onStartSingleDownload` comes
    // before `onAppendToQueue`. The counts of the last request are left alone.
    if (!EnqueueSinglePath(HotLandModePath, true)) return false;
    Notify(&Listener::onAppendToQueue, LastRequestChapterIndex, List<std::string>{HotLandModePath});
    return true;
}

void ChapterHotLandDownloadQueue::TryStartNext() {
    while (!IsDownloading() && !pendingQueue.IsEmpty()) {
        const std::string path = pendingQueue.TakeAt(0);
        RefreshCounts();
        // A package may have arrived while it waited; it is then dropped and the loop takes the
        // next. Otherwise the start sets `CurrentDownloader`, which ends the loop.
        if (!IsPathDownloaded(path)) StartSingleDownload(path);
    }
}

void ChapterHotLandDownloadQueue::StartSingleDownload(const std::string& path) {
    CurrentDownloadingPath = path;
    // Set before listeners are told, so a request made from their callback only queues its
    // packages and does not start a second download.
    CurrentDownloader = DownloadMgr::Download(path);
    SetFigures(CurrentDownloader->NowLength);
    Notify(&Listener::onStartSingleDownload, path, CurrentDownloader);
    CurrentDownloader->AddDownloadingCallBack({this, &ChapterHotLandDownloadQueue::OnSingleDownloadingInternal});
    CurrentDownloader->AddDownloadCompleteCallBack(
        {this, &ChapterHotLandDownloadQueue::OnSingleDownloadCompleteInternal});
    CurrentDownloader->AddDownloadErrorCallBack({this, &ChapterHotLandDownloadQueue::OnSingleDownloadErrorInternal});
}

void ChapterHotLandDownloadQueue::SetFigures(int64_t received) {
    CurrentDownloadedLength = received;
    // The total is never less than what has arrived: with a `TotalLength` of 0 and 500 bytes
    // received it becomes 500, so the ratio does not exceed 1.
    CurrentTotalLength = std::max(CurrentDownloader->TotalLength, received);
}

void ChapterHotLandDownloadQueue::OnSingleDownloadingInternal(int64_t received, float share) {
    SetFigures(received);
    Notify(&Listener::onSingleDownloading, CurrentDownloadingPath, CurrentDownloadedLength, CurrentTotalLength,
           CurrentProgress());
}

void ChapterHotLandDownloadQueue::OnSingleDownloadCompleteInternal() {
    CurrentDownloadedLength = CurrentTotalLength;
    // The slot is freed before the notice, so a listener sees the package as finished and may
    // start another. The path is moved to a local because the notice still needs it.
    CurrentDownloader = nullptr;
    const std::string path = std::exchange(CurrentDownloadingPath, {});
    RefreshCounts();
    Notify(&Listener::onSingleDownloadComplete, path);

    // A listener may already have started the next package.
    if (!IsDownloading()) CurrentDownloadedLength = CurrentTotalLength = 0;
    TryStartNext();
    TryNotifyAllRequiredDownloadComplete();
}

void ChapterHotLandDownloadQueue::OnSingleDownloadErrorInternal(const Ref<DownloadBase>&, const std::string& error) {
    CurrentDownloader = nullptr;
    CurrentDownloadedLength = CurrentTotalLength = 0;
    // Path, figures and queue are all reset before the notice, so a listener can make a new
    // request from its callback.
    const std::string path = std::exchange(CurrentDownloadingPath, {});
    // Those behind it would meet the same full disk.
    pendingQueue.Clear();
    RefreshCounts();
    Notify(&Listener::onSingleDownloadError, path, error);
}

void ChapterHotLandDownloadQueue::RefreshCounts() {
    // Asks about each path anew rather than adding one per completion, so a package that came by
    // another way counts too. `RequiredPackageCount` is the length of this same list, so equality
    // means that nothing is missing.
    CompletedPackageCount = lastMissingPaths.CountIf(IsPathDownloaded);
    IsAllRequiredDownloaded = CompletedPackageCount == RequiredPackageCount;
}

void ChapterHotLandDownloadQueue::TryNotifyAllRequiredDownloadComplete() {
    RefreshCounts();
    // The flag is set only once everything has arrived, and before the notice, so later
    // completions do not announce the same request again. `StartDownload` clears it.
    if (!IsAllRequiredDownloaded || std::exchange(isRequestAnnounced, true)) return;
    Notify(&Listener::onAllRequiredDownloadComplete, LastRequestChapterIndex);
}

}  // namespace game
