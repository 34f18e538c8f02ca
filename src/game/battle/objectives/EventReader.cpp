/*
 * Copies out a level's nodes, makes the first current and announces each change of node.
 */
#include "game/battle/objectives/EventReader.h"

#include "game/battle/layout/LevelInfo.h"
#include "game/core/events/Events.h"

namespace game {

void EventReader::SetCurrEvent(const Ref<layout::NodeInfo>& node) {
    // Stored before the event goes out, so a listener that asks currEvent gets the new node.
    current_ = node;
    Events::Event_ChangeCurrentEvent.Dispatch(node);
}

void EventReader::OnRestart(const Ref<LevelInfo>& levelData) {
    allEvent.Clear();
    if (!levelData) return;
    for (const Ref<layout::NodeInfo>& node : levelData->nodeInfos) allEvent.Add(node);
    if (!allEvent.IsEmpty()) SetCurrEvent(allEvent.First());
}

void EventReader::Skip(const Ref<layout::NodeInfo>& node) {
    if (current_) SetCurrEvent(node);
}

}  // namespace game
