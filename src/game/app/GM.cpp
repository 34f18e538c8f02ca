/*
 * Rebuilds the service registry from empty, since registering a type already present would change
 * nothing.
 */
#include "game/app/GM.h"

#include "game/core/tasks/CoroutineMgr.h"
#include "game/resources/download/DownloadMgr.h"

namespace game {

REGISTER_CLASS(GM);

void GM::InitGame() {
    systemManagers.Clear();
    InitSystemManager(New<CoroutineMgr>());
    InitSystemManager(New<DownloadMgr>());
}

}  // namespace game
