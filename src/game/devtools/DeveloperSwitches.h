#pragma once

#include "game/core/BattleStatic.h"

namespace game {

/// Switches that the developer tools turn for the rest of the run; off in normal play.
struct DeveloperSwitches {
    /// The level select steps freely between missions.
    static inline RunStatic<bool> SelectLevel{false};
    /// Nothing turns it yet.
    static inline RunStatic<bool> GMTime{false};
};

}  // namespace game
