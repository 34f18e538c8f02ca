#pragma once

#include "game/battle/aspects/PVEBattleCtrl.h"

namespace game {

class Timer;

/// Owns the speed of the world. Of competing slow motions the higher `order` wins.
class BattleTimerCtrl : public PVEBattleCtrl {
public:
    /// The order that beats every other, and that only itself releases.
    static constexpr int kForced = -1;
    static constexpr int kLastArrow = 10;

    bool isPause = false;
    int timeScaleOrder = 0;
    /// The countdown of a timed node.
    Ref<Timer> timeClock;
    Chain<> OnRestartCallback;

    /// Sets the speed until it is released; false when it is refused.
    bool FreezeEnvironment(float target, int order);
    /// Eases to the speed over real seconds, and then releases it. The tween is empty when it is refused.
    Tween FreezeEnvironment(float target, int order, const Curve& curve, float duationTime,
                            Completion<> completeCallBack = {});
    /// Ignored during a pause.
    void UnFreezeEnvironment(int order);
    void Reset() override { UnFreezeEnvironment(kForced); }

    void OnRestart(const Level&) override;
    void OnNextEvent(const Node& lastNodeInfo, const Node& nodeInfo) override;
    void OnPause() override;
    void OnContinue() override;
    void OnExit(OutGameStation station) override;

private:
    bool Outranks(int order) const;
    void RestoreNormalSpeed();

    Tween m_timeScaleAnimator;
};

}  // namespace game
