#pragma once

#include "game/ai/actor/AIState.h"

namespace game {

/// Lets an actor greet, once each, the others that it sees, and answer their greetings.
class InteractController : public Object {
public:
    /// Those already greeted.
    List<Weak<AIBase>> InteractionList;
    bool pauseInteract = false;
    /// Set by route events; movement tasks wait meanwhile.
    bool IsInteracting = false;
    bool IsWaitingInteract = false;

    explicit InteractController(const Ref<AIBase>& ai);

    void Pause() { pauseInteract = true; }
    void UnPause() { pauseInteract = false; }
    void ResumeInteract() { UnPause(); }
    void Dispose();

private:
    void Construct() override;
    void OnGameUpdate();
    void OnReciveAIEvent(const Ref<AIBase>& sender, const Ref<AIBase>& target, AIEventName eventName);

    Weak<AIBase> _owner;
};

}  // namespace game
