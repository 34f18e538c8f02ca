#pragma once

#include "game/ai/bosses/RosterBoss.h"

namespace game {

/// A gatling elite whose gun's fire is told on: on as each attack begins, off when he falls.
class JiaTeLinValdu : public RosterBoss {
public:
    using RosterBoss::RosterBoss;

protected:
    void OnHurtEvents(Hit& hit) override;
};

}  // namespace game
