#pragma once

#include "game/Prelude.h"

namespace game {

/// The start-up steps of the range, run in the order of their values. Each names the step class of that name.
ENUM(GambleNodeQueue, GambleInitPlayer = 2, GambleOpenTaskUI = 4, GambleTakeWeapon = 8, GambleOpenHUDUI = 16);

/// One start-up step of the range. `Run` starts it; it is done once it calls `Done`.
class GambleBattleProcess : public Object {
public:
    bool IsDone() const { return isDone; }
    void SetIsDone(bool done) { isDone = done; }
    /// Starts the step, and returns it.
    virtual GambleBattleProcess& Run() = 0;
    /// Called once, whether it finished or was stopped.
    virtual void Dispose() {}
    void Done() { isDone = true; }
    virtual void OnBattleExit() {}
    virtual void OnBattlePase() {}

    /// Throws for a name without a step.
    static Ref<GambleBattleProcess> Create(GambleNodeQueue queue);

private:
    bool isDone = false;
};

}  // namespace game
