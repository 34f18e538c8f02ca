#pragma once

#include "game/Prelude.h"

namespace game {

/// The glow that some weapons wear in a reward cell, one effect object per weapon, laid out with the cell.
class RankAwardWeaponEffect : public Component {
public:
    /// By weapon id.
    OrderedMap<int, Weak<Entity>> effects;

    void Describe(Fields& fields) override { FIELDS(effects); }
    /// Hides every effect that shows.
    void Reset();
    /// Shows that weapon's effect alone; false, with none shown, when it has none.
    bool ShowEffect(int id);
};

}  // namespace game
