#include "apps/pack/SceneStep.h"

namespace pack {
namespace {

std::vector<std::shared_ptr<const SceneStep>>& Steps() {
    static std::vector<std::shared_ptr<const SceneStep>> steps;
    return steps;
}

}  // namespace

bool SceneStep::Register(std::shared_ptr<const SceneStep> step) {
    Steps().push_back(std::move(step));
    return true;
}

const std::vector<std::shared_ptr<const SceneStep>>& SceneStep::All() { return Steps(); }

}  // namespace pack
