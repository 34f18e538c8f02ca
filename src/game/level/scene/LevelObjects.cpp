#include "game/level/scene/LevelObjects.h"

#include "game/core/events/Events.h"
#include "game/level/Stage.h"

namespace game {

void LevelObjectHide::Start() {
    const std::string current = ToText(Stage::MissionID());
    const bool listed = Split(MissionID, ';').Contains(current);
    entity->SetActive(listed ? !normalShow : normalShow);
}

void MachineObject::Start() {
    if (const StartState* state = dictionary.Find(Stage::MissionID())) {
        switch (*state) {
            case StartState::Open: Open(); break;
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

}  // namespace game
