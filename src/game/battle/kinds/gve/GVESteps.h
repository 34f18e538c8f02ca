#pragma once

#include "game/Prelude.h"

namespace game {

class Timer;

/// The start-up steps of a defence battle, by value in the order they run; each name is that of its step.
ENUM(GVENodeQueue, GVEInitTarget = 2, GVEPlayEnterAnimation = 4, GVEStartRemainTime = 8, GVEInitPlayer = 16,
     GVEInitDefender = 32, GVEInitDefenderPosition = 64, GVEOpenHUDUI = 128);

/// One start-up step of a defence battle. It starts in `Run`, is done once it calls `Done`, and in `Dispose` lets go
/// of the timers and routines that it still holds, as it ends or as the battle is left.
class GVEBattleProcess : public Object {
public:
    bool IsDone() const { return isDone; }
    void Done() { isDone = true; }
    virtual Ref<GVEBattleProcess> Run() = 0;
    virtual void Dispose();

    /// The step of that name.
    static Ref<GVEBattleProcess> Create(GVENodeQueue queue);
    /// Every step, by value.
    static List<GVENodeQueue> Queue();

protected:
    void Keep(RoutineHandle routine) { routines.Add(std::move(routine)); }
    void Keep(const Ref<Timer>& timer) { timers.Add(timer); }

private:
    bool isDone = false;
    List<RoutineHandle> routines;
    List<Ref<Timer>> timers;
};

/// The crystal and the level's obstacles.
class GVEInitTarget : public GVEBattleProcess {
public:
    Ref<GVEBattleProcess> Run() override;
};

/// The scene camera's flight over the level, under the preparation window.
class GVEPlayEnterAnimation : public GVEBattleProcess {
public:
    static constexpr float kSeconds = 3;
    static constexpr float kFlightSeconds = 20;
    Ref<GVEBattleProcess> Run() override;

private:
    static Routine Fly(Weak<Entity> flown, Vec3 from, Vec3 to);
};

/// The countdown in the preparation window.
class GVEStartRemainTime : public GVEBattleProcess {
public:
    static constexpr float kSeconds = 6;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kCameraGoneSeconds = 1;
    Ref<Timer> timer;
    Ref<GVEBattleProcess> Run() override;
};

/// The player's role, with its weapon drawn.
class GVEInitPlayer : public GVEBattleProcess {
public:
    Ref<GVEBattleProcess> Run() override;

private:
    Routine Load();
};

/// The matched defenders.
class GVEInitDefender : public GVEBattleProcess {
public:
    Ref<GVEBattleProcess> Run() override;

private:
    /// Until every defender is dressed and armed.
    Routine AwaitReady();
};

/// The player and the defenders on their firing places.
class GVEInitDefenderPosition : public GVEBattleProcess {
public:
    static constexpr float kRaise = 0.5f;
    static constexpr float kPitchLimit = 70;
    Ref<GVEBattleProcess> Run() override;

private:
    Routine Place();
};

/// The HUD, and the role in the player's hands.
class GVEOpenHUDUI : public GVEBattleProcess {
public:
    static constexpr float kLoadingSeconds = 0.5f;
    Ref<GVEBattleProcess> Run() override;
};

}  // namespace game
