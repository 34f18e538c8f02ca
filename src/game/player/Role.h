#pragma once

#include "game/Prelude.h"

namespace game {

class RoleInfo;

/// The player's figure in a battle.
class Role : public Component {
public:
    // TODO(player): the whole class.
    void Init(const Ref<RoleInfo>& info) {}
};

}  // namespace game
