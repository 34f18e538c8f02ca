#pragma once

#include "game/battle/aspects/PVEBattleCtrl.h"
#include "game/battle/layout/LevelInfo.h"

namespace game {

/// Places each node's props, and clears them away along with whatever was dropped in the level.
class BattlePropsCtrl : public PVEBattleCtrl {
public:
    struct PropItem {
        Weak<Entity> view;
        NodeHandle nextHandle = NodeHandle::New;
    };

    /// By id.
    OrderedMap<int, PropItem> propsList;
    List<Weak<Entity>> dropProps;

    /// Marks the props for the eagle eye.
    void ShowIcon() const;

    void OnRestart(const Level& levelInfo) override { DeleteProps(); }
    void OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) override;
    void OnExit(OutGameStation station) override { DeleteProps(); }

private:
    void CreateProp(const Ref<layout::PropItem>& row);
    void Place(const layout::PropItem& row, const Ref<Entity>& prefab);
    void DeleteLastNodeProp();
    void DeleteProps();

    /// By this a load that ends after a restart or the exit is told from one that is awaited.
    int clearings = 0;
};

}  // namespace game
