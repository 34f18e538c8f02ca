#pragma once

#include "game/battle/skirmish/SkirmishScreens.h"

namespace game {

/// The skirmish's windows, which answer what its rules ask of them.
class SkirmishWindows : public Object, public ISkirmishScreens {
public:
    void OpenHud() override;
    void ShowResult(bool won) override;
    void Leave(const BattleExit& exit) override;
};

}  // namespace game
