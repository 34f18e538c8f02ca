#pragma once

#include "game/battle/layout/LayoutEnums.h"
#include "game/battle/layout/LayoutValues.h"
#include "game/data/enums/AIEnums.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class AIBase;
class NPCPointEvent;

/// The other party of an NPCInteract.
struct NPCReciver {
    int UID = 0;
    std::string anim;
    bool animLoop = false;

    void Describe(Fields& fields) { FIELDS(UID, anim, animLoop); }
};

/// One thing that a character does on reaching a route point. `evenType` says which of the fields count.
struct PointEvent : Object {
    EventType evenType = EventType::PlayAnim;
    std::string AnimName;
    NumberText AnimTime;
    bool NPCInteractReverse = false;
    NPCInteractType InteractType = NPCInteractType::Self;
    std::string NPCInteractAnim;
    bool NPCInteractAnimLoop = false;
    List<NPCReciver> npcRecivers;
    ActionName actionName = ActionName::DetonateBombs;
    PointEventEnum pointEventEnum = PointEventEnum::E1;
    List<std::string> param;
    AudioName audioName = AudioName::none;
    BehaviorName behaviorName = BehaviorName::None;
    std::string patrolMove = "Default";

    /// Cleared by the route walk, and set by the action when it has finished.
    bool IsComplete = false;
    Ref<NPCPointEvent> currentPointEvent;

    /// An event that names no class is complete at once, so that the route goes on.
    void DoAction(const Ref<AIBase>& ai);
    void Dispose();

    void Describe(Fields& fields) override;
};

/// A `PointEvent` being carried out. Each kind registers as "NPCPointEvent_" + its `EventType`.
class NPCPointEvent : public Object {
public:
    Weak<AIBase> AI;
    Weak<PointEvent> pointEvent;

    Ref<NPCPointEvent> SetAI(const Ref<AIBase>& ai) {
        AI = ai;
        return this;
    }
    Ref<NPCPointEvent> SetPointEvent(const Ref<PointEvent>& record) {
        pointEvent = record;
        return this;
    }

    virtual void Invoke(const List<std::string>& args) = 0;
    virtual void Dispose() {}
    void Done() {
        if (pointEvent) pointEvent->IsComplete = true;
    }
};

}  // namespace game
