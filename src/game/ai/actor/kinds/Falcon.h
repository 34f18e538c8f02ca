#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// The archer whom the falcon card brings into a battle on the player's side. It takes its hit points from its record
/// and has one fall of its own.
class Falcon : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

protected:
    void Construct() override;
};

}  // namespace game
