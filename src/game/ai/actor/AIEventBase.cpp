/*
 * Picks a receiver within `triggerDistance` that was not picked before, and dispatches the
 * greeting to it.
 */
#include "game/ai/actor/AIEventBase.h"

#include "game/ai/actor/AIBase.h"
#include "game/core/events/Events.h"

namespace game {

bool AIEventBase::IsConditionTrue() {
    const Ref<AIBase> near = reciverList.Find([this](const Weak<AIBase>& other) {
        return other && other->view() && !ignoreList.Contains(other) &&
               Distance(other->view()->Position(), self->view()->Position()) <= triggerDistance;
    });
    if (!near) return false;
    targetAI = near;
    // Noted on being chosen, not on sending, so the next call moves on to another receiver.
    ignoreList.Add(near);
    return true;
}

void AIEventBase::SendEvent() {
    Events::Event_AI_Interaction.Dispatch(self, targetAI, aiEventName);
    DoActionAfterSendEvent();
}

}  // namespace game
