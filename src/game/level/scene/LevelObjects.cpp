/*
 * Stage::MissionID() settles the starting state of two of these components: one sets its entity
 * active or inactive, the other looks up a StartState that places, arms or hides a machine part.
 * An armed part slides when Event_Start_BT arrives. The third component waits in a routine until
 * Stage has a player view, then tests a raised line of sight in each Update and switches its tips
 * when the answer changes.
 */
#include "game/level/scene/LevelObjects.h"

#include "engine/physics/Physics.h"
#include "game/core/events/Events.h"
#include "game/level/Stage.h"

namespace game {

void LevelObjectHide::Start() {
    const std::string current = ToText(Stage::MissionID());
    // Whole ids are compared after the split. With "101;102" and `normalShow` true, mission 102
    // hides the entity and mission 103 shows it.
    const bool listed = Split(MissionID, ';').Contains(current);
    entity->SetActive(listed ? !normalShow : normalShow);
}

void VisibleOrInvisible::Start() {
    start = canSee = false;
    StartRoutine(WaitForPlayer());
}

Routine VisibleOrInvisible::WaitForPlayer() {
    while (!Stage::PlayerView()) co_await NextFrame();
    target = Stage::PlayerView();
    start = true;
}

void VisibleOrInvisible::Update() {
    if (!start || !target) return;
    const bool sees = CanSee(target->Position());
    if (sees == canSee) return;
    canSee = sees;
    for (int i = 0; i < Min(tips.Count(), 2); ++i) {
        if (tips[i]) tips[i]->SetEnabled(canSee);
    }
}

bool VisibleOrInvisible::CanSee(Vec3 player) const {
    const Vec3 self = entity->Position();
    const auto towards = [](Vec3 from, Vec3 to) {
        const Vec3 way = to - from;
        // Points that almost coincide have no direction, and normalizing a zero vector would give
        // NaN ends for the line.
        return glm::length(way) < 0.00001f ? Vec3(0) : glm::normalize(way);
    };
    const Vec3 up{0, 1, 0};
    // With the default offsets, an object at (0, 0, 0) and a player at (10, 0, 0) give a line from
    // (4, 2, 0) to (8, 1.8, 0).
    const Vec3 from = self - towards(player, self) * startPosOffset + up * startUpOffset;
    const Vec3 to = player - towards(self, player) * endPosOffset + up * endUpOffset;
    const RaycastHit hit = Physics::Linecast(from, to);
    if (!hit) return true;
    // Tagged things never block the view.
    return !hit.entity->tag.empty() && hit.entity->tag != "Untagged";
}

void MachineObject::Start() {
    if (const StartState* state = dictionary.Find(Stage::MissionID())) {
        switch (*state) {
            case StartState::Open: Open(); break;
            // This only arms the part, which keeps its placed position until `OnFightStart` finds
            // `canMove` set.
            case StartState::Move: Move(); break;
            case StartState::Hidden: Hidden(); break;
            default: Close(); break;
        }
    }
    Events::Event_Start_BT.Register({this, &MachineObject::OnFightStart});
    Events::Event_GameRestart.Register({this, &MachineObject::OnRestart});
}

void MachineObject::OnDestroy() {
    Events::Event_Start_BT.Unregister({this, &MachineObject::OnFightStart});
    Events::Event_GameRestart.Unregister({this, &MachineObject::OnRestart});
}

void MachineObject::OnFightStart(const Ref<UIViewBase>&) {
    if (!canMove) return;
    mSequence =
        TweenSequence(this).AppendInterval(sleepTime).Append(entity->TweenPosition(closePos + offset, duration));
}

void MachineObject::OnRestart() {
    if (canMove) Close();
}

REGISTER_CLASS(LevelObjectHide);
REGISTER_CLASS(MachineObject);
REGISTER_CLASS(VisibleOrInvisible);

}  // namespace game
