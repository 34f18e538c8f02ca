#pragma once

#include "game/battle/layout/LevelInfo.h"

namespace game {

class AnimPlay;
enum class RoleAnimType : int;

/// One start-up step of a node. Each kind registers under the name of its `NodeQueue` flag.
class BattleProcess : public Object {
public:
    using Node = Ref<layout::NodeInfo>;

    /// Empty for a flag that has no step.
    static Ref<BattleProcess> Create(NodeQueue queue) { return Classes::Create<BattleProcess>(ToString(queue)); }

    /// The step is done when this ends. A restart, the result or the exit stops it wherever it waits.
    virtual Routine Run(Node node) = 0;
    /// Called once, whether it finished or was stopped.
    virtual void Dispose() {}

    static void CloseHud();

protected:
    /// Empty when the arms lack the state.
    static Ref<AnimPlay> PlayArms(RoleAnimType type, const std::string& variant = "0");
    static Routine EndOf(Ref<AnimPlay> play);
    /// Makes the node's characters but for its summons, and returns the repeating spawns that are left to start.
    static List<Ref<AIItem>> CreateCharacters(const Node& node, bool repeatingToo);
    static Routine CharactersLoaded();
};

}  // namespace game
