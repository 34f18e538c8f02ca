#pragma once

#include "game/data/enums/RoleEnums.h"

namespace game {

/// Highlights a piece on the showcase's role.
class EquipmentMaterial : public Component {
public:
    // TODO(stores): the whole class.
    EquipmentType type{};
};

}  // namespace game
