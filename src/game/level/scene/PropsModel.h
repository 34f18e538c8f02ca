#pragma once

#include "game/data/enums/PropsName.h"
#include "game/level/scene/ObjectView.h"

/// Props that are scripted by events, as an alternative to the rows of a layout.
namespace game {

class PropsModel;

/// What a new record means for a prop that may exist already.
ENUM(InHeritState, New, Stay, Modify, Delete);
/// Whether the view is made in the world, made under a `MapParent`, or found in the scene.
ENUM(PropsCreatState, CreatWorld, CreatLocal, CurrentExit);

/// A reaction to an event, which happens with the chance `rate`.
struct PropsEventArgs {
    std::string ID;
    float rate = 1;
    int count = 1;
    std::string arg1{};
    std::string arg2{};
};

/// An event that a prop raises or listens for.
struct PropsEvent : Object {
    static constexpr int kUnlimited = -1;

    std::string ID;
    std::string arg1;
    std::string arg2;
    /// How many more times it may be raised.
    int count = 1;
    List<PropsEventArgs> eventArgs;
};

struct PropsInfoItem : Object {
    int ID = 0;
    PropsName name{};
    InHeritState inHeristate = InHeritState::New;
    Vec3 pos{0};
    Vec3 dir{0};
    std::string arg1;
    std::string arg2;
    std::string arg3;
    int groupID = -1;
    int creatParentID = -1;
    PropsCreatState creatState = PropsCreatState::CreatWorld;
    bool isHide = false;
    List<Ref<PropsEvent>> disptchEvent;
    List<Ref<PropsEvent>> registerEvent;
};

/// The scene's half of a scripted prop. Subclasses give the events their meaning.
class PropsView : public ObjectView {
public:
    Weak<PropsModel> model;

    virtual void Init() {}
    /// Calls `onGetDisptchEvent` when the condition for raising the event is met.
    virtual void JudgePredicate(const std::string& id, const Callback<Ref<PropsEvent>>& onGetDisptchEvent,
                                const Ref<PropsEvent>& propsEvent, const std::string& arg1, const std::string& arg2) {}
    virtual void OnEventGet(const std::string& id, const Ref<PropsModel>& propsModel, const std::string& arg1,
                            const std::string& arg2) {}
};

/// A place in the scene under which props can be made.
class MapParent : public Component {
public:
    static inline List<Weak<MapParent>> mapParentList;
    int ID = 0;

    /// Empty, and logged, when no parent has the id.
    static Ref<Entity> Find(int ID);
    static void CreatModel(int ID, const Ref<Entity>& model);

    void Describe(Fields& fields) override { FIELDS(ID); }

protected:
    void OnCreate() override { mapParentList.Add(this); }
    void OnDestroy() override { mapParentList.Remove(this); }
};

/// Marks a view in the scene as that of the prop `ID`, until the prop's model claims it.
class MapSceneProps : public Component {
public:
    static inline List<Weak<MapSceneProps>> propsList;
    std::string name;
    int ID = 0;
    Weak<PropsView> view;
    int nodeID = 0;

    void Init(const Ref<PropsModel>& model);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override { propsList.Remove(this); }
};

/// A scripted prop: its record, and the view that it loads or finds.
class PropsModel : public Object {
public:
    const int ID;
    Ref<PropsInfoItem> info;
    Weak<PropsView> view;

    explicit PropsModel(int ID) : ID(ID) {}

    bool isActive() const { return static_cast<bool>(view); }
    bool isVisiable() const { return view && view->entity->IsActiveSelf(); }

    /// `onLoaded` runs once the view exists.
    void LoadView(const Ref<Entity>& parent, const Completion<>& onLoaded = {});
    void AttachView(const Ref<PropsView>& attached);
    void UnloadView();
    void ChangeInfo(const Ref<PropsInfoItem>& changed, const Ref<Entity>& parent);
    /// Offers the view each event that may still be raised.
    void DisptchEvent();

private:
    void Construct() override;
    void ClaimSceneView();
    void Create(const Ref<Entity>& parent);
    void PlaceInWorld();
    void OnPropsEvent(const std::string& eventID, const Ref<PropsModel>& sender);
};

}  // namespace game
