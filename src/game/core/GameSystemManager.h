#pragma once

#include "game/Prelude.h"

namespace game {

/// The done flag of a system manager's start-up step; a routine can await it.
class AsyncProcess : public Operation {
public:
    bool IsDone() override { return isDone; }
    void Reset() { isDone = false; }
    void SetCompelete() { isDone = true; }

private:
    bool isDone = false;
};

/// A framework service that the registry `GM` holds by its type.
class GameSystemManager : public Object {
public:
    virtual void Init(const Ref<AsyncProcess>& process) { process->Reset(); }
    virtual void Dispose() = 0;
};

}  // namespace game
