#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;
struct PointEvent;

/// A scripted verb of the level, which a route point's DOAction event runs: created by the name of its `ActionName`,
/// bound to the walker and to the record, and given the record's texts. It completes the record when it is done;
/// some never do, and keep the walker at the point until its route task ends.
class NPCActionBase : public Object {
public:
    Weak<AIBase> ai;
    Weak<PointEvent> pointEvent;

    Ref<NPCActionBase> SetAi(const Ref<AIBase>& walker) {
        ai = walker;
        return this;
    }
    Ref<NPCActionBase> SetPointEvent(const Ref<PointEvent>& record) {
        pointEvent = record;
        return this;
    }
    void ActionDone();

    virtual void Do(const List<std::string>& args) = 0;
    /// The route task has ended while the point ran.
    virtual void Dispose() {}
};

}  // namespace game
