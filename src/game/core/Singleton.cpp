#include "game/core/Singleton.h"

#include <vector>

namespace game {
namespace {

std::vector<Object*>& Retired() {
    static auto* retired = new std::vector<Object*>;
    return *retired;
}

}  // namespace

void detail::Retire(Object* manager) { Retired().push_back(manager); }

void ReleaseRetiredManagers() {
    for (Object* manager : std::exchange(Retired(), {})) engine::detail::Lifetime::Release(manager);
}

}  // namespace game
