#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The package update: it fills the platform folder from a list of files, either the game's own or a server's. A flow
/// that fails raises `OnUpdateFaild` and leaves its step incomplete. Start-up runs neither.
class HFunctions : public Singleton<HFunctions> {
public:
    Chain<> OnUpdateStart;
    Chain<float> OnUpdating;
    Chain<> OnUpdateComplete;
    Chain<std::string> OnUpdateFaild;
    float TotalProgress = 0;
    bool isUpdateComplete = false;

    /// Replaces the whole folder with the files that ship with the game.
    Ref<AsyncLoadProcess> CheckExtractResource();
    /// Downloads the files of the server's list that are missing or differ.
    Ref<AsyncLoadProcess> UpdateResource();

private:
    Routine Extract(Ref<AsyncLoadProcess> process);
    Routine Update(Ref<AsyncLoadProcess> process);
    Routine DownloadAll(List<std::string> paths, Ref<AsyncLoadProcess> process);
    void FinishUpdate(const Ref<AsyncLoadProcess>& process);
};

/// Fetches the update server's version into `HConstant::SERVIER_GAME_VERSION`.
namespace MyWWWDownloader {

/// The step stays incomplete when the request fails.
Ref<AsyncLoadProcess> StartDownLoad(std::string url);

}  // namespace MyWWWDownloader
}  // namespace game
