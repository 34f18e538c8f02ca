#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// A gatling elite whose gun's fire is told on: on as each attack begins, off when he falls.
class JiaTeLinValdu : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

protected:
    void AnnounceHurt(Hit& hit) override;
};

}  // namespace game
