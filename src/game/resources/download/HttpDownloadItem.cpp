/*
 * Runs one transfer at a time as a coroutine that copies the handler's byte counts into the item
 * each frame. Both ways out of it lead through Finish, which takes an empty text as success and
 * any other as the failure. The content is checked only after the request is done, so full
 * progress is not yet success.
 */
#include "game/resources/download/HttpDownloadItem.h"

#include "game/core/GameDebug.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadFileHandler.h"

namespace game {
namespace {

constexpr float kResponseTimeoutSeconds = 30;

}  // namespace

// m_srcUrl is declared first and so already holds the address when the path is built; url has been
// moved from.
HttpDownloadItem::HttpDownloadItem(std::string url, const std::string& folder)
    : m_srcUrl(std::move(url)), m_saveFilePath(folder + "/" + m_srcUrl.substr(m_srcUrl.rfind('/') + 1)) {}

void HttpDownloadItem::StartDownload() {
    if (!isRunning) StartRoutine(Transfer());
}

float HttpDownloadItem::GetProcess() const { return ShareOf(m_currentLength, m_fileLength); }

Routine HttpDownloadItem::Transfer() {
    isRunning = true;
    if (!HUtils::isNetworking()) {
        co_await NextFrame();
        co_return Finish("设备未连接网络");
    }

    const Ref<DownloadFileHandler> handler = New<DownloadFileHandler>(m_saveFilePath);
    const Ref<HttpRequest> request = handler->Send(m_srcUrl, kResponseTimeoutSeconds);
    do {
        co_await NextFrame();
        m_currentLength = handler->NowLength;
        // Here continue jumps to the loop's condition, so a request that ends without a reply
        // still leaves the loop.
        if (!handler->HasReply()) continue;
        m_fileLength = std::max(handler->totalLength, m_currentLength);
        if (!std::exchange(isStartDownload, true)) onDownloadStart.CallGuarded("the start of a download", this);
        onDownloading.CallGuarded("the progress of a download", this);
    } while (!request->IsDone());
    Finish(handler->CompleteContent(*request));
}

void HttpDownloadItem::Finish(const std::string& failure) {
    // Cleared before the callbacks, so that a handler can call StartDownload again.
    isRunning = isStartDownload = false;
    IsDownloadComplete = failure.empty();
    if (IsDownloadComplete) return onDownloadSuccess(this);
    GameDebug::LogError("下载出错:{}", failure);
    onDownloadFaild(failure);
}

}  // namespace game
