#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// An elite who loses a hit point each time the level's lift machinery is struck.
class SuoLuoMen : public RosterBoss {
public:
    using RosterBoss::RosterBoss;

    void Dispose() override;

protected:
    void Construct() override;

private:
    void OnZhiShengJi();
};

}  // namespace game
