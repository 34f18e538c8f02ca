#pragma once

#include "game/battle/layout/LevelInfo.h"
#include "game/battle/steps/BattleProcess.h"

namespace game {

class AnimPlay;
enum class RoleAnimType : int;

/// A start-up step of a campaign node: a routine over the node. Each registers under the name of its `NodeQueue` flag.
class NodeStep : public BattleProcess {
public:
    using Node = Ref<layout::NodeInfo>;

    /// The step of that flag for `node`; empty for a flag that has no step.
    static Ref<NodeStep> Create(NodeQueue queue, Node node) { return Create(ToString(queue), std::move(node)); }
    /// The step registered under the name of a flag.
    static Ref<NodeStep> Create(const std::string& name, Node node);

    /// The node whose steps it is one of.
    Node node;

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
