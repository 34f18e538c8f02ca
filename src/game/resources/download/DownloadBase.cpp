/*
 * Carries a download from its start to one of three ends. Start announces itself and queues the
 * coroutine; Complete, Fail and Stop each send their notice and then call Dispose, which breaks
 * the coroutine and clears the callbacks. The notice must come first, because after Dispose nobody
 * is left to hear it.
 */
#include "game/resources/download/DownloadBase.h"

#include "game/app/GM.h"
#include "game/core/tasks/CoroutineMgr.h"

namespace game {

void DownloadBase::Start() {
    OnDownloadStart.CallGuarded("the start of a download", this);
    task = GM::GetMgr<CoroutineMgr>()->CreatCoroutine(DownloadCoroutine(), CoroutinePriority::Queue);
}

void DownloadBase::Stop() {
    OnDownloadStop.CallGuarded("the stop of a download", this);
    Dispose();
}

void DownloadBase::Dispose() {
    if (task) task->Break();
    OnDownloadStart.Clear();
    OnDownloading.Clear();
    OnDownloadComplete.Clear();
    OnDownloadStop.Clear();
    OnDownloadError.Clear();
}

void DownloadBase::ReportProgress(int64_t received, int64_t expected) {
    NowLength = received;
    OnDownloading.CallGuarded("the progress of a download", received, ShareOf(received, expected));
}

void DownloadBase::Complete() {
    IsComplete = true;
    OnDownloadComplete.CallGuarded("the completion of a download", this);
    Dispose();
}

void DownloadBase::Fail(const std::string& error) {
    IsError = true;
    OnDownloadError.CallGuarded("the failure of a download", this, error);
    Dispose();
}

float ShareOf(int64_t received, int64_t expected) {
    // Also keeps the division below from a zero total. Beyond that, 50 of 200 gives 0.25, and 210
    // of 200 is held at 1.
    if (expected < 1) return 0;
    return std::clamp(static_cast<float>(received) / static_cast<float>(expected), 0.0f, 1.0f);
}

float Megabytes(int64_t bytes) { return static_cast<float>(bytes) / 1024 / 1024; }

}  // namespace game
