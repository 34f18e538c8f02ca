/*
 * Collects the managers of ended runs and lets them go together when a later run starts.
 */
#include "game/core/Singleton.h"

#include <vector>

namespace game {
namespace {

std::vector<RunManager*>& Retired() {
    static auto* retired = new std::vector<RunManager*>;
    return *retired;
}

}  // namespace

void detail::Retire(RunManager* manager) { Retired().push_back(manager); }

void ReleaseRetiredManagers() {
    // Emptied first, so a manager retired during the loops joins a new list.
    const std::vector<RunManager*> managers = std::exchange(Retired(), {});
    for (RunManager* manager : managers) Guard("letting an ended run's manager go", [manager] { manager->LetGo(); });
    // Released only after every LetGo, because managers may refer to one another.
    for (RunManager* manager : managers) engine::detail::Lifetime::Release(manager);
}

}  // namespace game
