#pragma once

#include "game/battle/IBattleCtrl.h"

namespace game {

/// An aspect of the range. The range has no ground of its own and no nodes: it hears each ring begin, the range's
/// next event.
class GambleBattleCtrl : public IBattleCtrl {
public:
    /// A ring begins.
    virtual void OnNextEvent() {}
};

}  // namespace game
