#pragma once

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

class DownloadBase;
class HttpDownloadItem;

/// The progress panel that windows embed ("UI/DownloadUI"). It shows itself while it is bound to a download.
class DownloadUI : public Component {
public:
    Weak<Label> now;
    Weak<Label> total;
    /// Shown while the download stalls.
    Weak<Label> errorText;
    /// Shown once it has ended for want of room on the disk.
    Weak<Label> noRoomText;
    Weak<Image> progress;
    Weak<Entity> progressTextGO;

    /// Replaces the download and the callback. An empty download hides the panel.
    void SetDownloader(const Ref<DownloadBase>& download, const Callback<>& onComplete = {});
    /// Replaces the item, but the callbacks of earlier items stay.
    void SetDownloadItem(const Ref<HttpDownloadItem>& downloadItem, const Callback<>& onComplete = {});
    void ShowDownloadError(bool show);

    void Describe(Fields& fields) override;

private:
    void ShowProgress(int64_t received, int64_t expected);
    void ResetProgress();

    void UnbindDownloader();
    Routine GetDownloadSpeed();
    void OnDownloading(int64_t received, float share);
    void OnComplete();
    void OnError();

    void UnbindItem();
    void OnItemStart();
    void OnItemDownloading();
    void SetError() { ShowDownloadError(true); }
    void OnItemComplete();

    Ref<DownloadBase> downloader;
    Ref<HttpDownloadItem> item;
    Chain<> callback;
    RoutineHandle stallCheck;
    int64_t lastLength = 0;
};

}  // namespace game
