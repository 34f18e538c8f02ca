/*
 * Looks each frame for an actor not yet greeted, sends it one greeting and then pauses itself
 * until `UnPause` is called. Greetings arrive through a global event, from which the controller
 * picks those meant for its owner. `Construct` subscribes to both, and `Dispose` has to be called
 * to unsubscribe.
 */
#include "game/ai/actor/control/InteractController.h"

#include "game/ai/actor/AIBase.h"
#include "game/app/GameHooks.h"
#include "game/core/events/Events.h"

namespace game {

InteractController::InteractController(const Ref<AIBase>& ai) : _owner(ai) {}

void InteractController::Construct() {
    // One who greets nobody would only look in vain each frame.
    if (_owner->GreetsSpecialAI()) GameHooks::OnGameUpdate += {this, &InteractController::OnGameUpdate};
    Events::Event_AI_Interaction.Register({this, &InteractController::OnReciveAIEvent});
}

void InteractController::Dispose() {
    GameHooks::OnGameUpdate -= {this, &InteractController::OnGameUpdate};
    Events::Event_AI_Interaction.Unregister({this, &InteractController::OnReciveAIEvent});
}

void InteractController::OnGameUpdate() {
    if (pauseInteract || !_owner || !_owner->CanAct()) return;
    const Ref<AIBase> seen = _owner->IsSeeSpecialAI();
    if (!seen || InteractionList.Contains(seen)) return;
    // Listed and paused before the greeting goes out, so that an `UnPause` called in response is
    // not undone here.
    InteractionList.Add(seen);
    Pause();
    _owner->DoSendInteract(seen);
}

void InteractController::OnReciveAIEvent(const Ref<AIBase>& sender, const Ref<AIBase>& target, AIEventName eventName) {
    if (target && _owner == target) target->DoResponseInteract(sender, eventName);
}

}  // namespace game
