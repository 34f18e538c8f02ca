/*
 * Three downloads share one base: a single file over HTTP, a list of files in sequence, and a sum
 * over downloads that run elsewhere. The file download tries again in a loop until its content
 * checks out or the disk is full, and the static list of writers keeps two of them off the same
 * file. The sequence makes a new file download for each record and reads its byte count every
 * frame. The sum starts nothing itself; it listens to its parts and adds up their counts afresh at
 * each report.
 */
#include "game/resources/download/Downloader.h"

#include "game/core/GameDebug.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/DownloadFileHandler.h"
#include "game/resources/download/DownloadMgr.h"

namespace game {
namespace {

/// A server that is silent for so long is asked again.
constexpr float kIdleTimeoutSeconds = 10;
/// Spares a server that keeps refusing.
constexpr float kPauseAfterFruitlessAttempt = 1;

}  // namespace

Downloader::Downloader(DownloadInfo record) : downloadInfo(std::move(record)) {
    assetName = downloadInfo.assetName;
    TotalLength = downloadInfo.length;
}

Routine Downloader::DownloadCoroutine() {
    // The wait comes before the registration, or the download would find itself in the list and
    // wait forever.
    co_await While([this] { return IsFileTaken(); });
    writers.Add(this);
    while (true) {
        co_await Until(HUtils::isNetworking);
        const Ref<DownloadFileHandler> handler =
            New<DownloadFileHandler>(downloadInfo.File(), downloadInfo.length, downloadInfo.md5);
        if (!handler->HasRoom()) co_return OnDiskFull("there is not room enough on the disk");
        const int64_t heldBefore = handler->NowLength;
        const Ref<HttpRequest> request = handler->Send(downloadInfo.Address(), kIdleTimeoutSeconds);
        // The local reference keeps the request alive for this attempt; the weak member lets
        // Dispose abort it.
        webRequest = request;
        do {
            co_await NextFrame();
            ReportProgress(handler->NowLength, handler->totalLength);
        } while (!request->IsDone());

        const std::string failure = handler->CompleteContent(*request);
        if (failure.empty()) {
            DownloadMgr::NoteIntact(downloadInfo);
            co_return Complete();
        }
        // What has arrived stays in the temporary file, for the next request once there is room.
        if (handler->IsDiskFull()) co_return OnDiskFull(failure);
        GameDebug::LogError("下载异常：{} ({})", failure, assetName);
        // Pauses only when the attempt gained nothing: 4000 bytes before and after waits a second,
        // 4000 before and 5000 after asks again without a pause.
        if (handler->NowLength <= heldBefore) co_await RealSeconds(kPauseAfterFruitlessAttempt);
    }
}

void Downloader::OnDiskFull(const std::string& cause) {
    Log::Error("The download of {} stopped, for the disk is full: {}", downloadInfo.File(), cause);
    Fail(cause);
}

bool Downloader::IsFileTaken() const {
    return writers.Any(
        [&](const Weak<Downloader>& other) { return other && other->downloadInfo.File() == downloadInfo.File(); });
}

// Leaving the list lets a download that waits for the same file go ahead.
void Downloader::Dispose() {
    DownloadBase::Dispose();
    writers.Remove(this);
    if (webRequest) webRequest->Abort();
}

MultipleDownloader::MultipleDownloader(std::string category, List<DownloadInfo> records)
    : downloadInfoList(std::move(records)) {
    assetName = std::move(category);
    for (const DownloadInfo& record : downloadInfoList) TotalLength += record.length;
}

Routine MultipleDownloader::DownloadCoroutine() {
    // Bytes of the files already done: with 100 finished and 20 of the next file held, 120 are
    // reported.
    int64_t finishedBytes = 0;
    for (const DownloadInfo& record : downloadInfoList) {
        current = New<Downloader>(record);
        current->AddDownloadErrorCallBack({this, &MultipleDownloader::OnOneDownloadError});
        current->Start();
        do {
            co_await NextFrame();
            ReportProgress(finishedBytes + current->NowLength, TotalLength);
        } while (!current->IsComplete);
        finishedBytes = NowLength;
    }
    Complete();
}

void MultipleDownloader::OnOneDownloadError(const Ref<DownloadBase>&, const std::string& error) { Fail(error); }

void MultipleDownloader::Dispose() {
    DownloadBase::Dispose();
    if (current) current->Dispose();
}

void CombineDownloader::Construct() {
    // Empty parts go first, since everything below dereferences each part.
    downloadsList.RemoveIf([](const Ref<DownloadBase>& part) { return !part; });
    for (const Ref<DownloadBase>& part : downloadsList) {
        TotalLength += part->TotalLength;
        part->AddDownloadCompleteCallBack({this, &CombineDownloader::OnComplete});
        part->AddDownloadingCallBack({this, &CombineDownloader::OnOneDownloading});
        part->AddDownloadErrorCallBack({this, &CombineDownloader::OnPartError});
    }
    // With nothing left to wait for, it still completes: once its maker has had time to subscribe.
    if (IsEveryPartComplete()) Delay::Frames(1, {this, &CombineDownloader::OnComplete});
}

bool CombineDownloader::IsEveryPartComplete() const {
    return downloadsList.All([](const Ref<DownloadBase>& part) { return part->IsComplete; });
}

void CombineDownloader::OnOneDownloading() {
    int64_t received = 0;
    for (const Ref<DownloadBase>& part : downloadsList) received += part->NowLength;
    ReportProgress(received, TotalLength);
}

void CombineDownloader::OnPartError(const Ref<DownloadBase>&, const std::string& error) { Fail(error); }

// Does nothing while some part is unfinished. A part must set IsComplete before it raises its
// callback, or the last one would go unnoticed.
void CombineDownloader::OnComplete() {
    if (IsEveryPartComplete()) Complete();
}

}  // namespace game
