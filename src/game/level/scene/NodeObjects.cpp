/*
 * Ties scenery to the course of a mission. Some components decide once in Start from the mission
 * id, while others wait for an event and are put back by Event_GameRestart. Where the event comes
 * from the field `eventStr`, its text has to match the name that the sender uses. The platform
 * keeps the most state: Move collects riders and stops their walking, Update carries them, and
 * Halt ends the move and forgets them.
 */
#include "game/level/scene/NodeObjects.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/level/scene/WeatherSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

constexpr std::string_view kKnifeTracks[] = {"Katana Activation Track", "Katana Animation Track (1)",
                                             "Katana Animation Track (2)"};

// Mission 0 matches nothing, whatever the text holds. The ids are searched as plain text, so the
// lists need no particular separator.
bool MentionsCurrentMission(std::string_view ids) {
    const int mission = Stage::MissionID();
    return mission != 0 && ids.find(std::to_string(mission)) != std::string_view::npos;
}

}  // namespace

REGISTER_CLASS(NodeEvent);
REGISTER_CLASS(SetKatana);
REGISTER_CLASS(MercLeaderBunker);
REGISTER_CLASS(NeedHideObj);
REGISTER_CLASS(NeedHideObjByEvent);
REGISTER_CLASS(NeedMoveObjByEvent);
REGISTER_CLASS(NeedRotateObjByEvent);
REGISTER_CLASS(NeedRestartTween);
REGISTER_CLASS(WeatherSystem);

void NodeEvent::Start() {
    Events::Event_NodeAnimator.Register({this, [this](const std::string&) { entity->SetActive(false); }});
    Events::Event_NodeAnimatorFinish.Register({this, [this](const std::string&) { entity->SetActive(true); }});
}

void SetKatana::Start() {
    ResMgr::Instance().LoadWeaponImmediately(WeaponSystem::Instance().currentEquipKnife->name, "Prefab/Prefab",
                                             {this, &SetKatana::Bind});
}

// Runs when the knife's prefab has been loaded. The new knife becomes a child of this entity, and
// the same instance is bound to all the tracks in `kKnifeTracks`, whose names must therefore match
// those in the cut-scene.
void SetKatana::Bind(const Ref<Entity>& prefab) {
    if (!prefab) return;
    const Ref<Entity> knife = Instantiate(prefab, entity);
    knife->SetLocalPosition(Vec3(0));
    for (const std::string_view track : kKnifeTracks) entity->Get<AnimatorObject>()->SetTrackDynamic(track, knife);
}

void MercLeaderBunker::OnCreate() {
    Events::Event_GameRestart.Register({this, [this] { curCount = 0; }});
    Events::Event_MercLeaderBlock.Register({this, &MercLeaderBunker::OnBlock});
}

void MercLeaderBunker::OnBlock() {
    Battlefield::PlayEffect(EffectName::Hit_Concrete, effectPoint->Position());
    // With `maxCount` 3, the first two blocks only play the effect and the third also reports the
    // bunker broken. A restart sets the count back to 0.
    if (++curCount >= maxCount) Events::Event_MercLeaderBunkerBroken.Dispatch();
}

// The two flags are compared for difference: a listed mission with `isDefo` false gives true and
// shows the entity, while a listed mission with `isDefo` true gives false and hides it.
void NeedHideObj::Start() { entity->SetActive(MentionsCurrentMission(levelId) != isDefo); }

void NeedHideObjByEvent::Start() {
    obj->SetActive(true);
    Event<>{eventStr}.Register({this, [this] { obj->SetActive(false); }});
    Events::Event_GameRestart.Register({this, [this] { obj->SetActive(true); }});
}

void NeedMoveObjByEvent::OnCreate() {
    // The starting place is recorded before the event is registered, so no move can have changed
    // it yet.
    oldPos = entity->LocalPosition();
    Event<>{eventStr}.Register({this, &NeedMoveObjByEvent::Move});
    Events::Event_GameRestart.Register({this, &NeedMoveObjByEvent::Reset});
}

void NeedMoveObjByEvent::Move() {
    // A repeated event first ends the running move. Without this, the old tween would compete with
    // the new one and the riders would be added to the list twice.
    Halt();
    if (isCtrl) {
        for (const Ref<AIBase>& actor : Stage::EveryActor()) list.Add(actor);
    }
    // This walks `list`, so it has to come after the riders are collected. With navigation left
    // on, the agents could work against the height that Update sets.
    SetRidersWalking(false);
    if (audioName != AudioName::None) AudioController::Instance().Play(audioName, AudioType::Guide, true);
    isMove = true;
    tweener = entity->TweenLocalPosition(localEndPos, duration).OnComplete({this, [this] {
                                                                                // Walking is given back before Halt, because Halt
                                                                                // empties the list that `SetRidersWalking` goes
                                                                                // through.
                                                                                SetRidersWalking(true);
                                                                                Halt();
                                                                            }});
}

// Only the height is taken over, so riders keep their place on the platform: one at (3, 1, 5) goes
// to (3, 4, 5) when the platform's world height is 4. Outside a move the list is empty and this
// does nothing.
void NeedMoveObjByEvent::Update() {
    for (const Weak<AIBase>& rider : list) {
        const Ref<Entity> view = rider ? rider->view() : nullptr;
        if (view) view->SetPosition(Horizontal(view->Position()) + kUp * entity->Position().y);
    }
}

void NeedMoveObjByEvent::SetRidersWalking(bool walking) {
    for (const Weak<AIBase>& rider : list) {
        const Ref<MoveController> legs = rider && rider->AiCtrl ? rider->AiCtrl->MoveCtrl : nullptr;
        if (legs) walking ? legs->EnableNavMesh() : legs->DisableNavMesh();
    }
}

void NeedMoveObjByEvent::Halt() {
    tweener.Kill();
    list.Clear();
    // The exchange clears the flag and tells whether a move was under way. A Halt without a move,
    // as on a first event or a restart at rest, thus leaves the Guide sound of others playing.
    if (std::exchange(isMove, false) && audioName != AudioName::None)
        AudioController::Instance().Stop(AudioType::Guide);
}

void NeedMoveObjByEvent::Reset() {
    // The tween must end first, or it would go on moving the platform away from `oldPos`.
    Halt();
    entity->SetLocalPosition(oldPos);
}

void NeedRotateObjByEvent::OnCreate() {
    Event<std::string>{eventStr}.Register({this, &NeedRotateObjByEvent::Turn});
    Events::Event_GameRestart.Register({this, &NeedRotateObjByEvent::Reset});
}

// Several objects can share one event name, since each answers only to its own `indexStr`.
void NeedRotateObjByEvent::Turn(const std::string& index) {
    if (index == indexStr) entity->TweenLocalRotation(rotation, rotateTime);
}

void NeedRotateObjByEvent::Reset() {
    // A turn still running would otherwise overwrite the angles set next.
    entity->KillTweens();
    entity->SetLocalEuler(Vec3(0));
}

void NeedRestartTween::Start() {
    if (MentionsCurrentMission(levelIds)) tweenAnimation->Restart();
}

}  // namespace game
