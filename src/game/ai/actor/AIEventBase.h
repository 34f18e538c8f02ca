#pragma once

#include "game/ai/actor/AIState.h"

namespace game {

/// A greeting that an actor sends once to each of its receivers that comes near.
class AIEventBase : public Object {
public:
    Weak<AIBase> self;
    Weak<AIBase> targetAI;
    AIEventName aiEventName = AIEventName::AIEventSayHello;
    float triggerDistance = 0;
    List<Weak<AIBase>> reciverList;
    List<Weak<AIBase>> ignoreList;

    /// Chooses the next receiver in reach as `targetAI`.
    virtual bool IsConditionTrue();
    void SendEvent();

protected:
    virtual void DoActionAfterSendEvent() {}
};

}  // namespace game
