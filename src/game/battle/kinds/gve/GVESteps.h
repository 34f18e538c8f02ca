#pragma once

#include "game/battle/steps/PrepareSteps.h"

namespace game {

class Timer;

/// The start-up steps of a defence battle, by value in the order they run; each name is that of its step.
ENUM(GVENodeQueue, GVEInitTarget = 2, GVEPlayEnterAnimation = 4, GVEStartRemainTime = 8, GVEInitPlayer = 16,
     GVEInitDefender = 32, GVEInitDefenderPosition = 64, GVEOpenHUDUI = 128);

/// The start-up steps of a defence battle, each a `BattleProcess` registered under its name.
struct GVEBattleProcess : StepQueue<GVENodeQueue> {};

/// The crystal and the level's obstacles.
class GVEInitTarget : public BattleProcess {
public:
    void Begin() override;
};

/// The scene camera's flight over the level, under the preparation window.
class GVEPlayEnterAnimation : public FlyOverStep {
public:
    void Begin() override;
};

/// The countdown in the preparation window.
class GVEStartRemainTime : public CountdownStep {
protected:
    IKindScreens& Screens() const override;
    void EndFlyOver() override;
};

/// The player's role, with its weapon drawn.
class GVEInitPlayer : public BattleProcess {
public:
    void Begin() override;

private:
    Routine Load();
};

/// The matched defenders.
class GVEInitDefender : public BattleProcess {
public:
    void Begin() override;

private:
    /// Until every defender is dressed and armed.
    Routine AwaitReady();
};

/// The player and the defenders on their firing places.
class GVEInitDefenderPosition : public BattleProcess {
public:
    static constexpr float kRaise = 0.5f;
    static constexpr float kPitchLimit = 70;
    void Begin() override;

private:
    Routine Place();
};

/// The HUD, and the role in the player's hands.
class GVEOpenHUDUI : public BattleProcess {
public:
    static constexpr float kLoadingSeconds = 0.5f;
    void Begin() override;
};

}  // namespace game
