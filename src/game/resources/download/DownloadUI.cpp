/*
 * Drives a panel that shows how a download goes, for either a DownloadBase or an HttpDownloadItem.
 * Setting one subscribes the panel to its callbacks, and the matching unbind takes them off when
 * another replaces it or when it completes. Both feed ShowProgress, while ShowDownloadError swaps
 * the progress text for the error text. For a DownloadBase, a routine also watches for stalls by
 * comparing the bytes held at intervals.
 */
#include "game/resources/download/DownloadUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/HttpDownloadItem.h"

namespace game {
namespace {

/// A download has stalled when it brings no more than so many bytes in so many seconds.
constexpr int64_t kStallBytes = 5 * 1024;
constexpr float kStallSeconds = 3;

std::string SizeText(int64_t bytes) { return ToText(Megabytes(bytes), "0.00"); }

}  // namespace

REGISTER_CLASS(DownloadUI);

void DownloadUI::Describe(Fields& fields) { FIELDS(now, total, errorText, noRoomText, progress, progressTextGO); }

void DownloadUI::ShowDownloadError(bool show) {
    progressTextGO->SetActive(!show);
    errorText->entity->SetActive(show);
    // Hidden whichever way the call goes, so OnError shows its text after calling this.
    noRoomText->entity->SetActive(false);
}

void DownloadUI::ShowProgress(int64_t received, int64_t expected) {
    // The numbers and the bar stand still while an error text has taken the progress text's place.
    if (!progressTextGO->IsActiveSelf()) return;
    now->SetText(SizeText(received));
    progress->SetFillAmount(ShareOf(received, expected));
}

void DownloadUI::ResetProgress() {
    now->SetText("0");
    progress->SetFillAmount(0);
}

void DownloadUI::SetDownloader(const Ref<DownloadBase>& download, const Callback<>& onComplete) {
    // Comes before the field changes, because the callbacks have to be taken off the old download.
    UnbindDownloader();
    callback.Clear();
    callback += onComplete;
    downloader = download;
    entity->SetActive(static_cast<bool>(downloader));
    if (!downloader) return;

    ResetProgress();
    ShowDownloadError(false);
    total->SetText(SizeText(downloader->TotalLength));
    downloader->AddDownloadCompleteCallBack({this, &DownloadUI::OnComplete});
    downloader->AddDownloadingCallBack({this, &DownloadUI::OnDownloading});
    downloader->AddDownloadErrorCallBack({this, &DownloadUI::OnError});
    // Not the component's own routine, which would end when a parent is hidden.
    stallCheck = engine::StartRoutine(GetDownloadSpeed());
}

void DownloadUI::UnbindDownloader() {
    // The routine reads the downloader on every pass, so it must stop before the field becomes
    // null.
    stallCheck.Stop();
    if (!downloader) return;
    downloader->RemoveDownloadCompleteCallBack({this, &DownloadUI::OnComplete});
    downloader->RemoveDownloadingCallBack({this, &DownloadUI::OnDownloading});
    downloader->RemoveDownloadErrorCallBack({this, &DownloadUI::OnError});
    downloader = nullptr;
}

Routine DownloadUI::GetDownloadSpeed() {
    while (true) {
        const int64_t before = downloader->NowLength;
        co_await RealSeconds(kStallSeconds);
        // A panel that was never shown is destroyed without being told.
        if (IsDestroyed()) co_return;
        // With 100000 bytes before and 105000 after, the gain of 5000 is within 5120 and counts as
        // a stall; a gain of 6000 brings the progress text back.
        ShowDownloadError(downloader->NowLength - before <= kStallBytes);
    }
}

void DownloadUI::OnDownloading(int64_t received, float share) {
    if (!downloader) return;
    ShowProgress(downloader->NowLength, downloader->TotalLength);
    // A report that repeats the last byte count is no sign of life and leaves the stall text up.
    if (std::exchange(lastLength, received) != received) ShowDownloadError(false);
}

void DownloadUI::OnComplete() {
    ResetProgress();
    // Unbound before the callback, which may set the next download on this panel; hiding comes
    // first for the same reason.
    UnbindDownloader();
    entity->SetActive(false);
    callback();
}

void DownloadUI::OnError() {
    // The panel stays, saying why; the window that shows it asks again when it next opens.
    UnbindDownloader();
    ShowDownloadError(true);
    errorText->entity->SetActive(false);
    noRoomText->entity->SetActive(true);
}

void DownloadUI::SetDownloadItem(const Ref<HttpDownloadItem>& downloadItem, const Callback<>& onComplete) {
    ShowDownloadError(false);
    total->SetText(SizeText(downloadItem ? downloadItem->GetLength() : 0));
    progress->SetFillAmount(0);
    entity->SetActive(true);
    if (!downloadItem) return;

    UnbindItem();
    callback += onComplete;
    item = downloadItem;
    item->onDownloadStart += {this, &DownloadUI::OnItemStart};
    item->onDownloading += {this, &DownloadUI::OnItemDownloading};
    item->onDownloadFaild += {this, &DownloadUI::SetError};
    item->onDownloadSuccess += {this, &DownloadUI::OnItemComplete};
}

// Undoes the subscriptions of SetDownloadItem one for one, so that a replaced item no longer
// drives the panel.
void DownloadUI::UnbindItem() {
    if (!item) return;
    item->onDownloadStart -= {this, &DownloadUI::OnItemStart};
    item->onDownloading -= {this, &DownloadUI::OnItemDownloading};
    item->onDownloadFaild -= {this, &DownloadUI::SetError};
    item->onDownloadSuccess -= {this, &DownloadUI::OnItemComplete};
    item = nullptr;
}

void DownloadUI::OnItemStart() { total->SetText(SizeText(item->GetLength())); }

void DownloadUI::OnItemDownloading() { ShowProgress(item->GetCurrentLength(), item->GetLength()); }

void DownloadUI::OnItemComplete() {
    ResetProgress();
    UnbindItem();
    callback();
    entity->SetActive(false);
}

}  // namespace game
