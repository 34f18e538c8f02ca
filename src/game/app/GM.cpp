#include "game/app/GM.h"

#include "game/core/tasks/CoroutineMgr.h"

namespace game {

REGISTER_CLASS(GM);

void GM::InitGame() {
    systemManagers.Clear();
    InitSystemManager(New<CoroutineMgr>());
    // TODO(resources): register DownloadMgr.
}

}  // namespace game
