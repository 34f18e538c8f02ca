#pragma once

#include "game/battle/kinds/pvp/MatchScreens.h"

namespace game {

/// A match's windows, which answer what its rules ask of them. The UI root installs it.
class MatchWindows : public Object, public IMatchScreens {
public:
    void ShowPrepare() override;
    void StartCountdown(const Ref<Timer>& timer) override;
    void ClosePrepare() override;
    void OpenHud() override;
    /// A match ends won as its time runs out; its result window ranks the players.
    void ShowResult(bool won) override;
    void Leave(const BattleExit& exit) override;
    void ShowSkillShield(bool active) override;
};

}  // namespace game
