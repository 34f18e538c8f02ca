#pragma once

#include "game/Prelude.h"
#include "game/core/BattleStatic.h"

namespace game {

struct Hit;

/// The skill that now and then makes a shot kill outright.
class CriticalStrikeSkill : public Object {
public:
    // TODO(rogue): the rolls on each draw and shot, their rate, and the record; here is what a success does.
    /// The last roll succeeded: every arrow's hit on an enemy costs it 1000 more.
    static inline BattleStatic<bool> isSuccess{false};

    /// Records a roll. A success joins every hit of the battle until a roll fails.
    static void SetSuccess(bool success);

private:
    static void Strike(Hit& hit);
};

}  // namespace game
