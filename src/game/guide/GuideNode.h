#pragma once

#include "game/guide/GuideTypes.h"

namespace game {

class GuideUIController;

/// One step of a tutorial. Its tutorial starts it and listens for its success, which every kind reports itself; a
/// step that is not the running one reports to nobody.
class GuideNode : public Object {
public:
    std::string describe = "节点描述";
    /// The mask shows nothing while this step runs.
    bool Tranparent = false;
    GuideNodeState NodeState = GuideNodeState::UIClickButton;
    /// The tutorial's id.
    int id = 0;
    Chain<> onNodeSuccess;

    /// Once, when the tutorial file is loaded; most steps have nothing to set up.
    virtual void InitNode() {}
    virtual void StartNode() = 0;
    /// Reports the step's success; a step with something to undo first overrides it.
    virtual void NodeSuccees() { OnNodeSuccess(); }
    /// The tutorial is stored as finished: let go of what was listened to, where the step listens.
    virtual void GameGuideSuccess() {}

    /// Reads the entry's own keys besides the kind, the description and the mask flag.
    virtual void ReadEntry(const Json& entry) {}

    void AddNodeScuccessCallBack(const Callback<>& callback) { onNodeSuccess += callback; }
    void RemoveNodeScuccessCallBack(const Callback<>& callback) { onNodeSuccess -= callback; }
    void RemoveAllNodeScuccessCallBack() { onNodeSuccess.Clear(); }
    void OnNodeSuccess() { onNodeSuccess(); }

protected:
    static Ref<GuideUIController> Overlay();
    /// Stores the tutorial as finished without ending it.
    void StoreFinished() const;
};

}  // namespace game
