#pragma once

#include "game/Prelude.h"

namespace game {

/// Fetches one file that is not in the manifest, such as a skill's preview. Unlike a `Downloader` it reports a failure
/// and waits; starting it again goes on from where it broke off.
class HttpDownloadItem : public Object {
public:
    Chain<Ref<HttpDownloadItem>> onDownloadStart;
    /// Every frame, from the first bytes on.
    Chain<Ref<HttpDownloadItem>> onDownloading;
    Chain<Ref<HttpDownloadItem>> onDownloadSuccess;
    Chain<std::string> onDownloadFaild;
    bool IsDownloadComplete = false;
    /// Bytes are being received.
    bool isStartDownload = false;

    /// The file keeps the name that it has in the address.
    HttpDownloadItem(std::string url, const std::string& folder);

    /// Does nothing while it runs.
    void StartDownload();
    bool IsRunning() const { return isRunning; }
    float GetProcess() const;
    int64_t GetCurrentLength() const { return m_currentLength; }
    /// 0 until the server has answered.
    int64_t GetLength() const { return m_fileLength; }

private:
    Routine Transfer();
    void Finish(const std::string& failure);

    std::string m_srcUrl;
    std::string m_saveFilePath;
    int64_t m_fileLength = 0;
    int64_t m_currentLength = 0;
    bool isRunning = false;
};

}  // namespace game
