#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace engine {
class BehaviorTreeAsset;
}

namespace game {

enum class BehaviorName : int;

/// Holds the enemies' behaviour trees, "Behaviors/" + name.
class BehaviorMgr : public Singleton<BehaviorMgr> {
public:
    /// Loads them all, so that none is read in the middle of a battle.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// Empty, with a warning, for a name that has no tree.
    Ref<BehaviorTreeAsset> GetExternalBehaviorByBehaviorName(BehaviorName name);

private:
    Ref<BehaviorTreeAsset> Fetch(BehaviorName name);

    std::unordered_map<BehaviorName, Ref<BehaviorTreeAsset>> trees;
};

}  // namespace game
