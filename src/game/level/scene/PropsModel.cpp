/*
 * Joins a scripted prop's record to a view in the scene and carries events between props.
 * ChangeInfo takes in a record and then creates, claims, refreshes or removes the view; loaded and
 * claimed views both pass through AttachView. DisptchEvent offers the record's events to the view,
 * which decides whether they are raised, and OnPropsEvent turns incoming events into reactions of
 * the view. The static lists in MapParent and MapSceneProps let models find scene objects by id.
 */
#include "game/level/scene/PropsModel.h"

#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

// A rate of 1 or more always passes and one of 0 or less never does, both without a draw. At 0.3,
// a draw of 0.25 passes and 0.4 fails.
bool Roll(float rate) { return rate >= 1 || (rate > 0 && rate >= Random::Range(0.f, 1.f)); }

}  // namespace

REGISTER_CLASS(ObjectView);
REGISTER_CLASS(PropsView);
REGISTER_CLASS(MapParent);
REGISTER_CLASS(MapSceneProps);

Ref<Entity> MapParent::Find(int ID) {
    // The list holds weak references, so each is tested before its id is read. If two parents
    // share an id, the first in the list is used.
    for (const Weak<MapParent>& parent : mapParentList) {
        if (parent && parent->ID == ID) return parent->entity;
    }
    GameDebug::Log("{}Scene Parent is null", ID);
    return nullptr;
}

void MapParent::CreatModel(int ID, const Ref<Entity>& model) {
    if (const Ref<Entity> parent = Find(ID)) Util::SetParentZero(model, parent);
}

void MapSceneProps::Describe(Fields& fields) {
    FIELDS(ID, name, nodeID);
    OPTIONAL_FIELDS(view);
}

void MapSceneProps::OnCreate() {
    propsList.Add(this);
    if (!view) view = entity->Get<PropsView>();
}

void MapSceneProps::Init(const Ref<PropsModel>& model) {
    // A marker without a view stays in the list, so a later claim can find it again.
    if (!view) return GameDebug::Log("The scene's prop {} has no view", ID);
    model->AttachView(view);
    // The marker leaves the list at once, so that no further search can claim the same view.
    propsList.Remove(this);
    Destroy();
}

void PropsModel::Construct() { Events::Event_PropsEvent.Register({this, &PropsModel::OnPropsEvent}); }

void PropsModel::LoadView(const Ref<Entity>& parent, const Completion<>& onLoaded) {
    // `parent` and `onLoaded` are captured by value, because loading may finish after this method
    // has returned. A missing prefab ends here and `onLoaded` is not called. Otherwise the view's
    // Init runs first, then the hiding, then `onLoaded`, so Init sees the prop before it has been
    // placed.
    const auto instantiate = [this, parent, onLoaded](const Ref<PropsView>& prefab) {
        if (!prefab) return;
        AttachView(Instantiate(prefab, parent));
        if (info->isHide) view->entity->SetActive(false);
        onLoaded();
    };
    ResMgr::Instance().PreloadPrefab<PropsView>("Props/" + ToString(info->name), {this, instantiate});
}

void PropsModel::AttachView(const Ref<PropsView>& attached) {
    view = attached;
    // The link to the model is set before Init, so that a subclass can read the record there.
    view->model = this;
    view->Init();
}

void PropsModel::UnloadView() {
    if (view) view->entity->Destroy();
    view = nullptr;
}

void PropsModel::ChangeInfo(const Ref<PropsInfoItem>& changed, const Ref<Entity>& parent) {
    // A Stay record is kept only if the prop has none yet; otherwise the current record remains.
    if (!info || changed->inHeristate != InHeritState::Stay) info = changed;
    const bool isInScene = changed->creatState == PropsCreatState::CurrentExit;
    // The claim comes before the switch, so that even Delete has a view to work on and removes the
    // scene's own object.
    if (isInScene && !view) ClaimSceneView();

    switch (changed->inHeristate) {
        case InHeritState::New: return Create(parent);
        case InHeritState::Stay: return;
        case InHeritState::Delete: return UnloadView();
        case InHeritState::Modify:
            if (!view) return;
            if (isInScene) return view->Init();
            UnloadView();
            return LoadView(parent, {this, &PropsModel::PlaceInWorld});
    }
}

void PropsModel::ClaimSceneView() {
    const Ref<MapSceneProps> placed =
        MapSceneProps::propsList.Find([&](const Weak<MapSceneProps>& each) { return each && each->ID == ID; });
    if (!placed) return GameDebug::Log("The scene has no prop {}", ID);
    placed->Init(this);
}

// CurrentExit matches neither branch, because ChangeInfo has already looked for that view in the
// scene.
void PropsModel::Create(const Ref<Entity>& parent) {
    if (info->creatState == PropsCreatState::CreatWorld) {
        LoadView(parent, {this, &PropsModel::PlaceInWorld});
    } else if (info->creatState == PropsCreatState::CreatLocal) {
        LoadView(MapParent::Find(info->creatParentID), {this, [this] { view->entity->SetLocalPosition(Vec3(0)); }});
    }
}

void PropsModel::PlaceInWorld() { view->entity->SetPose(info->pos, FromEuler(info->dir)); }

void PropsModel::DisptchEvent() {
    if (!view) return;
    // The count falls when the view calls back, not when the event is offered. An event with count
    // 1 is offered until its condition is met, drops to 0 and is then passed over; one with
    // `kUnlimited` stays at -1.
    const Callback<Ref<PropsEvent>> spend{this, [](const Ref<PropsEvent>& event) {
                                              if (event->count != PropsEvent::kUnlimited) --event->count;
                                          }};
    for (const Ref<PropsEvent>& event : info->disptchEvent) {
        if (event->count > 0 || event->count == PropsEvent::kUnlimited)
            view->JudgePredicate(event->ID, spend, event, event->arg1, event->arg2);
    }
}

void PropsModel::OnPropsEvent(const std::string& eventID, const Ref<PropsModel>& sender) {
    if (!view) return;
    for (const Ref<PropsEvent>& event : info->registerEvent) {
        if (event->ID != eventID) continue;
        for (const PropsEventArgs& reaction : event->eventArgs) {
            // Each reaction makes its own roll, so one event can set off several of them or none.
            if (Roll(reaction.rate)) view->OnEventGet(reaction.ID, sender, reaction.arg1, reaction.arg2);
        }
    }
}

}  // namespace game
