#pragma once

#include "game/battle/KindScreens.h"

namespace game {

/// What a skirmish asks of its own screens, beside `BattleScreens()`: of the operations of every kind its HUD, its
/// result on the HUD and the way back to the hub, and nothing of its own. `SkirmishWindows` answers it; without screens
/// every request is dropped.
class ISkirmishScreens : public IKindScreens {};

inline ISkirmishScreens& SkirmishScreens() { return InstalledScreens<ISkirmishScreens>::Get(); }
inline void InstallSkirmishScreens(const Ref<ISkirmishScreens>& answer) {
    InstalledScreens<ISkirmishScreens>::Install(answer);
}

}  // namespace game
