#pragma once

#include "game/battle/IBattleCtrl.h"

namespace game {

class BattleTaskInfo;
class GameTaskItem;
struct LevelInfo;
namespace layout {
struct NodeInfo;
}

/// An aspect of the campaign. Besides the mission's level at each restart, it hears each node of the level begin and
/// the objectives decide the mission. A battle of another kind that uses it as well has no nodes to tell it, and
/// decides without objectives.
class PVEBattleCtrl : public BattleCtrlOf<LevelInfo> {
public:
    using Node = Ref<layout::NodeInfo>;
    using Tasks = List<Ref<GameTaskItem>>;

    /// As each node begins; `lastNodeInfo` is empty for the first node.
    virtual void OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) {}
    /// When the mission is won or lost, with the node's objectives and, on a victory, those achieved.
    virtual void OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) {}
    void OnTaskResult(bool result) final { OnTaskResult(result, nullptr, {}); }
};

}  // namespace game
