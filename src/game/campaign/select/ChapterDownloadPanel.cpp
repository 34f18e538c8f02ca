/*
 * Drives the chapter's download panel from the shared download queue. A click queues the missing
 * packages, and the queue's listener then redraws the panel on progress, completion and failure.
 * `Refresh` reads everything anew except `requested`, which is fixed at the click.
 */
#include "game/campaign/select/ChapterDownloadPanel.h"

namespace game {

REGISTER_CLASS(ChapterDownloadPanel);

using Queue = ChapterHotLandDownloadQueue;

void ChapterDownloadPanel::OnCreate() {
    downLoadBtn->AddListener({this, &ChapterDownloadPanel::OnClickDownLoadBtn});
    listener = New<Queue::Listener>();
    listener->onSingleDownloading = {this, [this](const std::string&, int64_t, int64_t, float) { Refresh(); }};
    listener->onSingleDownloadComplete = {this, [this](const std::string&) { OnPackageDone(); }};
    listener->onSingleDownloadError = {this, [this](const std::string&, const std::string&) { OnPackageFailed(); }};
    Queue::Instance().RegisterListener(listener);
}

void ChapterDownloadPanel::Refresh() {
    entity->SetActive(IsCurrentChapterNeedDownload());
    const Queue& queue = Queue::Instance();
    const bool underWay = queue.Contains(Queue::GetChapterPath(CurrentChapter()->index));
    SetShown(downloadingObj, underWay);
    SetShown(downLoadBtn, !underWay);
    fillImage->SetFillAmount(queue.CurrentProgress());
    sizeText->SetText(fmt::format("{:.2f} / {:.2f} MB", queue.CurrentDownloadedMB(), queue.CurrentTotalMB()));
    const int total = std::max(requested, 1);
    // Requested packages that are no longer missing count as done, and the one under way is added.
    // With 5 requested and 3 missing, done is 2 and the text reads "(3/5)"; before any request it
    // reads "(1/1)".
    const int done = std::max(requested - MissingChapterPaths().Count(), 0);
    countText->SetText(Format("({0}/{1})", std::min(done + 1, total), total));
}

void ChapterDownloadPanel::OnClickDownLoadBtn() {
    if (Queue::Instance().IsDownloading()) return ShowFlyTip(Tr("download21"));
    // The chapter's own packages only: the landings' come with their window.
    const List<std::string> missing = MissingChapterPaths();
    // Counted before the queue starts, as the number of missing packages shrinks while they
    // arrive.
    requested = missing.Count();
    for (const std::string& path : missing) Queue::Instance().EnqueueSinglePath(path, true);
    Refresh();
}

void ChapterDownloadPanel::OnPackageDone() {
    Refresh();
    // Reported only when nothing is missing any more and the chapter is unlocked, not after each
    // package.
    if (!IsCurrentChapterNeedDownload() && CurrentChapter()->IsUnLock()) onComplete();
}

void ChapterDownloadPanel::OnPackageFailed() {
    // The button is back, for when the player has made room.
    Refresh();
    ShowFlyTip(Tr("download_disk_full"));
}

}  // namespace game
