/*
 * Carries out a route point's event by creating the action class named after its type, and keeps
 * that action so that Dispose can reach it.
 */
#include "game/battle/layout/PointEvent.h"

namespace game {

void PointEvent::DoAction(const Ref<AIBase>& ai) {
    const Ref<NPCPointEvent> action = Classes::Create<NPCPointEvent>("NPCPointEvent_" + ToString(evenType));
    currentPointEvent = action;
    if (!action) {
        IsComplete = true;
        return;
    }
    // Both links precede Invoke, because Done reports through pointEvent and does nothing while it
    // is empty.
    action->SetAI(ai)->SetPointEvent(this)->Invoke(param);
}

void PointEvent::Dispose() {
    if (currentPointEvent) currentPointEvent->Dispose();
}

void PointEvent::Describe(Fields& fields) {
    FIELDS(evenType, AnimName, AnimTime, NPCInteractReverse, InteractType, NPCInteractAnim, NPCInteractAnimLoop,
           npcRecivers, actionName, pointEventEnum, param, audioName, behaviorName, patrolMove);
}

}  // namespace game
