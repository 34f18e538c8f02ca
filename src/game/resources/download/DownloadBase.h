#pragma once

#include "game/Prelude.h"

namespace game {

class CoroutineModel;

/// A download of one file or of several. It tries again until it is complete, unless the disk has no room for it: then
/// it ends with an error, and a new request for the same content tries again.
class DownloadBase : public Object {
public:
    using Notice = Callback<Ref<DownloadBase>>;
    /// The bytes received, and their share of the whole.
    using Progress = Callback<int64_t, float>;
    /// The download, and what went wrong.
    using Failure = Callback<Ref<DownloadBase>, std::string>;

    /// The name of the file, or the category.
    std::string assetName;
    int64_t NowLength = 0;
    int64_t TotalLength = 0;
    bool IsComplete = false;
    /// It ended for want of room.
    bool IsError = false;

    void Start();
    void Stop();
    /// Ends the work and forgets the callbacks, as completion does.
    virtual void Dispose();

    void AddDownloadStartCallBack(const Notice& callBack) { OnDownloadStart += callBack; }
    void AddDownloadingCallBack(const Progress& callBack) { OnDownloading += callBack; }
    void AddDownloadCompleteCallBack(const Notice& callBack) { OnDownloadComplete += callBack; }
    void AddDownloadStopCallBack(const Notice& callBack) { OnDownloadStop += callBack; }
    void AddDownloadErrorCallBack(const Failure& callBack) { OnDownloadError += callBack; }
    void RemoveDownloadStartCallBack(const Notice& callBack) { OnDownloadStart -= callBack; }
    void RemoveDownloadingCallBack(const Progress& callBack) { OnDownloading -= callBack; }
    void RemoveDownloadCompleteCallBack(const Notice& callBack) { OnDownloadComplete -= callBack; }
    void RemoveDownloadStopCallBack(const Notice& callBack) { OnDownloadStop -= callBack; }
    void RemoveDownloadErrorCallBack(const Failure& callBack) { OnDownloadError -= callBack; }

protected:
    /// The work, which ends by calling `Complete`.
    virtual Routine DownloadCoroutine() { return {}; }
    void ReportProgress(int64_t received, int64_t expected);
    void Complete();
    /// Ends the download without its content, and tells why.
    void Fail(const std::string& error);

private:
    Chain<Ref<DownloadBase>> OnDownloadStart;
    Chain<int64_t, float> OnDownloading;
    Chain<Ref<DownloadBase>> OnDownloadComplete;
    Chain<Ref<DownloadBase>> OnDownloadStop;
    Chain<Ref<DownloadBase>, std::string> OnDownloadError;
    Weak<CoroutineModel> task;
};

/// From 0 to 1; 0 while the whole is unknown.
float ShareOf(int64_t received, int64_t expected);
float Megabytes(int64_t bytes);

}  // namespace game
