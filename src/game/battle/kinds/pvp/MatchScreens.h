#pragma once

#include "game/battle/KindScreens.h"

namespace game {

/// What a PVP match asks of the screens, beside `BattleScreens()`: the operations of every kind, and nothing of its
/// own. Its way out opens the lobby, with the ranking window of `BattleExit::next` over it when that is not 0 (1 the
/// day's, 2 the week's), and a won match allows the interstitial. `pvp/ui` answers it; without screens every request
/// is dropped.
class IMatchScreens : public IKindScreens {
public:
    /// The shield skill's glow over the HUD, its sparks started afresh or stopped; nothing while the HUD is closed.
    virtual void ShowSkillShield(bool active) {}
};

inline IMatchScreens& MatchScreens() { return InstalledScreens<IMatchScreens>::Get(); }
inline void InstallMatchScreens(const Ref<IMatchScreens>& answer) { InstalledScreens<IMatchScreens>::Install(answer); }

}  // namespace game
