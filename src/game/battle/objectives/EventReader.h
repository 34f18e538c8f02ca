#pragma once

#include "game/Prelude.h"

namespace game {

struct LevelInfo;
namespace layout {
struct NodeInfo;
}

/// Follows which node of a level is being played, and tells the battle whenever that changes.
class EventReader : public Object {
public:
    List<Ref<layout::NodeInfo>> allEvent;

    const Ref<layout::NodeInfo>& currEvent() const { return current_; }
    /// Raises "OnChangeCurrentEvent" with the node.
    void SetCurrEvent(const Ref<layout::NodeInfo>& node);

    /// Takes the level's nodes afresh and starts at the first.
    void OnRestart(const Ref<LevelInfo>& levelData);
    /// Moves to the node, once a first node is current.
    void Skip(const Ref<layout::NodeInfo>& node);
    /// The nodes are walked by the battle's objectives, so there is nothing to do here.
    void Next() {}

private:
    Ref<layout::NodeInfo> current_;
};

}  // namespace game
