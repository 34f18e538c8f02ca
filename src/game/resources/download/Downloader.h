#pragma once

#include "game/resources/download/ContentManifest.h"
#include "game/resources/download/DownloadBase.h"

namespace engine {
class HttpRequest;
}

namespace game {

/// Fetches one file of the manifest, going on from where it broke off.
class Downloader : public DownloadBase {
public:
    explicit Downloader(DownloadInfo record);

    void Dispose() override;

private:
    Routine DownloadCoroutine() override;

    /// Whether another download has the same file in hand, as when two categories share it.
    bool IsFileTaken() const;
    void OnDiskFull(const std::string& cause);

    static inline List<Weak<Downloader>> writers;

    DownloadInfo downloadInfo;
    Weak<HttpRequest> webRequest;
};

/// Fetches files one after another. With none, it completes all the same.
class MultipleDownloader : public DownloadBase {
public:
    MultipleDownloader(std::string category, List<DownloadInfo> records);

    const std::string& Category() const { return assetName; }
    void Dispose() override;

private:
    Routine DownloadCoroutine() override;
    void OnOneDownloadError(const Ref<DownloadBase>& file, const std::string& error);

    List<DownloadInfo> downloadInfoList;
    Ref<Downloader> current;
};

/// Adds up downloads that are already scheduled, and completes with the last, or fails with the first that fails. It
/// works as long as somebody holds it.
class CombineDownloader : public DownloadBase {
public:
    /// Empty parts are left out.
    explicit CombineDownloader(List<Ref<DownloadBase>> parts) : downloadsList(std::move(parts)) {}

private:
    void Construct() override;
    bool IsEveryPartComplete() const;
    void OnOneDownloading();
    void OnComplete();
    void OnPartError(const Ref<DownloadBase>& part, const std::string& error);

    List<Ref<DownloadBase>> downloadsList;
};

}  // namespace game
