#pragma once

#include "game/battle/kinds/gve/DefenceScreens.h"

namespace game {

/// A defence battle's windows and HUD, which answer what its rules ask of them. The UI root installs it.
class DefenceWindows : public Object, public IDefenceScreens {
public:
    void ShowPrepare() override;
    void StartCountdown(const Ref<Timer>& timer) override;
    void ClosePrepare() override;
    void OpenHud() override;
    void ShowResult(bool won) override;
    void ShowGVEObstacleBar(const Ref<GVEObstacle>& obstacle, bool standing) override;
    bool CanFlyGVESoul() override;
    void FlyGVESoul() override;
    void ShowGVEMonsterBar(const Ref<GVEAIBase>& monster, float change, const Ref<Entity>& anchor,
                           bool timeLimited) override;
    void ShowGVEDamage(const Ref<GVEAIBase>& monster, float change, const Ref<Entity>& anchor) override;
    void ShowGVEScore(const Ref<GVEAIBase>& monster, int score, const Ref<Entity>& anchor) override;
    void Leave(const BattleExit& exit) override;
};

}  // namespace game
