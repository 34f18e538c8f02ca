#pragma once

#include "game/battle/kinds/gamble/GambleBattleCtrl.h"
#include "game/battle/kinds/gamble/GambleTarget.h"

namespace game {

enum class BattleGambleState : int;

/// Turns a hit on a target into the ring's result.
class BattleGambleTaskCtrl : public GambleBattleCtrl {
public:
    void OnRoundResult(int index);
};

/// The four targets of the range, which stand up at each ring.
class GambleTargetController : public GambleBattleCtrl {
public:
    static constexpr int kTargets = 4;

    List<Weak<GambleTarget>> targets;
    /// Set until the first ring has begun.
    bool isFirst = true;

    /// Puts every target into that pose.
    void SwitchTargetsState(GambleTarget::State state);
    /// Each target shows what it hid.
    void SwitchImage();

    void BattlePrepare() override;
    void OnNextEvent() override;
    void OnExit(OutGameStation station) override;

private:
    RoutineHandle disposable;
};

/// Aiming by drag, and the automatic fire that turns to a standing target and shoots it.
class GambleBattleFireCtrl : public GambleBattleCtrl {
public:
    static constexpr float AutoAttackResolveMaxWait = 3.0f;

    /// For the HUD to call with each drag over the view, in pixels, and at its end. Empty while fire is muted.
    Callback<Vec3> scrollDragEvent;
    Callback<> scrollDragUpEvent;
    /// The player has switched automatic fire on.
    bool autoAttack = false;
    /// The ring's targets may be fired at automatically.
    bool canAutoAttack = false;

    /// True takes the drag from the player, so that only the automatic fire turns the view.
    void MutePlayerFire(bool mute);
    bool IsMuted() const { return muted; }
    void SwitchAutoAttack(bool value);
    bool CanContinueAutoAttack() const;
    void AttackRandom();

    void BattlePrepare() override;
    void OnNextEvent() override;
    void OnExit(OutGameStation station) override;

private:
    void OnStateChanged(BattleGambleState state);
    Routine AutoAttack(Vec3 aimPoint);

    bool muted = false;
    RoutineHandle disposable;
    RoutineHandle attackRoutine;
};

/// Gathers the arrows of the last ring before the next.
class BattleGamblePlayerController : public GambleBattleCtrl {
public:
    void OnNextEvent() override;
};

/// Returns to the hub when the range is left.
class BattleGambleUIController : public GambleBattleCtrl {
public:
    void BattlePrepare() override;
    void OnExit(OutGameStation station) override;
};

/// The range keeps no figures of its own beyond the run's.
class BattleGambleValueController : public GambleBattleCtrl {};

}  // namespace game
