#pragma once

#include "game/Prelude.h"

namespace game {

/// Presents a boss of the black list.
class BlackListBossShow : public Component {
    // TODO(select): the whole class.
};

}  // namespace game
