#pragma once

#include "game/battle/kinds/pvp/MatchScreens.h"

namespace game {

/// A match's windows, which answer what its rules ask of them. The UI root installs it.
class MatchWindows : public Object, public IMatchScreens {
public:
    void ShowPVPPrepare() override;
    void StartPVPCountdown(const Ref<Timer>& timer) override;
    void ClosePVPPrepare() override;
    void OpenPVPHud() override;
    void ShowPVPResult() override;
    void LeavePVP(int rankTask, bool won) override;
};

}  // namespace game
