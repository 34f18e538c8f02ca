#pragma once

#include "game/battle/steps/PrepareSteps.h"

namespace game {

class AIBase;
class BattlePVPAIController;
class Timer;
struct PVPLevel;

/// The start-up steps of a match, by value in the order they run; each name is that of its step.
ENUM(PVPNodeQueue, PVPPlayEnterAnimation = 2, PVPStartRemainTime = 4, InitPVPPlayer = 8, InitPVPNPC = 32,
     PVPTakeWeapon = 64, PVPOpenHUDUI = 512);

/// The start-up steps of a match, each a `BattleProcess` registered under its name.
struct BattlePVPProcess : StepQueue<PVPNodeQueue> {};

/// The scene camera's flight over the map, the preparation window, and the preloads.
class PVPPlayEnterAnimation : public FlyOverStep {
public:
    void Begin() override;
};

/// The countdown in the preparation window; the loading cover comes as the camera goes.
class PVPStartRemainTime : public CountdownStep {
protected:
    IKindScreens& Screens() const override;
    void EndFlyOver() override;
};

/// The player's role and its elements, at its first spawn point.
class InitPVPPlayer : public BattleProcess {
public:
    void Begin() override;

private:
    Routine Load();
};

/// The seven computer opponents, with paused trees.
class InitPVPNPC : public BattleProcess {
public:
    static inline int totalCount = 7;
    Weak<BattlePVPAIController> aiCtrl;
    void Begin() override;
};

/// The player's quiver and arrows; then the first-person view shows.
class PVPTakeWeapon : public BattleProcess {
public:
    void Begin() override;
    /// Shows the view even when the step is let go before its routine got there.
    void Dispose() override;

private:
    Routine Take();
    bool shown = false;
};

/// The loading cover goes, the HUD opens and the player takes control.
class PVPOpenHUDUI : public BattleProcess {
public:
    void Begin() override;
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
