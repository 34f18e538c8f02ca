#pragma once

#include "game/battle/BattleScreens.h"

namespace game {

/// What a skirmish asks of its own screens, beside `BattleScreens()`: its HUD, its result and the way back to the hub.
/// `SkirmishWindows` answers it; without screens every request is dropped.
class ISkirmishScreens {
public:
    virtual ~ISkirmishScreens() = default;

    /// The skirmish's HUD, once its start-up steps have run.
    virtual void OpenHud() {}
    /// The result of the battle just decided, on the HUD.
    virtual void ShowResult(bool won) {}
    /// The skirmish has been left: its HUD goes and the hub opens.
    virtual void Leave() {}
};

inline ISkirmishScreens& SkirmishScreens() { return InstalledScreens<ISkirmishScreens>::Get(); }
inline void InstallSkirmishScreens(const Ref<ISkirmishScreens>& answer) {
    InstalledScreens<ISkirmishScreens>::Install(answer);
}

}  // namespace game
