#pragma once

#include "game/battle/KindScreens.h"

namespace game {

class GVEAIBase;
class GVEObstacle;

/// What a defence battle alone asks of the screens, beside `BattleScreens()`: beside the operations of every kind,
/// whose way out opens the defence's lobby, the monsters' and obstacles' bars on its HUD and the souls and scores of
/// kills. `gve/ui` answers it; without screens every request is dropped and every question answers no.
class IDefenceScreens : public IKindScreens {
public:
    /// A monster's bar over its head, shown or moved by `change`; a time-limited one stays until the next hit.
    virtual void ShowGVEMonsterBar(const Ref<GVEAIBase>& monster, float change, const Ref<Entity>& anchor,
                                   bool timeLimited) {}
    /// The damage (below 0) or heal of one hit, where it struck.
    virtual void ShowGVEDamage(const Ref<GVEAIBase>& monster, float change, const Ref<Entity>& anchor) {}
    /// An obstacle's bar over it: shown or updated while it stands, taken away once it has fallen.
    virtual void ShowGVEObstacleBar(const Ref<GVEObstacle>& obstacle, bool standing) {}
    /// Whether a soul may fly to the HUD's soul bar now: not again within a second of the last.
    virtual bool CanFlyGVESoul() { return false; }
    /// A killed monster's soul flies to the soul bar.
    virtual void FlyGVESoul() {}
    /// The score that a kill earned, over the monster.
    virtual void ShowGVEScore(const Ref<GVEAIBase>& monster, int score, const Ref<Entity>& anchor) {}
};

inline IDefenceScreens& DefenceScreens() { return InstalledScreens<IDefenceScreens>::Get(); }
inline void InstallDefenceScreens(const Ref<IDefenceScreens>& answer) {
    InstalledScreens<IDefenceScreens>::Install(answer);
}

}  // namespace game
