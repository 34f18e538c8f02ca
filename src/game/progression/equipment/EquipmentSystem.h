#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The player's equipment and role suits.
class EquipmentSystem : public Singleton<EquipmentSystem> {
public:
    /// Shares out "role_count_amount" of the roles' own currency: amounts by role id.
    OrderedMap<int, int> RandomRolePVPGold(std::string_view param) {
        // TODO(progression): give it all to the named role, or split it among random ones.
        return {};
    }
};

}  // namespace game
