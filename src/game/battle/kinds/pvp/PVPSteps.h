#pragma once

#include "game/Prelude.h"

namespace game {

class AIBase;
class BattlePVPAIController;
class Timer;
struct PVPLevel;

/// The start-up steps of a match, by value in the order they run; each name is that of its step.
ENUM(PVPNodeQueue, PVPPlayEnterAnimation = 2, PVPStartRemainTime = 4, InitPVPPlayer = 8, InitPVPNPC = 32,
     PVPTakeWeapon = 64, PVPOpenHUDUI = 512);

/// One start-up step of a match. It starts in `Run`, sets `IsDone` when it has finished, and lets go of whatever it
/// still holds in `Dispose`, which the controller calls when the step is done or the battle is left.
class BattlePVPProcess : public Object {
public:
    bool IsDone() const { return isDone; }
    void SetIsDone(bool done) { isDone = done; }
    void Done() { isDone = true; }
    virtual Ref<BattlePVPProcess> Run() = 0;
    virtual void OnBattlePase() {}
    virtual void OnBattleExit() {}
    virtual void Dispose();

    /// The step of that name; empty for a value without one.
    static Ref<BattlePVPProcess> Create(PVPNodeQueue queue);
    /// Every step name, by value.
    static List<PVPNodeQueue> Queue();

protected:
    /// A routine of the step, which `Dispose` stops.
    void Keep(RoutineHandle routine) { routines.Add(std::move(routine)); }
    /// A timer of the step, which `Dispose` disposes.
    void Keep(const Ref<Timer>& timer) { timers.Add(timer); }

private:
    bool isDone = false;
    List<RoutineHandle> routines;
    List<Ref<Timer>> timers;
};

/// The scene camera's flight over the map, the preparation window, and the preloads.
class PVPPlayEnterAnimation : public BattlePVPProcess {
public:
    static constexpr float kSeconds = 3;
    static constexpr float kFlightSeconds = 20;
    Ref<BattlePVPProcess> Run() override;
};

/// The countdown in the preparation window.
class PVPStartRemainTime : public BattlePVPProcess {
public:
    static constexpr float kSeconds = 6;
    Ref<Timer> timer;
    Ref<BattlePVPProcess> Run() override;
};

/// The player's role and its elements, at its first spawn point.
class InitPVPPlayer : public BattlePVPProcess {
public:
    Ref<BattlePVPProcess> Run() override;

private:
    Routine Load();
};

/// The seven computer opponents, with paused trees.
class InitPVPNPC : public BattlePVPProcess {
public:
    static inline int totalCount = 7;
    Weak<BattlePVPAIController> aiCtrl;
    Ref<BattlePVPProcess> Run() override;
};

/// The player's quiver and arrows; then the first-person view shows.
class PVPTakeWeapon : public BattlePVPProcess {
public:
    Ref<BattlePVPProcess> Run() override;
    /// Shows the view even when the step is let go before its routine got there.
    void Dispose() override;

private:
    Routine Take();
    bool shown = false;
};

/// The loading cover goes, the HUD opens and the player takes control.
class PVPOpenHUDUI : public BattlePVPProcess {
public:
    Ref<BattlePVPProcess> Run() override;
};

/// The end condition of a match.
class IPVPTask : public Object {
public:
    virtual bool IsResult() const = 0;
    virtual bool IsSuccess() const = 0;
    virtual bool IsFail() const = 0;
    virtual void OnStart() = 0;
    virtual void Dispose() {}
};

/// The map's time: the match ends when its countdown "PVPBattle" reaches zero.
class GameTimerTask : public IPVPTask {
public:
    static constexpr char kTimerKey[] = "PVPBattle";
    const float totalTime;
    Ref<Timer> timer;

    explicit GameTimerTask(const Ref<PVPLevel>& level);
    bool IsResult() const override;
    bool IsSuccess() const override { return IsResult(); }
    bool IsFail() const override { return false; }
    void OnStart() override;
    void Dispose() override;
};

}  // namespace game
